#pragma once

namespace game {

// The results calculation and the story results screen with its animation hooks.
void RegisterResultTypes();

}  // namespace game
