#pragma once

namespace game {

// The results calculation and screens, the progress screens around them, and their animation hooks.
void RegisterResultTypes();

}  // namespace game
