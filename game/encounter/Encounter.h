#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/PerpEnums.h"
#include "game/encounter/BaseCode.h"
#include "game/encounter/BaseEncounter.h"
#include "game/encounter/BonusRewards.h"
#include "game/presentation/KorvanPoses.h"

namespace game {

class ContinueAdAvailability;
class PlayerCharacterManager;

// Unloads the scene "Encounter", also while it is still loading.
void UnloadEncounterScene();

// One encounter's life around the fight: a story chapter's set-up, its cutscenes, the move from fight
// to fight, the end with its hand-over to the results, and the way out after a defeat. It lives outside
// the scene "Encounter", so it exists before that scene loads and after it goes. Reached through
// `instance` (and EncounterManager.encounter, the same component).
class Encounter : public engine::Behaviour {
public:
    static engine::Ref<Encounter> instance;

    engine::Ref<engine::GameObject> backButton;  // the fight's abandon button
    engine::Ref<engine::GameObject> endButton;   // shown after a won fight
    bool isPlayingScenario = false;              // a story chapter rather than a code alert
    bool hasLost = false;  // the hero fell or the player gave up; the win test ignores the fight
    engine::Ref<engine::GameObject> settingsButton;
    std::shared_ptr<BaseEncounter> scenarioSelected;    // the table's own record
    int scenarioStageIndex = 0;                         // the fight in scenario.chapters and its stage
    int chapterCutsceneIndex = 0;                       // the page of the stage's cutscene
    engine::Ref<engine::GameObject> scenarioChapterUI;  // the cutscene panel
    engine::Ref<engine::GameObject> cutsceneBackButton;
    engine::Ref<engine::GameObject> loseScreen;
    engine::Ref<engine::GameObject> tutorialLoseScreen;
    engine::Ref<ContinueAdAvailability> continueAdAvailabilityScript;
    // Narration labels of the cutscene panel; each label sits in a panel object of its own.
    std::vector<engine::Ref<engine::Text>> scenarioChapterNarrationTopLeft;
    std::vector<engine::Ref<engine::Text>> scenarioChapterNarrationTopRight;
    engine::Ref<engine::Text> scenarioChapterNarrationMiddle;
    engine::Ref<engine::Text> scenarioChapterNarrationName;
    engine::Ref<engine::Transform> cutsceneCamera;
    // A code alert's waves.
    bool waveMode = false;
    int numberOfWaves = 0;
    int waveIndex = 0;
    int perpsRemaining = 0;
    int perpsThisWave = 0;
    engine::Ref<engine::GameObject> waveScreen;
    engine::Ref<engine::Text> waveText;
    engine::Ref<engine::Text> onScreenWaveText;  // "Chapter 1 / 2" or "Wave 1 / 1"
    engine::Ref<engine::Text> turnCounterText;
    bool inInterrogation = false;
    // The code alert's outro.
    engine::Ref<engine::GameObject> codeAlertOutroContinueButton;
    engine::Vector3 outroPosition;
    engine::Vector3 outroRotation;
    KorvanPoses outroPose = KorvanPoses::None;
    std::vector<int> perpsSetForCodeAlert;  // perp record ids the running code alert has used
    // The played difficulty of a story chapter; the city map sets exactly one.
    bool playingOnEasy = false;
    bool playingOnMedium = false;
    bool playingOnHard = false;
    int codeAlertDifficulty = 0;  // skulls
    std::shared_ptr<BonusRewards> currentBonusRewards;
    CodeDetails currentCodeDetails;
    engine::Ref<engine::GameObject> mutantKilledObj;
    // Which pieces of the cutscene page on show are built.
    bool hasGeneratedEnvironments = false;
    bool hasGeneratedCharacters = false;
    bool hasGeneratedNarrative = false;
    bool hasGeneratedSpeech = false;
    bool hasPositionedCamera = false;
    std::vector<engine::Ref<engine::GameObject>> speechBubbles;  // the page's
    bool wasScenario = false;                                    // the last set-up was a story chapter
    PerpType chosenGangType = PerpType::NotSet;
    int waveEnvironmentID = 0;                       // the alert's backdrop, for every wave
    engine::Ref<engine::GameObject> otherCharacter;  // the page's free-standing character

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("backButton", backButton);
        v("endButton", endButton);
        v("settingsButton", settingsButton);
        v("scenarioChapterUI", scenarioChapterUI);
        v("cutsceneBackButton", cutsceneBackButton);
        v("loseScreen", loseScreen);
        v("tutorialLoseScreen", tutorialLoseScreen);
        v("continueAdAvailabilityScript", continueAdAvailabilityScript);
        v("scenarioChapterNarrationTopLeft", scenarioChapterNarrationTopLeft);
        v("scenarioChapterNarrationTopRight", scenarioChapterNarrationTopRight);
        v("scenarioChapterNarrationMiddle", scenarioChapterNarrationMiddle);
        v("scenarioChapterNarrationName", scenarioChapterNarrationName);
        v("cutsceneCamera", cutsceneCamera);
        v("waveScreen", waveScreen);
        v("waveText", waveText);
        v("onScreenWaveText", onScreenWaveText);
        v("turnCounterText", turnCounterText);
        v("codeAlertOutroContinueButton", codeAlertOutroContinueButton);
        v("outroPosition", outroPosition);
        v("outroRotation", outroRotation);
        v("outroPose", outroPose);
        v("mutantKilledObj", mutantKilledObj);
    }

    void Awake() override;
    void OnDestroy() override;

    // ---- Set-up of a story chapter -------------------------------------------------------------
    // One continue by advert is offered for the encounter about to start.
    void EncounterBegin();
    // The city map has set isPlayingScenario, the difficulty flags and the loading screen.
    void ScenarioSelected(std::shared_ptr<BaseEncounter> scenario);
    // Spawns the current stage's perps, then its civilians, one per frame. fromFresh: the chapter's start.
    engine::Routine SetUpScenario(bool fromFresh);
    void GeneratePerpsAndCivs(int index, PerpType perpType, Gender perpGender, int perpHealthCount,
                              int perpArmourCount, int deckIdToUse, bool isPerp, int maxCourage,
                              bool hasAbilityToDisarm, int perpDeckLevel, bool isBoss, std::string perpName,
                              int perpCustomizedId, const std::vector<CustomWeapon>& customWeapon,
                              bool hasClueCard);
    // After the arrival and after every won fight.
    void OnContinueButtonPressed();

    // ---- Cutscenes -----------------------------------------------------------------------------
    engine::Routine CutsceneRoutine();
    void UpdateCutsceneIndex(bool increment);
    void SkipCutscene();
    void IncrementStageIndex() { ++scenarioStageIndex; }
    void GenerateEnvironments();
    void GenerateCharacters();
    void GenerateNarrative();
    // encounter: the bubbles of a fight perp (made at its spawn) rather than of the page.
    void GenerateSpeechBubbles(bool encounter);
    void PositionCamera();
    void GenerateCutsceneCharacter(PerpType characterType, Gender characterGender, WeaponName weaponType,
                                   engine::Vector3 characterPosition, engine::Vector3 characterRotation,
                                   int customPerpId, PerpPose perpPose,
                                   const std::vector<CustomWeapon>& customWeapon);
    void GenerateOtherCutsceneCharacter(const engine::GameObject* characterTemplate,
                                        engine::Vector3 position);

    // ---- The end -------------------------------------------------------------------------------
    // The win test, after a perp leaves the fight and after every hero presentation.
    void CheckForEnd();
    void EncounterHasEnded();
    // Closes a won encounter and hands over to the results (story) or the outro (code alert).
    void EndEncounter();
    // After a story's final chapter: the next story opens, and the next difficulty of this one.
    void UnlockNextStory();
    void CodeAlertOutro();
    std::string GetOutroText() const;
    void CodeAlertOutroContinue();

    // ---- Code alerts ---------------------------------------------------------------------------
    // Starts a code alert the city map has rolled: the hero restored, the wave plan, wave 0's spawning.
    void SetupCodeAlert(int perpCount, CodeDetails codeDetails, int environmentId, int civCount,
                        int difficultyLevel, std::shared_ptr<BonusRewards> bonusRewards);
    // Spawns one wave of perpCount perps from the alert's pools, one per frame.
    engine::Routine CodeAlertRoutine(int perpCount, CodeDetails codeDetails, int environmentId, int civCount);
    // The wave-size rule for waveIndex: sets perpsThisWave and takes it off perpsRemaining.
    void NumberOfPerpsThisWave();
    // The arrival of a code alert in waves.
    void StartWaveScreenRoutine();
    // The wave banner; from the second wave on it spawns the wave.
    engine::Routine WaveScreen();
    // The arrival of a code alert without waves.
    void ShowOnScreenWaveAndTurnText();

    // ---- Defeat, continue and abandon ----------------------------------------------------------
    // The lose screen's watch-advert button.
    void ContinueEncounter();
    // The continue advert was watched to the end: the hero is restored and the fight resumes.
    void Continue();
    // The fight's back button, the lose screen's give-up, and a continue advert that did not pay.
    void OnBackButtonPressed();
    void CleanUpEncounter(bool wasContinued);
    // Debug: the next win test ends the fight as won.
    // The interrogation room: its panel shown over previousUI, which it shows again when left.
    void StartInterrogation(engine::GameObject* previousUI);
    void WinButton();

    // Ends every status effect the hero carries, in the order daze, freeze, blind, stolen card,
    // confusion; clearEffects also empties the hero plate's running effects.
    static void EndHeroStatusEffects(PlayerCharacterManager& hero, bool clearEffects);

private:
    // The fight of the current stage; null past the last one.
    const Chapters* CurrentChapter() const;
    // The stage of the current fight (or the closing stage); null when the chapter has none there.
    const Stage* CurrentStage() const;
    const Cutscene* CurrentPage() const;
    int PageCount() const;
    // The rewards record of the played difficulty, Easy first; null without a difficulty.
    EncounterRewards* PlayedRewards() const;
    std::string DifficultyName() const;
    // The chapter with that id, when there is one, opens on the difficulty being played.
    void OpenOnThePlayedDifficulty(int chapterId);
    void ClearPageObjects();
    void SwapSettingsLayout(bool fight);
    // The first-person model back to its idle pose with nothing in hand.
    static void ResetFirstPersonPose();
    void CardCollidersEnabled(bool enabled);
    // Unloads "Encounter" and hands the screen back to the menu's story or patrol screen.
    void ReturnToMenu(bool storyScreen);
    void GiveSpeechBubbles(engine::GameObject& owner, const std::vector<Speech>& speech, bool local,
                           std::vector<engine::Ref<engine::GameObject>>* keep);
    // The next wave of a code alert, after its won wave's end button.
    void NextWave();
    engine::Coroutine setUpRoutine_;  // a chapter's set-up or a wave's spawning
    engine::Coroutine cutsceneRoutine_;
    engine::Coroutine waveScreenRoutine_;
};

}  // namespace game
