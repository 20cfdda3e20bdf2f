/*
 * Leaves the wanted scene, or the wish to go back, in static fields of Loading and then requests
 * the transition scene. The fields are set before the request so that they are ready for whatever
 * runs in that scene.
 */
#include "game/core/ChangeScene.h"

#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Loading.h"
#include "game/core/ShowObject.h"
#include "game/hero/KorvanDeckManager.h"

namespace game {

void ChangeScene::HandleChangeScene(std::string scene) {
    Loading::sceneToLoad = std::move(scene);
    const engine::Scene* active = engine::Engine::Current().Scenes().GetActiveScene();
    Loading::previousScene = active ? active->name : "";
    OpenLoadingScene();
}

void ChangeScene::HandleGoBackToPreviousScene() {
    Loading::goBack = true;
    OpenLoadingScene();
}

void ChangeScene::OpenLoadingScene() {
    engine::Engine::Current().Scenes().LoadSceneAsync("Loading", engine::LoadSceneMode::Single);
    // The deck manager may be absent, and the scene change goes ahead without it.
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) {
        decks->SetActiveCards(false);
        ShowObject(decks->korvanCam, false);
    }
}

}  // namespace game
