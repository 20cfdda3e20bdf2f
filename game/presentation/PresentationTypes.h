#pragma once

namespace game {

// The sound service, the environments, the hit feedback and the muzzle flashes.
void RegisterPresentationTypes();

}  // namespace game
