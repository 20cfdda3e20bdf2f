#include "game/core/InitialLoadingManager.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/hero/KorvanDeckManager.h"

namespace game {

namespace {
using engine::AsyncOperation;
using engine::LoadSceneMode;

float Progress(const std::shared_ptr<AsyncOperation>& op) {
    return op ? op->progress : 0.0f;
}

float SaveProgress() {
    SaveAndLoadManager* save = SaveAndLoadManager::Instance();
    return save ? save->progress : 0.0f;
}
}  // namespace

void InitialLoadingManager::Awake() {
    engine::Application::SetTargetFrameRate(30);
    engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
    StartCoroutine(InitialLoadingRoutine());
}

void InitialLoadingManager::ShowProgress(float fill) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (loadingBar) loadingBar->SetFillAmount(fill);
    if (loadingText) loadingText->text = engine::Format("{0:N0}%", fill * 100.0f);
}

engine::Routine InitialLoadingManager::InitialLoadingRoutine() {
    auto& scenes = engine::Engine::Current().Scenes();
    ShowProgress(0);
    if (slider && !slider->activeSelf()) slider->SetActive(true);
    co_await engine::EndOfFrame{};

    auto data = scenes.LoadSceneAsync("Data", LoadSceneMode::Additive);
    while (!data->isDone) {
        ShowProgress(0.25f * Progress(data));
        co_await engine::NextFrame{};
    }
    co_await engine::EndOfFrame{};

    bool tutorialDone = engine::Preferences::GetInt("Tutorial") != 0;
    auto menu = scenes.LoadSceneAsync(tutorialDone ? "MainMenu" : "Tutorial", LoadSceneMode::Additive);
    while (!menu->isDone) {
        ShowProgress(0.25f * SaveProgress() + 0.25f * Progress(menu) + 0.25f * Progress(data));
        co_await engine::NextFrame{};
    }

    if (SaveAndLoadManager* save = SaveAndLoadManager::Instance()) {
        save->LoadKorvanDeck();
        while (!save->hasLoaded) {
            ShowProgress(0.25f * Progress(menu) + 0.25f * SaveProgress() + 0.25f * Progress(data));
            co_await engine::NextFrame{};
        }
    } else {
        // Waiting would hold the bar for ever: go on with a fresh game.
        engine::Log::Error("Start-up: no SaveAndLoadManager in the loaded scenes; the save is not read");
    }

    auto models = scenes.LoadSceneAsync("Models", LoadSceneMode::Additive);
    while (!models->isDone) {
        ShowProgress(0.25f * Progress(models) + 0.25f * Progress(menu) + 0.25f * SaveProgress() +
                     0.25f * Progress(data));
        co_await engine::NextFrame{};
    }
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) decks->Load(false, false);
    if (Player* player = Player::Instance()) player->LoadPlayerData();
    co_await engine::EndOfFrame{};

    ShowProgress(1);
    co_await engine::WaitForSeconds{1};

    if (slider) slider->SetActive(false);
    co_await engine::NextFrame{};

    scenes.UnloadSceneAsync("Data");
    scenes.UnloadSceneAsync("Models");
    scenes.UnloadSceneAsync("Init");
}

}  // namespace game
