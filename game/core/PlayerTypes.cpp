#include "game/core/CoreTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void RegisterPlayerTypes() {}

}  // namespace game
