/*
 * Carries the player from the map into the fight in steps. SetUpAndShowLoadingScreen raises the
 * panels and starts LoadingRoutine, which adds the scene "Encounter" and ends in LoadingComplete.
 * A scenario is then offered continueButton at once; otherwise arrivedContinueButton comes first
 * and StartArriveRoutine leads on to continueButton. ContinueButtonPressed takes the screen down
 * and sets up the fight. Managers are looked up at each step, and one that is absent costs only
 * its own step, except for Encounter, without which the fight is not entered.
 */
#include "game/core/LoadingScreenManager.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/combat/NameplateManager.h"
#include "game/core/ShowObject.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/menus/FirstTimePatrol.h"
#include "game/menus/TarvosMap.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/ModelManager.h"

namespace game {

namespace {

void Missing(const char* what, const char* step) {
    engine::Log::Error(std::string("LoadingScreenManager: no ") + what + "; " + step + " is skipped");
}

}  // namespace

// The text alone decides whether the labels change: with an empty text a narration that is not
// empty is dropped too, so the two labels stay a matching pair.
void LoadingScreenManager::SetUpAndShowLoadingScreen(std::string narration, std::string text) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMainMenuStartGame();
    perpsAndCivsLoaded = false;
    // Hidden until the scene is in, since ContinueButtonPressed needs the Encounter and the
    // managers of the fight.
    ShowObjectOf(continueButton, false);
    if (!text.empty()) {
        if (loadingNarrationText) loadingNarrationText->SetText(std::move(narration));
        if (loadingText) loadingText->SetText(std::move(text));
    }
    ShowObject(loadingObject, true);
    ShowObjectOf(loadingBar, true);
    ShowObject(loadingScreen, true);
    ShowObject(cutsceneSpeech, true);
    ShowObjects(cutsceneObjectToTurnOff, false);
    StartCoroutine(LoadingRoutine());
}

// The flag isLoadingComplete is lowered first and raised only after a successful load and the
// one-second hold; a failed load leaves it false.
engine::Routine LoadingScreenManager::LoadingRoutine() {
    isLoadingComplete = false;
    loadingOperation =
        engine::Engine::Current().Scenes().LoadSceneAsync("Encounter", engine::LoadSceneMode::Additive);
    // An error ends the loop as well as isDone, so a scene that fails does not keep the screen
    // waiting. A progress of 0.42 fills the bar to 0.42 and prints "42%".
    while (!loadingOperation->isDone && loadingOperation->error.empty()) {
        const float fill = std::clamp(loadingOperation->progress, 0.0f, 1.0f);
        if (loadingBar) loadingBar->SetFillAmount(fill);
        if (loadingBarText)
            loadingBarText->SetText(engine::Format("{0}%", engine::FormatNumber(fill * 100.0f, 0)));
        co_await engine::NextFrame{};
    }
    // A scene that cannot be read leaves nothing to fight in; the player is taken back to the map.
    if (!loadingOperation->error.empty()) {
        engine::Log::Error("LoadingScreenManager: the scene \"Encounter\" did not load (" +
                           loadingOperation->error + "); back to the map");
        // Undoes what SetUpAndShowLoadingScreen hid and showed, so that the map is not left under
        // the loading panels.
        ShowObject(loadingScreen, false);
        ShowObject(cutsceneSpeech, false);
        ShowObjects(cutsceneObjectToTurnOff, true);
        if (Encounter* encounter = Encounter::instance.TryGet()) encounter->OnBackButtonPressed();
        co_return;
    }
    co_await engine::WaitForSeconds{1.0f};
    isLoadingComplete = true;
    LoadingComplete();
}

// The loading indicator goes even when no Encounter is found, but then neither button is shown.
void LoadingScreenManager::LoadingComplete() {
    ShowObject(loadingObject, false);
    Encounter* encounter = Encounter::instance.TryGet();
    if (!encounter) {
        Missing("Encounter", "the way into the fight");
        return;
    }
    // Only the path that is not a scenario passes through the arrival, so its button leads to
    // ArriveRoutine instead of straight into the fight.
    if (encounter->isPlayingScenario)
        ShowObjectOf(continueButton, true);
    else
        ShowObject(arrivedContinueButton, true);
    if (encounter->turnCounterText) encounter->turnCounterText->SetText("Turn: 0");
}

void LoadingScreenManager::StartArriveRoutine() {
    StartCoroutine(ArriveRoutine());
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMainMenuGeneralSelect();
}

// The arrival button is hidden first so that the step is not taken twice. Absent lines or models
// do not stop the routine: continueButton is shown in any case, as it is the only way on.
engine::Routine LoadingScreenManager::ArriveRoutine() {
    ShowObject(arrivedContinueButton, false);
    const TarvosMap* map = TarvosMap::Instance();
    const auto* lines = map ? &map->loadingStrings.arrive.arrived : nullptr;
    // Without arrival lines the text of the acceptance stays.
    if (lines && !lines->empty() && loadingText)
        loadingText->SetText(
            (*lines)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lines->size())))]);
    else
        engine::Log::Warning("LoadingScreenManager: no arrival lines; the loading text stays");
    if (Encounter* encounter = Encounter::instance.TryGet();
        encounter && encounter->scenarioChapterNarrationName)
        encounter->scenarioChapterNarrationName->SetText("Judge Korvan");
    if (ModelManager* models = ModelManager::Instance())
        models->ChangeToArrivalPosition();
    else
        Missing("ModelManager", "the arrival pose");
    ShowObjectOf(continueButton, true);
    co_await engine::NextFrame{};
}

// The steps shared by both kinds of fight come first: screen down, hand, outcome lists, hero and
// backdrop. Only then does the code branch on the Encounter, so these steps have run even when it
// is absent.
void LoadingScreenManager::ContinueButtonPressed() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMainMenuGeneralSelect();
    if (ModelManager* models = ModelManager::Instance()) {
        models->MoveModel(true);
        models->ResetPerspectiveToOrigin();
    } else {
        Missing("ModelManager", "moving the hero models off screen");
    }
    ShowObject(cutsceneSpeech, false);
    ShowObject(loadingScreen, false);
    ShowObjects(cutsceneObjectToTurnOff, true);
    ShowObjectOf(continueButton, false);
    // A hand whose cards object is already active is kept; Load runs only when that object is
    // missing or switched off.
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    if (!decks)
        Missing("KorvanDeckManager", "dealing the hand");
    else if (!decks->cards || !decks->cards->activeSelf())
        decks->Load(true, true);
    if (EncounterManager* manager = EncounterManager::Instance())
        manager->ResetLists();
    else
        Missing("EncounterManager", "emptying the outcome lists");
    // The hero is used twice, before and after the backdrop moves; its absence is reported once,
    // at the second use.
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    if (hero) hero->ToggleNameplate(true);
    if (EnvironmentManager* environment = EnvironmentManager::Instance())
        environment->MoveEnvironmentOnScreen();
    else
        Missing("EnvironmentManager", "moving the backdrop on screen");
    if (hero) {
        hero->EnableCharacter();
        Encounter::EndHeroStatusEffects(*hero, true);
    } else {
        Missing("PlayerCharacterManager", "the hero's plate");
    }
    Encounter* encounter = Encounter::instance.TryGet();
    if (!encounter) {
        Missing("Encounter", "entering the fight");
        return;
    }
    AudioManager* audio = AudioManager::Instance();
    // A scenario is handed over to the Encounter and returns here, so the back button, the hero's
    // camera, the cards and the settings button are not switched on by this method.
    if (encounter->isPlayingScenario) {
        encounter->OnContinueButtonPressed();
        if (audio) audio->ChangeToVarnelsMusic();
        return;
    }
    ShowObject(encounter->backButton, true);
    if (decks) {
        ShowObject(decks->korvanCam, true);
        decks->SetActiveCards(true);
    }
    // Any value but 1 leaves the settings button as it was; it is not hidden here.
    if (engine::Preferences::GetInt("Tutorial") == 1) ShowObject(encounter->settingsButton, true);
    // Wave mode opens with its own screen. The patrol guide belongs to the other branch and
    // appears only when ShowsGuide returns one.
    if (encounter->waveMode) {
        encounter->StartWaveScreenRoutine();
    } else {
        encounter->ShowOnScreenWaveAndTurnText();
        if (FirstTimePatrol* guide = FirstTimePatrol::ShowsGuide()) guide->DisplayPatrolDescriptionMessage();
    }
    if (audio) {
        audio->ChangeToCodeAlertMusic();
        audio->SwitchToMainAudio();
    }
}

}  // namespace game
