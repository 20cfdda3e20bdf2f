/*
 * Runs the start-up as one coroutine that Awake starts. Scenes are loaded additively one after
 * another, with the save read between the menu and the models, and each wait redraws the bar once
 * a frame. The order matters: the save manager is looked up once the menu or tutorial scene is in,
 * and the decks and the player are filled only after the save. The preference "Tutorial" is read
 * at both ends, first to pick the scene and last to start the tutorial scenario.
 */
#include "game/core/InitialLoadingManager.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "game/core/EnableMainDatabases.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoad.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/TarvosMap.h"

namespace game {

namespace {
using engine::AsyncOperation;
using engine::LoadSceneMode;

// Without an operation the stage counts as 0, so the sums below need no null checks.
float Progress(const std::shared_ptr<AsyncOperation>& op) {
    return op ? op->progress : 0.0f;
}

// The manager is looked up on each call because it may arrive with a scene that is still loading;
// until then its quarter stays at 0.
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

// Takes a fraction, not a percentage: 0.4 fills the bar to 0.4 and prints "40%". Clamping keeps
// both labels within 0 and 100%, and either widget may be absent.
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
    // Preferences that are gone while a save still loads belong to a player who has played: the tutorial
    // is not played again over that progress. The save is read into the main tables.
    bool preferencesLost = false;
    // A nonzero "NewGame" rules the search out, so a deliberate new game still gets its tutorial
    // even if an old save exists.
    if (!tutorialDone && engine::Preferences::GetInt("NewGame") == 0)
        if (const std::optional<std::string> save = SaveAndLoad::FindSave()) {
            engine::Log::Warning("Start-up: the preferences are lost but " + *save +
                                 " loads; the tutorial is taken as done and the menu opens");
            if (EnableMainDatabases* databases = EnableMainDatabases::Instance())
                databases->EnableDatabases();
            tutorialDone = preferencesLost = true;
        }
    // Each of the four stages is worth 0.25. With the data done, the menu at 0.6 and the save at
    // 0, the bar shows 0.25 + 0.15 = 40%.
    auto menu = scenes.LoadSceneAsync(tutorialDone ? "MainMenu" : "Tutorial", LoadSceneMode::Additive);
    while (!menu->isDone) {
        ShowProgress(0.25f * SaveProgress() + 0.25f * Progress(menu) + 0.25f * Progress(data));
        co_await engine::NextFrame{};
    }

    if (SaveAndLoadManager* save = SaveAndLoadManager::Instance()) {
        // The loop has no other exit than hasLoaded, so every path through the save loading has to
        // end by setting it.
        save->LoadKorvanDeck();
        while (!save->hasLoaded) {
            ShowProgress(0.25f * Progress(menu) + 0.25f * SaveProgress() + 0.25f * Progress(data));
            co_await engine::NextFrame{};
        }
    } else {
        // Waiting would hold the bar for ever: go on with a fresh game.
        engine::Log::Error("Start-up: no SaveAndLoadManager in the loaded scenes; the save is not read");
    }
    // Marked only now, so that the save's own check of a lost preference store has run.
    if (preferencesLost) engine::Preferences::SetInt("Tutorial", 1);

    auto models = scenes.LoadSceneAsync("Models", LoadSceneMode::Additive);
    while (!models->isDone) {
        ShowProgress(0.25f * Progress(models) + 0.25f * Progress(menu) + 0.25f * SaveProgress() +
                     0.25f * Progress(data));
        co_await engine::NextFrame{};
    }
    // Comes after the wait for the save because LoadPlayerData copies what the save manager holds
    // by then.
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) decks->Load(false, false);
    if (Player* player = Player::Instance()) player->LoadPlayerData();
    co_await engine::EndOfFrame{};

    ShowProgress(1);
    co_await engine::WaitForSeconds{1};

    if (slider) slider->SetActive(false);
    // Read afresh: a player whose preferences were lost has had "Tutorial" set to 1 above and does
    // not enter the scenario.
    if (engine::Preferences::GetInt("Tutorial") == 0)
        if (TarvosMap* map = TarvosMap::Instance()) map->StartTutorialScenario();
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance(); menu && menu->frontPageDeal)
        menu->frontPageDeal->SetActive(true);
    co_await engine::NextFrame{};

    // "Init", the scene the start-up runs from, goes last, when the routine has nothing left to
    // do.
    scenes.UnloadSceneAsync("Data");
    scenes.UnloadSceneAsync("Models");
    scenes.UnloadSceneAsync("Init");
}

}  // namespace game
