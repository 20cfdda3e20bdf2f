#include "game/data/DataTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/LocalizedTextHandler.h"

namespace game {

void RegisterDataTypes() {
    engine::TypeRegistry::Instance().Register<LocalizedTextHandler>("LocalizedTextHandler");
}

}  // namespace game
