/*
 * Opens one scene in Single mode, which replaces those loaded. Going back uses up goBack, so the
 * next pass opens sceneToLoad unless it is set again.
 */
#include "game/core/Loading.h"

#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"

namespace game {

void Loading::Start() {
    auto& scenes = engine::Engine::Current().Scenes();
    if (!goBack) {
        scenes.LoadSceneAsync(sceneToLoad, engine::LoadSceneMode::Single);
        return;
    }
    if (previousScene == "Init") previousScene = "MainMenu";
    scenes.LoadSceneAsync(previousScene, engine::LoadSceneMode::Single);
    goBack = false;
}

}  // namespace game
