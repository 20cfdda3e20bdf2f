#pragma once

namespace game {

// The deck builder's components and the methods their buttons call.
void RegisterDeckBuilderTypes();

}  // namespace game
