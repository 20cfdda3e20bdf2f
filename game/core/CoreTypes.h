#pragma once

namespace game {

// Registration of the game's component types, one function per group of tables and managers.
void RegisterPlayerTypes();
void RegisterCardTypes();
void RegisterPerpTypes();
void RegisterSaveTypes();
void RegisterHeroTypes();
void RegisterEncounterTypes();
void RegisterCombatTypes();
void RegisterStartupTypes();

}  // namespace game
