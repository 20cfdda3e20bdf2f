#include "game/core/CoreTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void RegisterPerpTypes() {}

}  // namespace game
