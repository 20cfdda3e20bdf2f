#pragma once

namespace game {

// The game's side of the platform's services.
void RegisterServiceTypes();

}  // namespace game
