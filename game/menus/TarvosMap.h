#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/MonoSingleton.h"
#include "game/encounter/BaseCode.h"
#include "game/encounter/BaseEncounter.h"
#include "game/encounter/BonusRewards.h"
#include "game/menus/KorvanLoadingStrings.h"
#include "game/menus/StoryChapterLinks.h"

namespace game {

class ChapterStarInfo;
class CodeAlertSetup;

// The city map: the story list, grouped from the story-mission records into stories with their
// chapters for the chosen difficulty, and the start of a chapter. The list is rebuilt, never patched:
// each build destroys the entries of the one before. Its patrol board holds the code alerts on offer,
// each a button that lives for a limited time and is replaced when it is taken or runs out.
class TarvosMap : public MonoSingleton<TarvosMap> {
public:
    // Each list entry and header is followed by this much room in the list's layout; the scroll offset
    // that brings the first open chapter into view counts it per entry.
    static constexpr int kEntrySpacing = 64;
    // The tutorial's first fight, started on Easy by the first start.
    static constexpr int kTutorialFirstChapter = 45;

    engine::Ref<engine::GameObject> scenarioInfo;
    engine::Ref<engine::GameObject> storyScrollView;
    engine::Ref<engine::Transform> storyScrollViewContent;  // its local position is the scroll offset
    engine::Ref<engine::Text> storyNameText;
    std::vector<engine::Ref<engine::GameObject>> storyDifficulty;  // one badge per difficulty
    engine::Ref<engine::GameObject> chapterScrollView;
    engine::Ref<engine::Transform> chapterScrollViewContent;
    engine::Ref<engine::GameObject> storyButtonPrefab;    // carries a StoryButton and a rectangle
    engine::Ref<engine::GameObject> chapterButtonPrefab;  // carries a ChapterButton, an image, a rectangle
    engine::Ref<engine::GameObject> starInfoButtonObject;
    engine::Ref<ChapterStarInfo> chapterStarInfo;
    engine::Ref<engine::GameObject> orsinaxScrollView;
    int storyDiffIndex = 0;      // difficulty of the separate chapter list last opened
    int scenarioDifficulty = 0;  // the story list's tab: 0 Easy, 1 Medium, 2 Hard
    engine::Color easyChapterColour;
    engine::Color mediumChapterColour;
    engine::Color hardChapterColour;
    KorvanLoadingStrings loadingStrings;

    // What the last build made.
    std::vector<StoryChapterLinks> storyChapterLinkList;
    std::vector<std::shared_ptr<BaseEncounter>> scenarios;  // story chapters by display order
    std::vector<std::shared_ptr<BaseEncounter>> orsinax;
    std::vector<engine::Ref<engine::GameObject>> storyObjects;
    std::vector<engine::Ref<engine::GameObject>> chapterObjects;
    std::shared_ptr<BaseEncounter> selectedScenario;
    int storyCountBeforeUnlocked = 0;
    int chapterCountBeforeUnlocked = 0;
    bool foundUnlocked = false;
    float chapterHeight = 0;
    float storyHeight = 0;

    // The patrol board.
    engine::Ref<engine::GameObject> codeAlertButtonPrefab;  // carries a CodeAlertSetup and a CodeAlertTimer
    int maxNumberOfCodeAlerts = 4;
    engine::Ref<engine::Transform> codeAlertsTransform;
    std::vector<engine::Vector2> codeAlertSpawnPoints;  // by rank, least time left first
    engine::Ref<engine::GameObject> codeAlertRefreshConfirmation;
    engine::Ref<engine::GameObject> codeAlertRefreshFailed;
    engine::Ref<engine::GameObject> finishTutorialObj;
    float bonusRewardChance = 15;
    int minBonusCredits = 5, maxBonusCredits = 20;  // bonus ranges include both ends
    int minBonusInterrogationCards = 1, maxBonusInterrogationCards = 2;
    int minBonusMediPack = 1, maxBonusMediPack = 1;
    int minBonusArmourPack = 1, maxBonusArmourPack = 1;
    int minBonusGrenades = 1, maxBonusGrenades = 1;
    std::vector<engine::Ref<engine::GameObject>> codeAlerts;  // the live buttons, by time left

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("scenarioInfo", scenarioInfo);
        v("storyScrollView", storyScrollView);
        v("storyScrollViewContent", storyScrollViewContent);
        v("storyNameText", storyNameText);
        v("storyDifficulty", storyDifficulty);
        v("chapterScrollView", chapterScrollView);
        v("chapterScrollViewContent", chapterScrollViewContent);
        v("storyButtonPrefab", storyButtonPrefab);
        v("chapterButtonPrefab", chapterButtonPrefab);
        v("starInfoButtonObject", starInfoButtonObject);
        v("chapterStarInfo", chapterStarInfo);
        v("orsinaxScrollView", orsinaxScrollView);
        v("storyDiffIndex", storyDiffIndex);
        v("scenarioDifficulty", scenarioDifficulty);
        v("easyChapterColour", easyChapterColour);
        v("mediumChapterColour", mediumChapterColour);
        v("hardChapterColour", hardChapterColour);
        v("loadingStrings", loadingStrings);
        v("codeAlertButtonPrefab", codeAlertButtonPrefab);
        v("maxNumberOfCodeAlerts", maxNumberOfCodeAlerts);
        v("codeAlertsTransform", codeAlertsTransform);
        v("codeAlertSpawnPoints", codeAlertSpawnPoints);
        v("codeAlertRefreshConfirmation", codeAlertRefreshConfirmation);
        v("codeAlertRefreshFailed", codeAlertRefreshFailed);
        v("finishTutorialObj", finishTutorialObj);
        v("bonusRewardChance", bonusRewardChance);
        v("minBonusCredits", minBonusCredits);
        v("maxBonusCredits", maxBonusCredits);
        v("minBonusInterrogationCards", minBonusInterrogationCards);
        v("maxBonusInterrogationCards", maxBonusInterrogationCards);
        v("minBonusMediPack", minBonusMediPack);
        v("maxBonusMediPack", maxBonusMediPack);
        v("minBonusArmourPack", minBonusArmourPack);
        v("maxBonusArmourPack", maxBonusArmourPack);
        v("minBonusGrenades", minBonusGrenades);
        v("maxBonusGrenades", maxBonusGrenades);
    }

    // Groups the story-mission records into stories and rebuilds the list for scenarioDifficulty.
    void SetupScenarios();
    // The story screen's difficulty tabs; the same difficulty again does nothing.
    void ChangeDifficulty(int difficultyChange);
    // Hides the story list, the chapter list and the information and star-goal panels.
    void ResetStoryObjects();
    // Shows the story list over the chapter list and the star-goal panel.
    void OpenStoryMenu();

    // A chapter's play button.
    void OpenScenario(std::shared_ptr<BaseEncounter> scenario, int difficulty);
    // Starts selectedScenario on a difficulty (-1 keeps the encounter's).
    void StartScenario(int difficulty);
    // The tutorial's first chapter on Easy, without the chapter button's sound and marks.
    void StartTutorialScenario();
    void CloseScenarioInfo();

    // Fills and shows the star-goal panel of a chapter on a difficulty.
    void OpenStarInfo(std::shared_ptr<BaseEncounter> encounter, int difficulty);
    // "ArrestBoss" reads "Arrest Boss"; with preserveAcronyms "ABCDef" reads "ABC Def".
    static std::string AddSpacesToSentence(const std::string& text, bool preserveAcronyms);

    void OnEnable() override;
    void OnDisable() override;

    // ---- The patrol board --------------------------------------------------------------------------
    // The board is filled once, at the map's first activation.
    void Start() override;
    void StartCodeAlert(int perpCount, CodeDetails codeDetails, int environmentId, int civCount,
                        int difficultyLevel, std::shared_ptr<BonusRewards> bonusReward);
    // state 1: taken; -1: run out; 2: closed (the back sound).
    void RecreateCodeAlertButton(engine::GameObject* codeAlert, int state);
    // The re-roll button; the confirmation's yes button takes an Eagle and rolls the whole board.
    void RefreshCodeAlerts();
    void RefreshCodeAlertsConfirmation();
    const std::vector<engine::Ref<engine::GameObject>>& GetCodeAlerts() const { return codeAlerts; }
    void PlayGeneralBackSfx();
    // Whether a variant can be offered; false with a log line naming what it lacks.
    static bool CanBeOffered(const CodeDetails& details);

private:
    void GroupScenarios();
    void AddLockedLinkFor(int unlockEncounterID, const BaseEncounter& from, bool onlyForAnotherStory);
    void CreateScenarioButtons(int difficulty);
    void CreateEasyStoryList(int index) { CreateStoryList(index, 0); }
    void CreateMediumStoryList(int index) { CreateStoryList(index, 1); }
    void CreateHardStoryList(int index) { CreateStoryList(index, 2); }
    void CreateStoryList(int index, int difficulty);
    void CreateStoryHeader(const StoryChapterLinks& link);
    void OpenScenarioChapters(int index, int difficulty);
    engine::GameObject* CreateChapterEntry(engine::Transform* parent, const StoryChapterLinks& link,
                                           const std::shared_ptr<BaseEncounter>& chapter, int difficulty);
    // Adds one random alert button to the board, unless no variant is open.
    void CreateCodeAlertButton();
    std::vector<CodeDetails> EligibleCodeAlerts() const;
    std::shared_ptr<BonusRewards> RollBonus() const;
    void WireButtons(CodeAlertSetup& setup, engine::GameObject& button, int perpCount,
                     const CodeDetails& details, int environmentId,
                     const std::shared_ptr<BonusRewards>& bonus);
    void PlaceCodeAlerts();
};

}  // namespace game
