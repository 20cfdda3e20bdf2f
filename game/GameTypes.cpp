#include "game/GameTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void RegisterGameTypes() {
    // Every game component and its scene-bound methods are listed here.
}

}  // namespace game
