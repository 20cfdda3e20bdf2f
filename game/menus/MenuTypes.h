#pragma once

namespace game {

// The main menu's and the city map's components and the methods their buttons call.
void RegisterMenuTypes();

}  // namespace game
