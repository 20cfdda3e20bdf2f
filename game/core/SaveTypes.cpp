#include "engine/reflect/TypeRegistry.h"
#include "game/core/CoreTypes.h"
#include "game/core/SaveAndLoadManager.h"

namespace game {

void RegisterSaveTypes() {
    engine::TypeRegistry::Instance().Register<SaveAndLoadManager>("SaveAndLoadManager");
}

}  // namespace game
