#pragma once

namespace game {

// The sound service, the environments, the hit feedback, the hero models and their animator hooks, the
// camera routines, the thrown weapons and the perp rigs.
void RegisterPresentationTypes();

}  // namespace game
