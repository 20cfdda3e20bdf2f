#include "engine/reflect/TypeRegistry.h"
#include "game/core/CoreTypes.h"
#include "game/core/DontDestroyOnLoad.h"
#include "game/core/EnableMainDatabases.h"
#include "game/core/InitialLoadingManager.h"

namespace game {

void RegisterStartupTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<InitialLoadingManager>("InitialLoadingManager");
    r.Register<EnableMainDatabases>("EnableMainDatabases")
        .Method("EnableDatabases", &EnableMainDatabases::EnableDatabases);
    r.Register<DontDestroyOnLoad>("DontDestroyOnLoad");
}

}  // namespace game
