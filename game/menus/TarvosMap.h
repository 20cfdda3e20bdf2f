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
#include "game/encounter/BaseEncounter.h"
#include "game/menus/KorvanLoadingStrings.h"
#include "game/menus/StoryChapterLinks.h"

namespace game {

class ChapterStarInfo;

// The city map: the story list, grouped from the story-mission records into stories with their
// chapters for the chosen difficulty, and the start of a chapter. The list is rebuilt, never patched:
// each build destroys the entries of the one before.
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
};

}  // namespace game
