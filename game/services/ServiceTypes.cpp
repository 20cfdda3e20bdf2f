#include "game/services/ServiceTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/services/FyberInitialization.h"

namespace game {

void RegisterServiceTypes() {
    engine::TypeRegistry::Instance().Register<FyberInitialization>("FyberInitialization");
}

}  // namespace game
