/*
 * Adds the game's components to the one registry that TypeRegistry::Instance() hands out:
 * DebugManager directly, the others through one function per area of the game. A new area needs
 * its own call here, since nothing in this function discovers types by itself.
 */
#include "game/GameTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/CoreTypes.h"
#include "game/core/DebugManager.h"
#include "game/data/DataTypes.h"
#include "game/deckbuilder/DeckbuilderTypes.h"
#include "game/menus/MenuTypes.h"
#include "game/presentation/PresentationTypes.h"
#include "game/results/ResultTypes.h"
#include "game/services/ServiceTypes.h"

namespace game {

void RegisterGameTypes() {
    engine::TypeRegistry::Instance().Register<DebugManager>("DebugManager");
    RegisterPlayerTypes();
    RegisterCardTypes();
    RegisterPerpTypes();
    RegisterSaveTypes();
    RegisterHeroTypes();
    RegisterEncounterTypes();
    RegisterCombatTypes();
    RegisterStartupTypes();
    RegisterPresentationTypes();
    RegisterMenuTypes();
    RegisterDeckbuilderTypes();
    RegisterResultTypes();
    RegisterServiceTypes();
    RegisterDataTypes();
}

}  // namespace game
