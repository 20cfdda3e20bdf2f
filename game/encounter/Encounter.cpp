// Encounter, in five sections:
//   Set-up       EncounterBegin, ScenarioSelected, SetUpScenario, GeneratePerpsAndCivs, the continue step
//   Cutscenes    CutsceneRoutine, paging, the page builders, the chapter's closing
//   The end      CheckForEnd, EncounterHasEnded, EndEncounter, UnlockNextStory, the code-alert outro
//   Code alerts  SetupCodeAlert, CodeAlertRoutine, the wave plan, the wave banner, the next wave
//   Defeat       ContinueEncounter, Continue, OnBackButtonPressed, CleanUpEncounter
#include "game/encounter/Encounter.h"

#include <algorithm>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/TextMesh.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpGenerator.h"
#include "game/combat/PerpManager.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/GameTimeManager.h"
#include "game/core/LoadingScreenManager.h"
#include "game/core/PerpDatabase.h"
#include "game/core/Player.h"
#include "game/core/ShowObject.h"
#include "game/encounter/ContinueAdAvailability.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/encounter/EncounterManager.h"
#include "game/encounter/EncounterOutput.h"
#include "game/encounter/FightMessages.h"
#include "game/encounter/InterrogationManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/KorvanTrait.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/menus/FirstTimePatrol.h"
#include "game/menus/FirstTimeSupportDeck.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/NewTutorialManager.h"
#include "game/menus/Settings.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/EnvironmentSmokeController.h"
#include "game/presentation/ModelAnimationController.h"
#include "game/presentation/ModelManager.h"
#include "game/presentation/PerpEndIconHandler.h"
#include "game/presentation/PerpHUDHandler.h"
#include "game/presentation/PerspectiveCameraHandler.h"
#include "game/results/DailyRoster.h"
#include "game/results/ResultHandler.h"
#include "game/results/ResultsVisualHandler.h"
#include "game/services/FyberInitialization.h"
#include "game/services/ServiceEvents.h"

namespace game {

// The first Encounter to wake takes this handle; a later one leaves it alone, and OnDestroy
// empties it only when it names the object going away.
engine::Ref<Encounter> Encounter::instance;

namespace {

using std::to_string;

constexpr int kDailyCodeAlertsTask = 1;
constexpr int kDailyStoryTask = 2;
constexpr int kPatrolProgressLimit = 99999;

// The first text label on the object or under it: a world text or a canvas label.
void SetFirstLabel(engine::GameObject& object, const std::string& text) {
    // A world text wins over a canvas label when the object has both, and an object with neither
    // is left as it is.
    if (auto* mesh = object.GetComponentInChildren<engine::TextMesh>(true)) {
        mesh->SetText(text);
        return;
    }
    if (auto* label = object.GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

void DestroyObject(engine::Ref<engine::GameObject>& object) {
    if (object) engine::Destroy(object.Get());
    object.Reset();
}

}  // namespace

// Asks for the unload when the scene is there or a load of it is still running. A finished load
// shows up through GetSceneByName, and one that ended with an error text leaves nothing to unload,
// so neither counts as still loading.
void UnloadEncounterScene() {
    auto& scenes = engine::Engine::Current().Scenes();
    const LoadingScreenManager* loading = LoadingScreenManager::Instance();
    const bool stillLoading = loading && loading->loadingOperation && !loading->loadingOperation->isDone &&
                              loading->loadingOperation->error.empty();
    // Loads and unloads complete in order, so an unload asked for while the scene loads follows it.
    if (scenes.GetSceneByName("Encounter") || stillLoading) scenes.UnloadSceneAsync("Encounter");
}

namespace {

// Compares object addresses through the three outcome lists: arrested, killed and knocked out.
// CleanUpEncounter uses the answer to hide a perp instead of destroying it.
bool Booked(const EncounterManager& manager, const PerpManager* perp) {
    for (const auto* list : {&manager.arrestedPerps, &manager.killedPerps, &manager.knockedOutPerps})
        for (const auto& ref : *list)
            if (ref.GetObject() == perp) return true;
    return false;
}

}  // namespace

void Encounter::Awake() {
    if (!instance) instance = engine::Ref<Encounter>(this);
}

// Puts back what a fight changed outside this object: the player's timer, the hero's model, the
// leftovers and the card damage. Each manager is looked up and tested first, since one may already
// be gone when this component goes.
void Encounter::OnDestroy() {
    if (Player* player = Player::Instance()) player->ShowTimer(false);
    if (ModelManager* models = ModelManager::Instance()) models->MoveModel(false);
    if (EncounterManager* manager = EncounterManager::Instance()) manager->CleanUpLeftOvers();
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) decks->ResetCardDamage();
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->ShowMainMenuCanvas();
    // The component goes with its object; a handle left behind would point at nothing.
    if (instance.GetObject() == this) instance.Reset();
}

// ---- Set-up ------------------------------------------------------------------------------------

void Encounter::EncounterBegin() {
    // Offers the one continue of a new encounter; Continue takes the offer back with false once it
    // has been used.
    if (continueAdAvailabilityScript) continueAdAvailabilityScript->ContinueAdButton(true);
}

// Starts a chapter at its first fight and first page. The indices and the record are set before
// the checks, since PlayedRewards, CurrentChapter and the set-up routine read them. A missing
// manager, a null record or a chapter without fights goes back to the map through
// OnBackButtonPressed.
void Encounter::ScenarioSelected(std::shared_ptr<BaseEncounter> scenario) {
    scenarioStageIndex = 0;
    scenarioSelected = std::move(scenario);
    chapterCutsceneIndex = 0;
    EncounterManager* manager = EncounterManager::Instance();
    if (!scenarioSelected || scenarioSelected->scenario.chapters.empty() || !manager) {
        engine::Log::Error(std::string("Encounter: ") +
                           (!manager            ? "no EncounterManager"
                            : !scenarioSelected ? "no chapter was selected"
                                                : "the chapter has no fights") +
                           "; it cannot be played and the player goes back to the map");
        // The loading screen is put away by hand here, because the set-up routine that reports the
        // perps as loaded is not started on this path.
        if (LoadingScreenManager* loading = LoadingScreenManager::Instance()) {
            ShowObject(loading->loadingScreen, false);
            ShowObject(loading->cutsceneSpeech, false);
            ShowObjects(loading->cutsceneObjectToTurnOff, true);
        }
        OnBackButtonPressed();
        return;
    }
    const Scenario& story = scenarioSelected->scenario;
    // Pages come before each fight and once after the last, so a chapter of 3 fights has 4 stages.
    // A shorter list still plays: CurrentStage gives null for the missing one and PageCount then
    // returns 0.
    if (scenarioSelected->stages.size() != story.chapters.size() + 1)
        engine::Log::Warning("Encounter: chapter " + to_string(scenarioSelected->id) + " has " +
                             to_string(scenarioSelected->stages.size()) + " cutscene stages for " +
                             to_string(story.chapters.size()) + " fights; a missing stage shows no pages");
    // Two different outcomes reach the manager: with no difficulty chosen the blank card made here
    // stays, while an id the card table does not know, or a missing table, gives a null card and
    // the warning.
    std::shared_ptr<BaseCard> card = std::make_shared<BaseCard>();
    if (const EncounterRewards* rewards = PlayedRewards()) {
        const CardDatabase* cards = CardDatabase::Instance();
        card = cards ? cards->FindByID(rewards->actionCardId) : nullptr;
        if (!card)
            engine::Log::Warning("Encounter: the reward card " + to_string(rewards->actionCardId) +
                                 " is not in the card table; the chapter unlocks no card");
    }
    manager->cardToUnlock = card;
    wasScenario = true;
    if (turnCounterText) turnCounterText->SetText("Turn: 0");
    ShowObject(settingsButton, false);
    // An older set-up is stopped first, or two routines would spawn into the same list of perps.
    StopCoroutine(setUpRoutine_);
    setUpRoutine_ = StartCoroutine(SetUpScenario(true));
}

// Sets up the fight at scenarioStageIndex over several frames. With fromFresh the player starts
// with full health and armour, no card plays and a reset trait bar; between the fights of a
// chapter OnContinueButtonPressed passes false, so nothing is refilled here and damage taken in
// one fight carries into the next.
engine::Routine Encounter::SetUpScenario(bool fromFresh) {
    // The shared pointer is held for the whole routine, so the record stays alive even if another
    // chapter is selected while it waits.
    const std::shared_ptr<BaseEncounter> record = scenarioSelected;
    const Chapters* fightPtr = CurrentChapter();
    EncounterManager* manager = EncounterManager::Instance();
    if (!record || !fightPtr || !manager) co_return;
    // A copy: the set-up spans frames and the record's lists must not move under it.
    const Chapters fight = *fightPtr;
    // The old fight is cleared before the counts are set and the first perp is made; cleaning up
    // later would destroy the new perps too.
    CleanUpEncounter(false);
    FightMessages::Clear();
    manager->perpCount = static_cast<int>(fight.numberOfPerps.size());
    manager->gameEnded = false;
    if (fromFresh) {
        ServiceEvents::EnterVarnelFight(record->id, record->scenario.scenarioName, DifficultyName());
        if (Player* player = Player::Instance()) {
            player->health = player->MaxHealth();
            player->armour = player->MaxArmour();
        }
        manager->playerCardPlays = 0;
        if (KorvanTrait* trait = KorvanTrait::Instance()) trait->ResetTraitBar();
    }
    // The spawner comes with the scene "Encounter", which may still be loading.
    while (!PerpGenerator::Instance()) co_await engine::NextFrame{};
    // Medium doubles and Hard multiplies by six the health, armour and courage of the record: a
    // perp entered with health 10 gets 10, 20 or 60. The civilians further down are not scaled.
    const int factor = playingOnMedium ? 2 : playingOnHard ? 6 : 1;
    const int deckLevel = playingOnMedium ? 10 : playingOnHard ? 20 : 1;
    int spawned = 0;
    for (size_t i = 0; i < fight.numberOfPerps.size(); ++i) {
        const NumberOfPerps& perp = fight.numberOfPerps[i];
        // The list is measured before the call because GeneratePerpsAndCivs returns nothing: no
        // growth means that no perp was made.
        const size_t before = manager->generatedPerps.size();
        GeneratePerpsAndCivs(static_cast<int>(i), perp.perpType, perp.perpGender,
                             perp.perpHealthCountIndex * factor, perp.perpArmourCountIndex * factor,
                             perp.deckID, true, perp.perpMaxCourageCount * factor, perp.canDisarm, deckLevel,
                             perp.isBoss, perp.perpName, perp.perpCustomizedId, perp.customWeapon,
                             perp.hasClueCard);
        if (manager->generatedPerps.size() > before) {
            // A perp with an empty deck is not counted, so the fight can be won without beating
            // it.
            if (PerpManager* made = manager->generatedPerps.back().TryGet(); made && !made->perpDeck.empty())
                ++spawned;
            // Must follow the spawn directly: the bubbles go to the last perp in the list.
            GenerateSpeechBubbles(true);
        }
        co_await engine::EndOfFrame{};
    }
    // A perp that could not be made must not keep the fight from being won: only those standing count.
    if (spawned != manager->perpCount) {
        engine::Log::Error("Encounter: " + to_string(manager->perpCount - spawned) + " of the " +
                           to_string(manager->perpCount) + " perps of chapter " + to_string(record->id) +
                           " could not be spawned with a deck; the fight counts the " + to_string(spawned) +
                           " that stand");
        // With 5 perps listed and 4 standing the count drops to 4, so that CheckForEnd, which
        // waits for 0, can still pass.
        manager->perpCount = spawned;
    }
    manager->civCount = static_cast<int>(fight.numberOfCivilians.size());
    for (size_t j = 0; j < fight.numberOfCivilians.size(); ++j) {
        const NumberOfCivilians& civ = fight.numberOfCivilians[j];
        // Civilians are numbered on from the perps: with 3 perps in the record the first civilian
        // gets index 3. The generator's civilian call receives the index, type, gender, health and
        // armour; the deck of -1, the courage of 50 and the rest only fill the parameter list.
        GeneratePerpsAndCivs(static_cast<int>(fight.numberOfPerps.size() + j), civ.civType, civ.civGender,
                             civ.civHealthCountIndex, civ.civArmourCountIndex, -1, false, 50, false, 0, false,
                             "", -1, {}, false);
        co_await engine::EndOfFrame{};
    }
    co_await engine::EndOfFrame{};
    while (!EnvironmentManager::Instance()) co_await engine::NextFrame{};
    EnvironmentManager::Instance()->SetUpEnvironment(manager->generatedPerps, fight.environmentID);
    if (LoadingScreenManager* loading = LoadingScreenManager::Instance()) loading->perpsAndCivsLoaded = true;
    if (engine::Preferences::GetInt("Tutorial") == 0)
        if (NewTutorialManager* tutorial = NewTutorialManager::Instance()) tutorial->GetTutorialProgress();
    // CheckForEnd does nothing while this is false, so it has to be set before the call below for
    // a fight without perps.
    manager->isPlaying = true;
    if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance(); hero && hero->nameplate)
        hero->nameplate->ShowMoveCount("?");
    if (manager->perpCount <= 0) {
        engine::Log::Error("Encounter: the fight of chapter " + to_string(record->id) +
                           " has no perp standing; it is won as it starts");
        CheckForEnd();
    }
}

// Passes one spawn to the generator, for story fights and code alerts alike. Custom weapons and
// clue cards go through only while a scenario is played; in an alert they arrive empty and false.
void Encounter::GeneratePerpsAndCivs(int index, PerpType perpType, Gender perpGender, int perpHealthCount,
                                     int perpArmourCount, int deckIdToUse, bool isPerp, int maxCourage,
                                     bool hasAbilityToDisarm, int perpDeckLevel, bool isBoss,
                                     std::string perpName, int perpCustomizedId,
                                     const std::vector<CustomWeapon>& customWeapon, bool hasClueCard) {
    // Each spawn clears an earlier defeat, because CheckForEnd refuses to end a fight while
    // hasLost is set.
    hasLost = false;
    PerpGenerator* generator = PerpGenerator::Instance();
    if (!generator) {
        engine::Log::Error("Encounter: no PerpGenerator; perp " + to_string(index) + " is not spawned");
        return;
    }
    if (!isPerp) {
        generator->GetCivilianForEncounter(index, perpType, perpGender, perpHealthCount, perpArmourCount);
        return;
    }
    generator->GetPerpsForEncounter(
        index, perpType, perpGender, perpHealthCount, perpArmourCount, deckIdToUse, maxCourage,
        hasAbilityToDisarm, isPlayingScenario, perpDeckLevel, isBoss, perpName, perpCustomizedId,
        isPlayingScenario ? customWeapon : std::vector<CustomWeapon>{}, isPlayingScenario && hasClueCard);
}

// Moves on after a won fight. A chapter goes to its next cutscene, an alert with waves left goes
// to the next wave, and otherwise the encounter ends. The interrogation cards, HUD, end icons and
// first-person pose are dealt with on all three paths.
void Encounter::OnContinueButtonPressed() {
    ShowObject(endButton, false);
    ShowObject(backButton, false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMainMenuGeneralSelect();
    if (isPlayingScenario) {
        const int fights =
            scenarioSelected ? static_cast<int>(scenarioSelected->scenario.chapters.size()) : 0;
        // EncounterHasEnded has already moved the index on. In a chapter of 3 fights, 1 and 2 set
        // up the next fight while its pages are shown; 3 has no fight left, and the cutscene
        // routine plays the closing pages and ends the chapter.
        if (scenarioStageIndex >= 1 && scenarioStageIndex < fights) {
            StopCoroutine(setUpRoutine_);
            setUpRoutine_ = StartCoroutine(SetUpScenario(false));
        }
        StopCoroutine(cutsceneRoutine_);
        cutsceneRoutine_ = StartCoroutine(CutsceneRoutine());
    } else if (waveMode && waveIndex < numberOfWaves - 1) {
        // The last wave has index numberOfWaves - 1, so of 3 waves the indices 0 and 1 lead here
        // and 2 ends the alert.
        NextWave();
    } else {
        EndEncounter();
        // The drawn perp ids are kept through the waves of one alert and dropped here, so that the
        // next alert can use them again.
        perpsSetForCodeAlert.clear();
        waveIndex = 0;
        waveMode = false;
    }
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) decks->HideInterrogationCards(true);
    if (PerpHUDHandler* hud = PerpHUDHandler::Instance()) hud->TurnOffHUD();
    if (PerpEndIconHandler* icons = PerpEndIconHandler::Instance()) icons->ResetAllIcons();
    ResetFirstPersonPose();
}

// Makes one bubble per entry that has a template. Local ones become children of the owner and are
// placed relative to it; the others stand in the world. The copies are added to keep when a list
// is given, so that ClearPageObjects can destroy a page's bubbles; a perp's bubbles go under the
// perp and are not listed.
void Encounter::GiveSpeechBubbles(engine::GameObject& owner, const std::vector<Speech>& speech, bool local,
                                  std::vector<engine::Ref<engine::GameObject>>* keep) {
    for (const Speech& entry : speech) {
        if (!entry.speechBubble) {
            engine::Log::Warning("Encounter: a speech entry has no bubble template; \"" + entry.speech +
                                 "\" is not shown");
            continue;
        }
        engine::GameObject* bubble =
            engine::Instantiate(entry.speechBubble.Get(), local ? owner.transform() : nullptr);
        if (!bubble) continue;
        SetFirstLabel(*bubble, entry.speech);
        engine::Transform* t = bubble->transform();
        if (local) {
            t->localPosition = entry.speechBubblePos;
            t->localEulerAngles = entry.speechBubbleRot;
        } else {
            t->SetPosition(entry.speechBubblePos);
            t->SetRotation(engine::Quaternion::Euler(entry.speechBubbleRot));
        }
        t->localScale = entry.speechBubbleScale;
        if (keep) keep->emplace_back(bubble);
    }
}

// ---- Cutscenes ---------------------------------------------------------------------------------

engine::Routine Encounter::CutsceneRoutine() {
    if (ResultsVisualHandler* older = ResultsVisualHandler::Instance()) older->HideResultsScreen();
    ShowObjectOf(onScreenWaveText, false);
    ShowObjectOf(turnCounterText, false);
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    if (decks) {
        decks->SetActiveCards(false);
        ShowObject(decks->korvanCam, false);
    }
    ShowObject(scenarioChapterUI, true);
    if (PageCount() > 0 && chapterCutsceneIndex < PageCount())
        if (AudioManager* audio = AudioManager::Instance()) audio->SwitchToSecondaryAudio();
    // The routine waits here until paging moves the index past the last page. Each frame builds
    // those parts whose flag is down, so a page is built once, and the next one only after
    // UpdateCutsceneIndex has lowered the flags. A stage without pages falls straight through.
    while (chapterCutsceneIndex < PageCount()) {
        if (!hasGeneratedEnvironments) GenerateEnvironments();
        if (!hasGeneratedCharacters) GenerateCharacters();
        if (!hasGeneratedNarrative) GenerateNarrative();
        if (!hasGeneratedSpeech) GenerateSpeechBubbles(false);
        if (!hasPositionedCamera) PositionCamera();
        co_await engine::NextFrame{};
    }
    if (cutsceneCamera) cutsceneCamera->gameObject()->SetActive(false);
    ShowObject(cutsceneBackButton, false);
    if (PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance();
        camera && camera->parallaxCameraEffect)
        camera->parallaxCameraEffect->localPosition = PerspectiveCameraHandler::kRigRestPosition;
    if (!scenarioSelected) co_return;
    const Scenario& story = scenarioSelected->scenario;
    // Looked up again, since the pages may have been open for many frames.
    decks = KorvanDeckManager::Instance();
    // The same routine serves both cases: with 3 fights, stages 0 to 2 come before a fight and
    // bring the hand, its camera and the turn text back, while stage 3 comes after the last one
    // and closes the chapter.
    if (scenarioStageIndex < static_cast<int>(story.chapters.size())) {
        if (AudioManager* audio = AudioManager::Instance()) audio->SwitchToMainAudio();
        if (EnvironmentManager* environment = EnvironmentManager::Instance())
            environment->ToggleNameplate(true);
        ShowObject(scenarioChapterUI, false);
        ShowObject(backButton, true);
        chapterCutsceneIndex = 0;
        if (decks) {
            decks->SetActiveCards(true);
            ShowObject(decks->korvanCam, true);
        }
        // scenarioStageIndex counts from 0 and the label from 1: the second of 3 fights reads
        // Chapter 2 / 3.
        if (onScreenWaveText)
            onScreenWaveText->SetText(engine::Format("Chapter {0} / {1}", scenarioStageIndex + 1,
                                                     static_cast<int>(story.chapters.size())));
        ShowObjectOf(turnCounterText, true);
        ShowObjectOf(onScreenWaveText, true);
        if (engine::Preferences::GetInt("Tutorial") == 1) {
            ShowObject(settingsButton, true);
            SwapSettingsLayout(true);
        }
        if (engine::Preferences::GetInt("IsFromNewTutorial") == 1)
            if (FirstTimeSupportDeck* hint = FirstTimeSupportDeck::Instance()) hint->ActivateSwapToSupportMessageOne();
        co_return;
    }
    ShowObject(scenarioChapterUI, false);
    ShowObject(backButton, true);
    chapterCutsceneIndex = 0;
    // Opens the following chapter on the difficulty just played. A final chapter also goes through
    // UnlockNextStory, which repeats this call without further effect and may open the next
    // difficulty of the story.
    OpenOnThePlayedDifficulty(story.unlockEncounterID);
    if (story.isFinalChapter) UnlockNextStory();
    if (Player* player = Player::Instance()) {
        // The three slots hold the easy, medium and hard counters of a story that has its own
        // progress count; for other stories they stay null and nothing is written.
        int* counters[3] = {nullptr, nullptr, nullptr};
        if (story.scenarioName == "ZEPHRIN")
            counters[0] = &player->completeZephrin, counters[1] = &player->completeZephrinMedium,
            counters[2] = &player->completeZephrinHard;
        else if (story.scenarioName == "UPGRADED")
            counters[0] = &player->completeUpgraded, counters[1] = &player->completeUpgradedMedium,
            counters[2] = &player->completeUpgradedHard;
        else if (story.scenarioName == "VQZ")
            counters[0] = &player->completeVQZ, counters[1] = &player->completeVQZMedium,
            counters[2] = &player->completeVQZHard;
        int* counter = playingOnEasy     ? counters[0]
                       : playingOnMedium ? counters[1]
                       : playingOnHard   ? counters[2]
                                         : nullptr;
        // The highest chapter is kept, so replaying chapter 2 after reaching 5 leaves the counter
        // at 5.
        if (counter) *counter = std::max(*counter, story.chapterNumber);
    }
    scenarioSelected->scenario.hasCompleted = true;
    EndEncounter();
}

// Turns a page. The index may reach the page count, which is how CutsceneRoutine learns that the
// pages are over, but a step forward goes no further and a step back stops at 0. Lowering the five
// flags makes the routine build the new page when it next runs.
void Encounter::UpdateCutsceneIndex(bool increment) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMainMenuGeneralSelect();
    const int pages = PageCount();
    if (increment) {
        if (chapterCutsceneIndex < pages) ++chapterCutsceneIndex;
    } else if (chapterCutsceneIndex > 0) {
        --chapterCutsceneIndex;
    }
    ShowObject(cutsceneBackButton, chapterCutsceneIndex > 0);
    // The old page's characters and bubbles must go before the new ones are made, as both use the
    // same lists.
    ClearPageObjects();
    hasGeneratedEnvironments = false;
    hasGeneratedCharacters = false;
    hasGeneratedNarrative = false;
    hasGeneratedSpeech = false;
    hasPositionedCamera = false;
}

void Encounter::SkipCutscene() {
    // One short of the end, so that the step forward lands on the page count: 4 pages give 3, then
    // 4. Without pages the index goes to -1 and back to 0.
    chapterCutsceneIndex = PageCount() - 1;
    UpdateCutsceneIndex(true);
}

void Encounter::ClearPageObjects() {
    if (EncounterManager* manager = EncounterManager::Instance()) {
        // TryGet passes over characters that are already gone; clearing the list then drops their
        // handles with the rest.
        for (const auto& character : manager->generatedCharacters)
            if (PerpManager* figure = character.TryGet()) engine::Destroy(figure->gameObject());
        manager->generatedCharacters.clear();
    }
    DestroyObject(otherCharacter);
    for (auto& bubble : speechBubbles) DestroyObject(bubble);
    speechBubbles.clear();
}

void Encounter::GenerateEnvironments() {
    if (const Cutscene* page = CurrentPage())
        if (EnvironmentManager* environment = EnvironmentManager::Instance())
            environment->SetUpEnvironmentForCutscene(page->environmentID, page->environmentPosition);
    // Raised even when there was no page or manager, so that CutsceneRoutine does not try again
    // each frame.
    hasGeneratedEnvironments = true;
}

void Encounter::GenerateCharacters() {
    // Raised first, because the early returns below would otherwise make the routine come back
    // here every frame.
    hasGeneratedCharacters = true;
    const Cutscene* page = CurrentPage();
    if (!page) return;
    // Perp leaves the hero out and Korvan leaves the others out; any other focus, NotSet included,
    // places both.
    const bool placeHero = page->characterFocus != CharacterFocus::Perp;
    const bool placeOthers = page->characterFocus != CharacterFocus::Korvan;
    if (placeHero) {
        const KorvanFocus& focus = page->korvanFocus;
        if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance()) {
            if (hero->korvanModel) {
                hero->korvanModel->transform()->localPosition = focus.korvanPosition;
                hero->korvanModel->transform()->localEulerAngles = focus.korvanRotation;
            }
            hero->SetKorvanPose(focus.korvanPose);
            if (hero->korvanBike) {
                hero->korvanBike->transform()->localPosition = focus.korvanBikePosition;
                hero->korvanBike->transform()->localEulerAngles = focus.korvanBikeRotation;
            }
        }
    }
    if (!placeOthers) return;
    // The single template takes the place of the page's rigged characters, whose list is then not
    // read.
    if (page->isOtherSprite) {
        GenerateOtherCutsceneCharacter(page->otherCharacterTemplate.Get(), page->otherCharacterPosition);
        return;
    }
    for (const NumberOfCharacters& c : page->perpFocus.characters)
        GenerateCutsceneCharacter(c.characterType, c.characterGender, c.weaponType, c.characterPosition,
                                  c.characterRotation, c.perpCustomId, c.perpPose, c.customWeapon);
}

void Encounter::GenerateNarrative() {
    hasGeneratedNarrative = true;
    const Cutscene* page = CurrentPage();
    if (!page || page->dialogue.narration.empty()) return;
    const std::vector<Narration>& entries = page->dialogue.narration;
    for (const auto* labels : {&scenarioChapterNarrationTopLeft, &scenarioChapterNarrationTopRight})
        for (const auto& label : *labels)
            if (label) {
                label->SetText("");
                label->gameObject()->SetActive(false);
            }
    ShowObjectOf(scenarioChapterNarrationMiddle, false);
    if (scenarioChapterNarrationMiddle) scenarioChapterNarrationMiddle->SetText("");
    if (scenarioChapterNarrationName) scenarioChapterNarrationName->SetText("");
    // The first entry picks the panel for the whole page; positions on later entries are not
    // looked at.
    const NarrationPosition position = entries.front().narrationPosition;
    if (position == NarrationPosition::Middle) {
        // There is one middle label, so each entry overwrites the one before and the last stays on
        // screen with its name.
        for (const Narration& entry : entries) {
            if (scenarioChapterNarrationMiddle) scenarioChapterNarrationMiddle->SetText(entry.narration);
            if (scenarioChapterNarrationName) scenarioChapterNarrationName->SetText(entry.name);
            ShowObjectOf(scenarioChapterNarrationMiddle, true);
        }
        return;
    }
    if (position != NarrationPosition::TopLeft && position != NarrationPosition::TopRight) return;
    const auto& labels = position == NarrationPosition::TopLeft ? scenarioChapterNarrationTopLeft
                                                                : scenarioChapterNarrationTopRight;
    // A page with more lines than the panel has labels shows those that fit.
    if (entries.size() > labels.size())
        engine::Log::Warning("Encounter: a cutscene page has " + to_string(entries.size()) +
                             " narration lines for " + to_string(labels.size()) +
                             " labels; the rest are left out");
    // Lines and labels are paired by position: 3 lines on a panel with 2 labels show the first 2.
    // An empty label slot loses its line.
    for (size_t j = 0; j < entries.size() && j < labels.size(); ++j)
        if (labels[j]) {
            labels[j]->SetText(entries[j].narration);
            labels[j]->gameObject()->SetActive(true);
        }
}

void Encounter::GenerateSpeechBubbles(bool encounter) {
    if (!encounter) {
        hasGeneratedSpeech = true;
        const Cutscene* page = CurrentPage();
        if (page) GiveSpeechBubbles(*gameObject(), page->dialogue.speech, false, &speechBubbles);
        return;
    }
    // The perp spawned last speaks the lines of its entry in the fight's list.
    const EncounterManager* manager = EncounterManager::Instance();
    const Chapters* fight = CurrentChapter();
    if (!manager || !fight || manager->generatedPerps.empty()) return;
    PerpManager* perp = manager->generatedPerps.back().TryGet();
    // The perp's id is used as its position in the fight's list, so an id outside the list gives
    // no bubbles.
    if (!perp || perp->id < 0 || perp->id >= static_cast<int>(fight->numberOfPerps.size())) return;
    GiveSpeechBubbles(*perp->gameObject(), fight->numberOfPerps[static_cast<size_t>(perp->id)].speech, true,
                      nullptr);
}

void Encounter::PositionCamera() {
    hasPositionedCamera = true;
    const Cutscene* page = CurrentPage();
    if (!page || !cutsceneCamera) return;
    cutsceneCamera->gameObject()->SetActive(true);
    // Only the Korvan focus uses the hero's camera place; a page that shows both takes the one
    // stored with the perps.
    const bool hero = page->characterFocus == CharacterFocus::Korvan;
    cutsceneCamera->localPosition = hero ? page->korvanFocus.cameraPosition : page->perpFocus.cameraPosition;
    cutsceneCamera->localEulerAngles =
        hero ? page->korvanFocus.cameraRotation : page->perpFocus.cameraRotation;
}

void Encounter::GenerateCutsceneCharacter(PerpType characterType, Gender characterGender,
                                          WeaponName weaponType, engine::Vector3 characterPosition,
                                          engine::Vector3 characterRotation, int customPerpId,
                                          PerpPose perpPose, const std::vector<CustomWeapon>& customWeapon) {
    if (PerpGenerator* generator = PerpGenerator::Instance())
        generator->GetCharacterForCutscene(characterType, characterGender, ArmouryType::Weapon, weaponType,
                                           characterPosition, characterRotation, customPerpId, perpPose,
                                           customWeapon);
}

void Encounter::GenerateOtherCutsceneCharacter(const engine::GameObject* characterTemplate,
                                               engine::Vector3 position) {
    if (!characterTemplate) {
        engine::Log::Warning("Encounter: a cutscene page names no character to show");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(characterTemplate);
    if (!copy) return;
    otherCharacter = engine::Ref<engine::GameObject>(copy);
    copy->transform()->localPosition = position;
}

// ---- The end -----------------------------------------------------------------------------------

void Encounter::CheckForEnd() {
    EncounterManager* manager = EncounterManager::Instance();
    // The fight ends only while it is being played, with no perp left, not lost and not in an
    // interrogation. EncounterHasEnded lowers isPlaying, so a second call in the same fight stops
    // here and the stage index is not raised twice.
    if (!manager || !manager->isPlaying || manager->perpCount > 0 || hasLost || inInterrogation) return;
    if (AudioManager* audio = AudioManager::Instance()) {
        if (isPlayingScenario)
            audio->PlayVarnelsRoundComplete();
        else
            audio->PlayCodeAlertsRoundComplete();
        audio->SwitchToSecondaryAudio();
    }
    EncounterHasEnded();
}

// Closes the fight but not the encounter: play stops and the end button appears, and
// OnContinueButtonPressed then leads to the next fight or to EndEncounter.
void Encounter::EncounterHasEnded() {
    ShowObject(settingsButton, false);
    SwapSettingsLayout(false);
    ShowObject(endButton, true);
    if (engine::Preferences::GetInt("Tutorial") != 0 &&
        engine::Preferences::GetInt("FirstTimeSupportMessage1") == 0)
        if (FirstTimeSupportDeck* hint = FirstTimeSupportDeck::Instance())
            ShowObject(hint->swapGlowObj, false);
    if (engine::Preferences::GetInt("Tutorial") == 1 && !isPlayingScenario)
        if (EncounterManager* m = EncounterManager::Instance(); m && m->GetArrestedCount() > 0)
            if (FirstTimePatrol* guide = FirstTimePatrol::ShowsGuide()) {
                guide->DisplayPatrolInterrogateMessage();
                guide->DisplayPatrolInterrogateHowToMessage();
            }
    CardCollidersEnabled(false);
    if (KorvanDeckManager::Instance() && KorvanDeckManager::Instance()->isTutorial)
        if (NewTutorialManager* tutorial = NewTutorialManager::Instance()) {
            // Part7 is not stepped further: it marks the final encounter and shows mutantKilledObj
            // instead. The other parts move on by one enumerator value, which relies on the parts
            // being numbered in playing order.
            if (tutorial->progress == TutorialProgress::Part7) {
                tutorial->finalEncounter = true;
                ShowObject(mutantKilledObj, true);
            } else {
                tutorial->progress = static_cast<TutorialProgress>(static_cast<int>(tutorial->progress) + 1);
            }
        }
    // From this line CurrentChapter and CurrentStage mean what comes next: after the first of 3
    // fights the index goes from 0 to 1. A code alert raises it too, and ScenarioSelected sets it
    // back to 0.
    ++scenarioStageIndex;
    EncounterManager* manager = EncounterManager::Instance();
    if (!manager) return;
    // Continue refuses to act once gameEnded is set, and CheckForEnd once isPlaying is down.
    manager->gameEnded = true;
    manager->isPlaying = false;
    if (manager->encounterCore) manager->encounterCore->StopCoreRoutine();
    manager->ChangeKnockedOutToArrested();
    if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance(); hero && hero->nameplate)
        hero->nameplate->ClearEffectedList();
}

// Ends the whole encounter: it reports the result, counts it towards the daily tasks and hands
// over to the results of a chapter or to the outro of an alert.
void Encounter::EndEncounter() {
    if (EncounterOutput* output = EncounterOutput::Instance()) output->PrintOutLog();
    ShowObject(endButton, false);
    CardCollidersEnabled(true);
    ShowObject(backButton, false);
    // False leaves the effect list alone; EncounterHasEnded has already cleared it for a won
    // fight.
    if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance()) EndHeroStatusEffects(*hero, false);
    Player* player = Player::Instance();
    if (isPlayingScenario) {
        if (scenarioSelected)
            ServiceEvents::EndVarnelFight(scenarioSelected->id, scenarioSelected->scenario.scenarioName,
                                          DifficultyName());
        if (player)
            player->dailyVarnelPlayed =
                DailyRoster::AddToDailyCount(player->dailyVarnelPlayed, 1, kDailyStoryTask);
    } else {
        ServiceEvents::CompleteCodeAlert(currentCodeDetails.offence);
        if (player) {
            player->dailyCodeAlertsResponded =
                DailyRoster::AddToDailyCount(player->dailyCodeAlertsResponded, 1, kDailyCodeAlertsTask);
            // The limit is tested before adding: 99999 still becomes 100000, which then no longer
            // passes.
            if (player->patrolProgress <= kPatrolProgressLimit) ++player->patrolProgress;
        }
    }
    if (player) player->ShowTimer(false);
    // wasScenario is set where the encounter is started, by ScenarioSelected or SetupCodeAlert,
    // and decides the hand-over; isPlayingScenario above decides what is counted.
    if (wasScenario) {
        EncounterManager* manager = EncounterManager::Instance();
        EncounterRewards* rewards = PlayedRewards();
        // A chapter started without a difficulty would never hand over and leave the player in the
        // fight; it is paid as on Easy.
        if (!rewards && scenarioSelected) {
            engine::Log::Error(
                "Encounter: the chapter was played without a difficulty; it is paid as on Easy");
            rewards = &scenarioSelected->encounterRewards;
        }
        if (manager && rewards) manager->DisplayResultsWithEagles(scenarioSelected->id, *rewards);
    } else {
        CodeAlertOutro();
        waveMode = false;
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->StopEnvironmentAmbience();
    if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance()) hero->ToggleNameplate(false);
    if (PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance();
        camera && camera->parallaxCameraEffect)
        camera->parallaxCameraEffect->localPosition = PerspectiveCameraHandler::kRigRestPosition;
    ShowObjectOf(onScreenWaveText, false);
    ShowObjectOf(turnCounterText, false);
}

void Encounter::UnlockNextStory() {
    EncounterDatabase* database = EncounterDatabase::Instance();
    if (!database || !scenarioSelected) return;
    const Scenario& story = scenarioSelected->scenario;
    OpenOnThePlayedDifficulty(story.unlockEncounterID);
    // The next difficulty is stored on the story's base record, found by baseStoryID, and one
    // finish opens one step at most: Easy opens Medium and Medium opens Hard. Finishing Easy again
    // when Medium is open changes nothing, and finishing Hard opens nothing here.
    if (std::shared_ptr<BaseEncounter> base = database->FindByID(story.baseStoryID)) {
        if (!base->difficulty.medium && playingOnEasy)
            base->difficulty.medium = true;
        else if (!base->difficulty.hard && playingOnMedium)
            base->difficulty.hard = true;
    }
}

void Encounter::OpenOnThePlayedDifficulty(int chapterId) {
    EncounterDatabase* database = EncounterDatabase::Instance();
    const std::shared_ptr<BaseEncounter> chapter = database ? database->FindByID(chapterId) : nullptr;
    // An id that names no chapter is ignored, so a chapter with nothing after it may carry one the
    // table does not hold.
    if (!chapter) return;
    // Only the flag of the difficulty played is raised; the chapter stays as it was on the other
    // two.
    if (playingOnEasy)
        chapter->isStoryUnlockedEasy = true;
    else if (playingOnMedium)
        chapter->isStoryUnlockedMedium = true;
    else if (playingOnHard)
        chapter->isStoryUnlockedHard = true;
}

// Ends an alert on a still picture: the hero in the outro pose, the hand hidden, and the tally in
// the loading screen's speech panel. CodeAlertOutroContinue takes the panel, the button and the
// grey-out away when the player goes on.
void Encounter::CodeAlertOutro() {
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    if (hero && hero->korvanModel) {
        hero->korvanModel->transform()->localPosition = outroPosition;
        hero->korvanModel->transform()->localEulerAngles = outroRotation;
    }
    if (hero) hero->SetKorvanPose(outroPose);
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) ShowObject(decks->cards, false);
    if (LoadingScreenManager* loading = LoadingScreenManager::Instance()) {
        ShowObject(loading->cutsceneSpeech, true);
        if (loading->loadingText) loading->loadingText->SetText(GetOutroText());
        ShowObjects(loading->cutsceneObjectToTurnOff, false);
    }
    ShowObject(codeAlertOutroContinueButton, true);
    // The perps are hidden, not destroyed; they stay in generatedPerps until CleanUpEncounter
    // decides between hiding and destroying.
    if (EncounterManager* manager = EncounterManager::Instance())
        for (const auto& perp : manager->generatedPerps)
            if (PerpManager* p = perp.TryGet()) p->gameObject()->SetActive(false);
    if (PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance())
        ShowObject(camera->backgroundGreyoutObject, true);
}

std::string Encounter::GetOutroText() const {
    const EncounterManager* manager = EncounterManager::Instance();
    if (!manager) return "";
    // Two arrests and one kill read "2 for the holding cells and 1 for recycling"; a side with
    // none is left out of the sentence, and with neither the text is empty.
    const int arrested = manager->GetArrestedCount();
    const int killed = manager->GetKillCount();
    if (arrested >= 1 && killed >= 1)
        return engine::Format("\nKorvan to control. {0} for the holding cells and {1} for recycling. \n\n",
                              arrested, killed);
    if (arrested == 0 && killed >= 1)
        return engine::Format("\nKorvan to control. {0} for recycling. \n\n", killed);
    if (killed == 0 && arrested >= 1)
        return engine::Format("\nKorvan to control. {0} for the holding cells. \n\n", arrested);
    return "";
}

// Leaves the outro for the patrol board. The menu is brought back before the results are
// displayed, and ReturnToMenu gets false because an alert belongs to the patrol board and not to
// the story screen.
void Encounter::CodeAlertOutroContinue() {
    if (LoadingScreenManager* loading = LoadingScreenManager::Instance()) {
        ShowObject(loading->cutsceneSpeech, false);
        if (loading->loadingText) loading->loadingText->SetText("");
        ShowObjects(loading->cutsceneObjectToTurnOff, true);
    }
    if (scenarioChapterNarrationName) scenarioChapterNarrationName->SetText("");
    ShowObject(codeAlertOutroContinueButton, false);
    if (PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance())
        ShowObject(camera->backgroundGreyoutObject, false);
    ReturnToMenu(false);
    if (ModelManager* models = ModelManager::Instance()) models->ResetToOrigin();
    if (EncounterManager* manager = EncounterManager::Instance()) manager->DisplayCodeAlertResults();
}

// ---- Code alerts --------------------------------------------------------------------------------

void Encounter::SetupCodeAlert(int perpCount, CodeDetails codeDetails, int environmentId, int civCount,
                               int difficultyLevel, std::shared_ptr<BonusRewards> bonusRewards) {
    Player* player = Player::Instance();
    if (player) {
        player->health = player->MaxHealth();
        player->armour = player->MaxArmour();
    }
    EncounterManager* manager = EncounterManager::Instance();
    if (manager) manager->playerCardPlays = 0;
    ServiceEvents::EnterCodeAlert(codeDetails.offence, perpCount);
    if (KorvanTrait* trait = KorvanTrait::Instance()) trait->ResetTraitBar();
    wasScenario = false;
    if (manager) manager->gameEnded = false;
    waveIndex = 0;
    // Up to 4 perps come as a single wave, which takes the whole count below.
    waveMode = perpCount > 4;
    if (waveMode) {
        perpsRemaining = perpCount;
        // With 8 perps this is 8 * 0.25 = 2, plus one, so 3 waves; NumberOfPerpsThisWave then
        // gives them 2, 3 and 3 perps.
        numberOfWaves = engine::RoundToInt(static_cast<float>(perpCount) * 0.25f) + 1;
        NumberOfPerpsThisWave();
    } else {
        perpsThisWave = perpCount;
    }
    if (EncounterOutput* output = EncounterOutput::Instance())
        output->AddToLog("Perps this wave are: " + to_string(perpsThisWave));
    // Copied before the parameter is moved into the routine below; WaveScreen spawns the later
    // waves from this copy.
    currentCodeDetails = codeDetails;
    codeAlertDifficulty = difficultyLevel;
    currentBonusRewards = std::move(bonusRewards);
    StopCoroutine(setUpRoutine_);
    setUpRoutine_ =
        StartCoroutine(CodeAlertRoutine(perpsThisWave, std::move(codeDetails), environmentId, civCount));
    // In time although the routine has been started: CodeAlertRoutine waits for the end of the
    // frame before it reads the type.
    chosenGangType = PerpType::NotSet;
    waveEnvironmentID = environmentId;
}

void Encounter::NumberOfPerpsThisWave() {
    // Takes this wave's share from the perps still to come. Fewer than 4 come together; otherwise
    // the rest is divided by the waves left and rounded down. For 5 perps in 2 waves, 5 / 2 gives
    // 2 and leaves 3, and those 3 are the last wave.
    const int r = perpsRemaining;
    // Past the plan's last wave the rest comes at once rather than dividing by nothing.
    const int wavesLeft = std::max(1, numberOfWaves - waveIndex);
    const int size = r < 4 ? r : r / wavesLeft;
    perpsRemaining = r - size;
    perpsThisWave = size;
}

engine::Routine Encounter::CodeAlertRoutine(int perpCount, CodeDetails codeDetails, int environmentId,
                                            int civCount) {
    co_await engine::EndOfFrame{};
    // Waits out the loading screen; without a LoadingScreenManager there is nothing to wait for
    // and the set-up goes on.
    while (LoadingScreenManager::Instance() && !LoadingScreenManager::Instance()->isLoadingComplete)
        co_await engine::EndOfFrame{};
    // In a later wave this clears the perps of the one before; those arrested, killed or knocked
    // out are hidden and kept for the results.
    CleanUpEncounter(false);
    FightMessages::Clear();
    EncounterManager* manager = EncounterManager::Instance();
    if (!manager) {
        engine::Log::Error("Encounter: no EncounterManager; the code alert's perps are not spawned");
        co_return;
    }
    manager->isPlaying = true;
    if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance(); hero && hero->nameplate)
        hero->nameplate->ShowMoveCount("?");
    if (EncounterOutput* output = EncounterOutput::Instance()) output->AddToLog("Generating Perps and Civs");

    const int level = Player::Instance() ? Player::Instance()->level : 1;
    std::vector<int> decks;
    if (!codeDetails.possibleDecksToUse.empty()) {
        // Decks are filtered by the player's level: at level 7, decks usable from 1 and 5 stay and
        // one from 10 is dropped. If none is left deck 0 is used, which is also what the draw
        // below gives when the alert lists no decks.
        for (const DeckLevelHash& deck : codeDetails.possibleDecksToUse)
            if (deck.levelUsable <= level) {
                decks.push_back(deck.deckID);
                DebugLog("Deck Being Used: " + to_string(deck.deckID));
            }
        if (decks.empty()) {
            DebugLog("No applicable deck selected, adding default fist deck (id 0)");
            decks.push_back(0);
        } else {
            DebugLog("Applicable deck(s) selected");
        }
    }
    std::vector<int> pool;
    if (!codeDetails.perpIdPools.empty()) {
        // Ids drawn in earlier waves are left out, so a later wave does not bring the same perp
        // back: from 4, 7 and 9 with 7 already used, 4 and 9 remain.
        for (int id : codeDetails.perpIdPools)
            if (std::find(perpsSetForCodeAlert.begin(), perpsSetForCodeAlert.end(), id) ==
                perpsSetForCodeAlert.end()) {
                pool.push_back(id);
                DebugLog("Perp ID: " + to_string(id));
            }
        DebugLog(pool.empty() ? "No applicable perps selected" : "Applicable perps selected");
    }

    int spawned = 0;
    for (int i = 0; i < perpCount; ++i) {
        DebugLog("ApplicablePerp Count: " + to_string(pool.size()));
        // A pool with fewer distinct perps than the alert asks for ends the wave with those it has.
        if (pool.empty()) {
            engine::Log::Error("Encounter: the perp pool of code alert \"" + codeDetails.offence +
                               "\" ran out after " + to_string(spawned) + " of " + to_string(perpCount) +
                               " perps; the wave is fought with those");
            break;
        }
        // The upper end is left out, so the index stays within the pool. The id is taken from the
        // pool and remembered before its record is looked up, so an id without a record is not
        // drawn again in a later wave.
        const size_t at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        const int id = pool[at];
        pool.erase(pool.begin() + static_cast<long>(at));
        perpsSetForCodeAlert.push_back(id);
        const std::shared_ptr<BasePerp> record = PerpDatabase::FindByID(id);
        if (!record) {
            engine::Log::Error("Encounter: code alert \"" + codeDetails.offence + "\" names perp " +
                               to_string(id) + ", which is not in the perp tables; it is not spawned");
            // The turn is used up: 3 perps asked for and one without a record leaves 2.
            continue;
        }
        const int health = engine::Random::Range(record->minHealth, record->maxHealth);
        const int armour = engine::Random::Range(record->minArmour, record->maxArmour);
        const int courage = engine::Random::Range(record->minCourage, record->maxCourage);
        // A gang type that has been set overrides the type on the perp's own record.
        const PerpType type = chosenGangType != PerpType::NotSet ? chosenGangType : record->perpType;
        const int deck =
            decks.empty()
                ? 0
                : decks[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(decks.size())))];
        DebugLog("PERP DECK: " + to_string(deck));
        const size_t before = manager->generatedPerps.size();
        GeneratePerpsAndCivs(i, type, record->pose1Perp.gender, health, armour, deck, true, courage, false, 0,
                             false, "", id, {}, false);
        if (manager->generatedPerps.size() > before) ++spawned;
        co_await engine::EndOfFrame{};
    }
    for (int j = 0; j < civCount; ++j) {
        // The upper end 2 is left out: 0 gives the generic type and 1 the punk.
        const PerpType type =
            engine::Random::Range(0, 2) == 0 ? PerpType::StandardGeneric : PerpType::StandardPunk;
        const std::shared_ptr<BasePerp> base = PerpDatabase::GetItemByType(type);
        if (!base) {
            engine::Log::Error("Encounter: no perp record of type " + std::string(engine::EnumName(type)) +
                               "; a civilian of the code alert is not spawned");
            continue;
        }
        const int health = engine::Random::Range(base->minHealth, base->maxHealth);
        const int armour = engine::Random::Range(base->minArmour, base->maxArmour);
        DebugLog("PERP TYPE: " + std::string(engine::EnumName(type)));
        DebugLog("PERP GENDER: Male");
        DebugLog("PERP HEALTH: " + to_string(health));
        DebugLog("PERP ARMOUR: " + to_string(armour));
        GeneratePerpsAndCivs(spawned + j, type, Gender::Male, health, armour, -1, false, 50, false, 0, false,
                             "", -1, {}, false);
        co_await engine::EndOfFrame{};
    }
    // Only perps that stand count, or a wave short of its perps could never be won.
    manager->perpCount = spawned;
    manager->civCount = civCount;
    co_await engine::EndOfFrame{};
    while (!EnvironmentManager::Instance()) co_await engine::NextFrame{};
    EnvironmentManager* environment = EnvironmentManager::Instance();
    // Comes after the spawning because it is given the finished list of perps.
    environment->SetUpEnvironment(manager->generatedPerps, environmentId);
    if (LoadingScreenManager* loading = LoadingScreenManager::Instance()) loading->perpsAndCivsLoaded = true;
    ShowObject(endButton, false);
    environment->ToggleNameplate(true);
    SwapSettingsLayout(true);
    if (spawned == 0) {
        engine::Log::Error("Encounter: code alert \"" + codeDetails.offence +
                           "\" has no perp standing in this wave; it is won as it starts");
        CheckForEnd();
    }
}

void Encounter::StartWaveScreenRoutine() {
    // EncounterHasEnded raised this at the end of the wave before; while it stays up Continue
    // would refuse to revive the hero.
    if (EncounterManager* manager = EncounterManager::Instance()) manager->gameEnded = false;
    StopCoroutine(waveScreenRoutine_);
    waveScreenRoutine_ = StartCoroutine(WaveScreen());
    if (onScreenWaveText)
        onScreenWaveText->SetText(engine::Format("Wave {0} / {1}", waveIndex + 1, numberOfWaves));
    ShowObjectOf(onScreenWaveText, true);
    ShowObjectOf(turnCounterText, true);
}

void Encounter::ShowOnScreenWaveAndTurnText() {
    if (onScreenWaveText) onScreenWaveText->SetText("Wave 1 / 1");
    ShowObjectOf(onScreenWaveText, true);
    ShowObjectOf(turnCounterText, true);
}

engine::Routine Encounter::WaveScreen() {
    // The hand is looked up after each wait: the routine spans two seconds of frames.
    const auto handDisabled = [](bool disabled) {
        if (KorvanDeckManager* d = KorvanDeckManager::Instance())
            for (const auto& slot : d->cardPool)
                if (slot) slot->isDisabled = disabled;
    };
    // The hand is blocked for the two seconds of the banner and freed again when the banner goes.
    handDisabled(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayNewWave();
    if (waveText) waveText->SetText(engine::Format("{0} / {1}", waveIndex + 1, numberOfWaves));
    ShowObject(waveScreen, true);
    co_await engine::WaitForSeconds{1.0f};
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    if (decks) {
        decks->SetActiveCards(false);
        ShowObject(decks->korvanCam, false);
    }
    // Cleared before the routine below, which would otherwise give the new perps the old type.
    chosenGangType = PerpType::NotSet;
    // The first wave has been started by SetupCodeAlert, so here it gets the banner alone. Later
    // waves are spawned from the stored details and environment, with 0 civilians.
    if (waveIndex != 0) {
        StopCoroutine(setUpRoutine_);
        setUpRoutine_ =
            StartCoroutine(CodeAlertRoutine(perpsThisWave, currentCodeDetails, waveEnvironmentID, 0));
    }
    if (engine::Preferences::GetInt("Tutorial") == 1) {
        ShowObject(settingsButton, true);
        SwapSettingsLayout(true);
    }
    if (decks) {
        decks->SetActiveCards(true);
        ShowObject(decks->korvanCam, true);
    }
    co_await engine::WaitForSeconds{1.0f};
    ShowObject(waveScreen, false);
    handDisabled(false);
    if (FirstTimePatrol* guide = FirstTimePatrol::ShowsGuide()) guide->DisplayPatrolDescriptionMessage();
    decks = KorvanDeckManager::Instance();
    if (decks && decks->swapHandsCollider) decks->swapHandsCollider->SetEnabled(true);
}

void Encounter::NextWave() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMainMenuGeneralSelect();
    ShowObject(backButton, true);
    // Raised before the share is worked out, as the division counts the waves left from it: in the
    // second of 3 waves 6 perps are split by 3 - 1 = 2, giving 3.
    ++waveIndex;
    NumberOfPerpsThisWave();
    StartWaveScreenRoutine();
    if (AudioManager* audio = AudioManager::Instance()) audio->SwitchToMainAudio();
}

// ---- Defeat, continue and abandon ----------------------------------------------------------------

void Encounter::ContinueEncounter() {
    FyberInitialization* ads = FyberInitialization::Instance();
    // The felling blow goes only when the advert will play: pressed with none ready, the button would
    // take one more of the perps' resolved moves out of the queue each time.
    if (ads && ads->isAdAvailable())
        if (EncounterManager* manager = EncounterManager::Instance()) {
            auto& moves = manager->moves;
            // Searches from the newest move back for one by a perp whose moveCount is 0, and
            // removes that one. A reverse iterator's base() lies one element further on, so
            // std::next(it).base() names the found element; the erase invalidates the iterators,
            // hence the break.
            for (auto it = moves.rbegin(); it != moves.rend(); ++it)
                if ((*it)->originPerp.IsSet() && (*it)->moveCount == 0) {
                    moves.erase(std::next(it).base());
                    break;
                }
        }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopMusic();
        audio->StopLoopAudio();
    }
    if (ads)
        ads->SetupAndPlayAd(AdRequestLocation::Continue, nullptr, nullptr, this, nullptr);
    else
        engine::Log::Error("Encounter: no advert service; the continue cannot be offered");
}

void Encounter::Continue() {
    // An advert that pays after the fight was given up (or won) has nothing left to continue.
    EncounterManager* manager = EncounterManager::Instance();
    // OnBackButtonPressed and EncounterHasEnded both raise gameEnded, so a late advert is turned
    // away after giving up or winning. hasLost turns away a second payment, since the first one
    // lowers it.
    if (!hasLost || !manager || manager->gameEnded) {
        engine::Log::Warning(
            "Encounter: the continue advert ended after the fight was over; nothing continues");
        return;
    }
    Player* player = Player::Instance();
    if (player) {
        player->health = player->MaxHealth();
        player->armour = player->MaxArmour();
        player->SetInterstitialStartTime(GameTimeManager::GetEpochTime());
    }
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    if (hero) {
        // True also clears the effect list, so the hero comes back without the effects that were
        // on him when he fell.
        EndHeroStatusEffects(*hero, true);
        hero->EnableCharacter();
    }
    ShowObject(loseScreen, false);
    ShowObject(tutorialLoseScreen, false);
    manager->isPlaying = true;
    hasLost = false;
    // If the core was waiting on the hero's go, its routine is started again; otherwise the
    // played-card mark is cleared and the move count shows a question mark, as at the start of a
    // fight.
    if (manager->encounterCore && manager->encounterCore->waitingOnKorvansGo) {
        manager->encounterCore->StartCoreRoutine(false);
    } else {
        manager->korvanPlayedCard = false;
        if (hero && hero->nameplate) hero->nameplate->ShowMoveCount("?");
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->ContinueMusic();
    // Uses up the encounter's one continue: the lose screen shows the no-advert button until
    // EncounterBegin makes the offer again.
    if (continueAdAvailabilityScript) continueAdAvailabilityScript->ContinueAdButton(false);
    ServiceEvents::Send(ServiceEvents::Pair::ContinueAdvert);
}

// Gives the encounter up, and also serves ScenarioSelected when a chapter cannot be played. The
// running routines and the core stop first, then the perps are cleared, and the menu comes back
// last. Managers may be missing, so each is tested.
void Encounter::OnBackButtonPressed() {
    // A set-up or cutscene still running would go on spawning and showing into the menu.
    StopCoroutine(setUpRoutine_);
    StopCoroutine(cutsceneRoutine_);
    StopCoroutine(waveScreenRoutine_);
    ShowObject(waveScreen, false);
    ShowObject(settingsButton, false);
    SwapSettingsLayout(false);
    if (Player* player = Player::Instance()) {
        player->health = player->MaxHealth();
        player->armour = player->MaxArmour();
    }
    if (KorvanTrait* trait = KorvanTrait::Instance()) trait->ResetTraitBar();
    // Keeps CheckForEnd from taking the cleared field for a win; the next spawn lowers it.
    hasLost = true;
    ShowObject(backButton, false);
    ShowObject(loseScreen, false);
    ShowObject(tutorialLoseScreen, false);
    EncounterManager* manager = EncounterManager::Instance();
    if (manager) {
        manager->gameEnded = true;
        manager->isPlaying = false;
        // Stopped before CleanUpEncounter empties the queue of moves and destroys perps the core
        // may be working on.
        if (manager->encounterCore) manager->encounterCore->StopCoreRoutine();
    }
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    if (hero) EndHeroStatusEffects(*hero, true);
    if (PerpHUDHandler* hud = PerpHUDHandler::Instance()) hud->TurnOffHUD();
    CleanUpEncounter(false);
    if (hero) hero->ToggleNameplate(false);
    ResetFirstPersonPose();
    if (ModelManager* models = ModelManager::Instance()) models->ResetToOrigin();
    ShowObject(endButton, false);
    CardCollidersEnabled(true);
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) decks->HideInterrogationCards(false);
    waveMode = false;
    if (scenarioChapterNarrationName) scenarioChapterNarrationName->SetText("");
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopCarPassAmbience();
        audio->StopShipPassAmbience();
        audio->StopEnvironmentAmbience();
        audio->PlayMainMenuMusic();
    }
    ShowObjectOf(onScreenWaveText, false);
    ShowObjectOf(turnCounterText, false);
    if (ResultHandler* results = ResultHandler::Instance()) results->hasWatchedAdvert = false;
    ReturnToMenu(isPlayingScenario);
}

// Clears the field for the next fight or the menu. Perps recorded in an outcome list are hidden
// and the rest destroyed, before the list of handles is emptied. With wasContinued false, as in
// the calls of this class, the card damage and the manager's leftovers are reset as well.
void Encounter::CleanUpEncounter(bool wasContinued) {
    EncounterManager* manager = EncounterManager::Instance();
    if (manager) {
        // Perps already taken in stay, hidden, for the results at the chapter's end; the results
        // hand-over destroys them with the outcome lists.
        for (const auto& ref : manager->generatedPerps) {
            PerpManager* perp = ref.TryGet();
            if (!perp) continue;
            if (Booked(*manager, perp))
                perp->gameObject()->SetActive(false);
            else
                engine::Destroy(perp->gameObject());
        }
        manager->generatedPerps.clear();
        // Queued moves refer to perps that have just been cleared, so they are dropped with them.
        manager->moves.clear();
    }
    if (PerpGenerator* generator = PerpGenerator::Instance()) generator->index = 0;
    if (EnvironmentManager* environment = EnvironmentManager::Instance()) environment->CleanUpEnvironment();
    if (EnvironmentSmokeController* smoke = EnvironmentSmokeController::Instance())
        smoke->TurnOffSmokeInstantlyOnCleanUp();
    if (!wasContinued) {
        if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) decks->ResetCardDamage();
        if (manager) manager->CleanUpLeftOvers();
    }
    if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance()) hero->TurnOffAllEquipment();
}

// Opens the room and notes the screen it was opened from; without the manager it logs the error
// and changes nothing.
void Encounter::StartInterrogation(engine::GameObject* previousUI) {
    DebugLog("Start Interrogation");
    InterrogationManager* machine = InterrogationManager::Instance();
    if (!machine) {
        engine::Log::Error("Encounter: no InterrogationManager; the interrogation room cannot open");
        return;
    }
    ShowObject(machine->interrogationUI, true);
    machine->previousUI = engine::Ref<engine::GameObject>(previousUI);
}

void Encounter::WinButton() {
    // Sets the count alone; the fight ends at the next CheckForEnd, which waits for a count of 0.
    if (EncounterManager* manager = EncounterManager::Instance()) manager->perpCount = 0;
}

// Each cancel runs only when its flag is up, so an effect the hero does not have is left alone.
// clearEffects also empties the nameplate's list: giving up and continuing pass true, EndEncounter
// passes false.
void Encounter::EndHeroStatusEffects(PlayerCharacterManager& hero, bool clearEffects) {
    if (hero.isDazed) hero.CancelDaze();
    if (hero.isFrozen) hero.CancelFreeze();
    if (hero.isBlind) hero.CancelBlind();
    if (hero.isCardStolen) hero.CancelThief();
    if (hero.isConfused) hero.ResetConfusion();
    if (clearEffects && hero.nameplate) hero.nameplate->ClearEffectedList();
}

// ---- Helpers ------------------------------------------------------------------------------------

const Chapters* Encounter::CurrentChapter() const {
    // The pointer leads into the selected record and is good only as long as that record and its
    // list stay; SetUpScenario copies the fight for that reason. Null comes back without a record
    // and after the last fight, when the index equals the number of fights.
    if (!scenarioSelected) return nullptr;
    const auto& chapters = scenarioSelected->scenario.chapters;
    if (scenarioStageIndex < 0 || scenarioStageIndex >= static_cast<int>(chapters.size())) return nullptr;
    return &chapters[static_cast<size_t>(scenarioStageIndex)];
}

const Stage* Encounter::CurrentStage() const {
    // Stages run one further than fights: with 3 fights and 4 stages, index 3 has a stage but no
    // fight.
    if (!scenarioSelected) return nullptr;
    const auto& stages = scenarioSelected->stages;
    if (scenarioStageIndex < 0 || scenarioStageIndex >= static_cast<int>(stages.size())) return nullptr;
    return &stages[static_cast<size_t>(scenarioStageIndex)];
}

int Encounter::PageCount() const {
    const Stage* stage = CurrentStage();
    return stage ? static_cast<int>(stage->cutscene.size()) : 0;
}

const Cutscene* Encounter::CurrentPage() const {
    // The result is null once the index has reached the page count, so the page builders place
    // nothing after the last page.
    const Stage* stage = CurrentStage();
    if (!stage || chapterCutsceneIndex < 0 ||
        chapterCutsceneIndex >= static_cast<int>(stage->cutscene.size()))
        return nullptr;
    return &stage->cutscene[static_cast<size_t>(chapterCutsceneIndex)];
}

EncounterRewards* Encounter::PlayedRewards() const {
    // Easy is tested first, then Medium, then Hard; null means that no record or no difficulty is
    // set. The pointer leads into the shared record, so whatever is written through it changes the
    // record itself.
    if (!scenarioSelected) return nullptr;
    if (playingOnEasy) return &scenarioSelected->encounterRewards;
    if (playingOnMedium) return &scenarioSelected->mediumEncounterRewards;
    if (playingOnHard) return &scenarioSelected->hardEncounterRewards;
    return nullptr;
}

std::string Encounter::DifficultyName() const {
    // Tested in the same order as PlayedRewards, so with a difficulty set the reported name and
    // the rewards belong together.
    return playingOnEasy ? "Easy" : playingOnMedium ? "Medium" : playingOnHard ? "Hard" : "NotSet";
}

void Encounter::ResetFirstPersonPose() {
    if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance())
        if (ModelAnimationController* model = hero->fpsKorvanAnimController.TryGet())
            model->ResetKorvanPose();
}

// True swaps in the in-game buttons and hides the data and support part; false does the reverse,
// so the two are not shown together.
void Encounter::SwapSettingsLayout(bool fight) {
    if (Settings* settings = Settings::Instance()) {
        ShowObject(settings->dataAndSupportObj, !fight);
        ShowObject(settings->inGameButtonsObj, fight);
    }
}

void Encounter::CardCollidersEnabled(bool enabled) {
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance())
        for (const auto& slot : decks->cardPool)
            if (slot && slot->cardCollider) slot->cardCollider->SetEnabled(enabled);
}

// Asks for the fight scene's unload, puts the hand and its camera away and then opens the menu on
// the story or the patrol screen. Without a menu it stops after the hand.
void Encounter::ReturnToMenu(bool storyScreen) {
    UnloadEncounterScene();
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) {
        decks->SetActiveCards(false);
        ShowObject(decks->korvanCam, false);
    }
    MainMenuCanvas* menu = MainMenuCanvas::Instance();
    if (!menu) return;
    menu->ShowMainMenuCanvas();
    menu->ShowTarvos();
    if (storyScreen)
        menu->ShowStory(false, false);
    else
        menu->ShowPatrol(false);
}

}  // namespace game
