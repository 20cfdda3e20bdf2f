#pragma once

namespace game {

// Registration of the deck screens' component types and the methods their scene controls call.
void RegisterDeckbuilderTypes();

}  // namespace game
