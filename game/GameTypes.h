#pragma once

namespace game {

// Registers the game's component types and their button methods by the names scene files use.
void RegisterGameTypes();

}  // namespace game
