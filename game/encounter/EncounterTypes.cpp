#include "engine/reflect/TypeRegistry.h"
#include "game/core/CoreTypes.h"
#include "game/encounter/CodeDatabase.h"
#include "game/encounter/EncounterDatabase.h"

namespace game {

void RegisterEncounterTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<EncounterDatabase>("EncounterDatabase");
    registry.Register<CodeDatabase>("CodeDatabase");
}

}  // namespace game
