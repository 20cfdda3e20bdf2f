/*
 * Enters the start-up, loading-screen and scene-change components in the engine's type registry
 * under text names, together with the methods that can be looked up by name.
 */
#include "engine/reflect/TypeRegistry.h"
#include "game/core/ChangeScene.h"
#include "game/core/CoreTypes.h"
#include "game/core/DontDestroyOnLoad.h"
#include "game/core/EnableMainDatabases.h"
#include "game/core/InitialLoadingManager.h"
#include "game/core/Loading.h"
#include "game/core/LoadingScreenManager.h"

namespace game {

void RegisterStartupTypes() {
    // The reference matters: the entries must land in the shared registry, not in a local copy.
    auto& r = engine::TypeRegistry::Instance();
    r.Register<InitialLoadingManager>("InitialLoadingManager");
    // Method names are plain strings, so renaming the C++ method leaves the registered name as it
    // was.
    r.Register<EnableMainDatabases>("EnableMainDatabases")
        .Method("EnableDatabases", &EnableMainDatabases::EnableDatabases);
    r.Register<DontDestroyOnLoad>("DontDestroyOnLoad");
    r.Register<LoadingScreenManager>("LoadingScreenManager")
        .Method("StartArriveRoutine", &LoadingScreenManager::StartArriveRoutine)
        .Method("ContinueButtonPressed", &LoadingScreenManager::ContinueButtonPressed);
    r.Register<Loading>("Loading");
    r.Register<ChangeScene>("ChangeScene")
        .Method("HandleChangeScene", &ChangeScene::HandleChangeScene)
        .Method("HandleGoBackToPreviousScene", &ChangeScene::HandleGoBackToPreviousScene);
}

}  // namespace game
