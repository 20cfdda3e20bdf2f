#include "game/services/ServiceTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/services/FyberInitialization.h"
#include "game/services/MobileNotificationManagerAndroid.h"

namespace game {

void RegisterServiceTypes() {
    engine::TypeRegistry::Instance().Register<FyberInitialization>("FyberInitialization");
    engine::TypeRegistry::Instance().Register<MobileNotificationManagerAndroid>("MobileNotificationManagerAndroid");
}

}  // namespace game
