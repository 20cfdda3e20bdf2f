/*
 * Drives the chapter map through a fake menu and reads back what it lists and what it starts. A
 * test puts chapters into the world's encounter table, opens the stories and compares the rows as
 * text from top to bottom; if the table changes afterwards, the map has to be set up again before
 * the rows follow. The last tests go the other way: they start a chapter and check what reached
 * the global Encounter, the menu canvas and the loading screen. That instance is shared state, so
 * each test case builds its own MenuWorld.
 */
#include "game/menus/TarvosMap.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "game/core/LoadingScreenManager.h"
#include "game/encounter/Encounter.h"
#include "tests/game/menus/MenuTestWorld.h"

using namespace engine;
using namespace game;
using menutest::Chapter;
using menutest::MenuWorld;

namespace {

using Rows = std::vector<std::string>;

// Arguments of Chapter in these tables: id, display order, story, open on Easy, then optionally
// whether it is the final chapter and the id of the chapter it opens. In the second case the
// chapter with id 5 has order 0, so it is met while story A is still closed and gets no row,
// whereas chapter 2 comes after the open one and is listed as locked.
TEST(TarvosMap, GroupsChaptersIntoStoriesByDisplayOrder) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<BaseEncounter>> chapters;
        Rows rows;  // top to bottom: the last story first, each header below its chapters
    };
    // Changes the shared chapter in place and returns the same pointer, so that a completed
    // chapter can be written inline in the table.
    auto completed = [](std::shared_ptr<BaseEncounter> c) {
        c->scenario.hasCompleted = true;
        return c;
    };
    const std::vector<Case> cases = {
        {"nothing open on Easy", {Chapter(1, 1, "A", false), Chapter(2, 2, "B", false)}, {}},
        {"a closed chapter in an open story is listed; one met before its story is not",
         {Chapter(5, 0, "A", false), Chapter(1, 1, "A", true), Chapter(2, 2, "A", false),
          Chapter(3, 3, "B", false)},
         {"chapter Chapter 2 locked", "chapter Chapter 1 open", "story A open"}},
        {"a final chapter names the next story, completed or not",
         {Chapter(1, 1, "A", true), Chapter(2, 2, "A", false, true, 3), Chapter(3, 3, "B", false),
          Chapter(4, 4, "B", false), Chapter(6, 5, "C", false)},
         {"story B locked", "chapter Chapter 2 locked", "chapter Chapter 1 open", "story A open"}},
        {"a story of one chapter names the next only once it is completed",
         {Chapter(1, 1, "A", true, true, 3), Chapter(3, 3, "B", false)},
         {"chapter Chapter 1 open", "story A open"}},
        {"completed, it adds the next story first",
         {completed(Chapter(1, 1, "A", true, true, 3)), Chapter(3, 3, "B", false)},
         {"chapter Chapter 1 open", "story A open", "story B locked"}},
        {"a later story open on its own is listed in its order",
         {Chapter(1, 1, "A", true), Chapter(3, 3, "B", true), Chapter(4, 4, "B", false)},
         {"chapter Chapter 4 locked", "chapter Chapter 3 open", "story B open", "chapter Chapter 1 open",
          "story A open"}},
    };
    for (const Case& c : cases) {
        MenuWorld w;
        // The table has to be filled before OpenStories, which builds the rows from it.
        w.encounters->encounters = c.chapters;
        // A chapter row reads open when this flag is set, while the story header goes by the
        // unlock flag. Without this line the open chapters would read locked under an open header,
        // as they do in the missing-chapter test below.
        for (auto& chapter : c.chapters)
            chapter->scenario.hasPurchasedStoryEasy = chapter->isStoryUnlockedEasy;
        w.OpenStories();
        EXPECT_EQ(w.Rows(), c.rows) << c.name;
    }
}

TEST(TarvosMap, ScrollsTheFirstOpenChapterIntoView) {
    MenuWorld w;
    // Built from the last story: B's header, then A's chapters 4, 3, 2 (closed) before the open 1.
    w.encounters->encounters = {Chapter(1, 1, "A", true), Chapter(2, 2, "A", false),
                                Chapter(3, 3, "A", false), Chapter(4, 4, "A", false, true, 5),
                                Chapter(5, 5, "B", false)};
    TarvosMap* map = w.OpenStories();
    EXPECT_EQ(map->storyCountBeforeUnlocked, 1);
    EXPECT_EQ(map->chapterCountBeforeUnlocked, 3);
    // With heights of zero the expected offset would shrink to 256 whatever the number of rows,
    // and a wrong count could pass unseen.
    ASSERT_GT(map->storyHeight, 0);
    ASSERT_GT(map->chapterHeight, 0);
    // One header and three chapters stand before the open one, yet the offset takes two chapter
    // heights, one fewer than the count. The 64 is added four times, as often as there are entries
    // before it.
    const float expected = map->storyHeight + 2 * map->chapterHeight + 64 * 4;
    EXPECT_FLOAT_EQ(map->storyScrollViewContent->localPosition.y, expected);

    // With nothing to list the list rests at the top.
    w.encounters->encounters = {Chapter(1, 1, "A", false)};
    // The table was replaced while the map was open, so the layout is asked for directly. The old
    // offset must not survive when no row is left.
    map->SetupScenarios();
    EXPECT_FLOAT_EQ(map->storyScrollViewContent->localPosition.y, 0);
    EXPECT_TRUE(w.Rows().empty());
}

TEST(TarvosMap, HarderTabsLayOutOnlyTheStoriesOpenOnThem) {
    MenuWorld w;
    auto a1 = Chapter(1, 1, "A", true);
    auto a2 = Chapter(2, 2, "A", false);
    a1->difficulty.medium = true;  // the story's first chapter holds what is open
    a2->difficulty.medium = true;
    // Medium needs more than one flag: the chapter offers the difficulty, the story is unlocked on
    // it and it has been bought. All of this sits on a1; a2 offers Medium but stays locked. The
    // achieved reward is what puts the star on a1's row.
    a1->scenario.hasPurchasedStoryEasy = true;
    a1->isStoryUnlockedMedium = true;
    a1->scenario.hasPurchasedStoryMedium = true;
    a1->mediumEncounterRewards.firstRewardAchieved = true;
    w.encounters->encounters = {a1, a2, Chapter(3, 3, "B", true)};
    TarvosMap* map = w.OpenStories(1);
    EXPECT_EQ(w.Rows(),
              (Rows{"story B open", "chapter Chapter 2 locked", "chapter Chapter 1 open *", "story A open"}));
    EXPECT_EQ(w.Entry(1)->GetComponent<Image>()->color, map->mediumChapterColour);
    // Only the header of a story with Medium offers it.
    auto* headerA = map->storyObjects.back()->GetComponent<StoryButton>();
    auto* headerB = map->storyObjects.front()->GetComponent<StoryButton>();
    EXPECT_TRUE(headerA->mediumButton->gameObject()->activeSelf());
    EXPECT_FALSE(headerB->mediumButton->gameObject()->activeSelf());

    // The same tab again keeps the entries; another one rebuilds them.
    ChapterButton* before = w.Entry(1);
    map->ChangeDifficulty(1);
    // Comparing the pointers shows that the entry was kept; equal texts would also pass after a
    // rebuild.
    EXPECT_EQ(w.Entry(1), before);
    map->ChangeDifficulty(2);
    // The rows are read after a frame has run, by which time the Medium entries are gone. No
    // chapter here offers Hard, so the two headers remain alone.
    w.engine->RunFrame();
    EXPECT_EQ(w.Rows(), (Rows{"story B open", "story A open"}));
}

TEST(TarvosMap, AFinalChapterNamingAMissingChapterListsItsStoryAlone) {
    MenuWorld w;
    LogCapture log;
    w.encounters->encounters = {Chapter(1, 1, "A", true), Chapter(2, 2, "A", false, true, 99)};
    w.OpenStories();
    EXPECT_EQ(w.Rows(), (Rows{"chapter Chapter 2 locked", "chapter Chapter 1 locked", "story A open"}));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "chapter 2 opens chapter 99, which is not in the encounter table"));
}

TEST(TarvosMap, TheChapterListOpenWhenTheMapWasLeftIsReopenedOnReturn) {
    MenuWorld w;
    w.encounters->encounters = {Chapter(1, 1, "A", true), Chapter(2, 2, "A", false)};
    TarvosMap* map = w.OpenStories();
    map->storyNameText->SetText("A");
    map->storyDiffIndex = 0;
    map->chapterScrollView->SetActive(true);
    w.menu->tarvos->SetActive(false);  // the map hides its lists as it goes
    EXPECT_FALSE(map->chapterScrollView->activeSelf());
    // The map has just hidden the list, so it is switched on again while the map is off. This
    // stands for a list left open; otherwise the return would find nothing to reopen. Name "A" and
    // difficulty 0 tell the map which chapters to fill in.
    map->chapterScrollView->SetActive(true);
    w.menu->tarvos->SetActive(true);
    EXPECT_EQ(map->chapterScrollViewContent->gameObject()->children().size(), 2u);
    EXPECT_TRUE(map->storyDifficulty[0]->activeSelf());
    EXPECT_EQ(w.menu->screenState, MainMenuCanvas::MainMenuScreenState::Chapter);
}

}  // namespace

namespace {

// Compares all three flags, so one left over from an earlier fight fails the check as well.
bool Flags(const Encounter& e, bool easy, bool medium, bool hard) {
    return e.playingOnEasy == easy && e.playingOnMedium == medium && e.playingOnHard == hard;
}

TEST(TarvosMap, StartingAChapterHandsItAndItsDifficultyToTheEncounter) {
    struct Case {
        int difficulty;
        bool easy, medium, hard;
    };
    // -1 (the special entries) keeps what the previous fight was played on: Hard here.
    for (const Case& c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, false, true},
                          Case{-1, false, false, true}}) {
        MenuWorld w;
        TarvosMap* map = w.OpenStories();
        Encounter& encounter = *Encounter::instance;
        // Preset so that starting on Easy or Medium has to clear it, and so that -1 has something
        // to keep.
        encounter.playingOnHard = true;
        auto chapter = w.encounters->FindByID(6);
        map->selectedScenario = chapter;
        map->StartScenario(c.difficulty);
        EXPECT_TRUE(Flags(encounter, c.easy, c.medium, c.hard)) << c.difficulty;
        EXPECT_TRUE(encounter.isPlayingScenario);
        EXPECT_EQ(encounter.scenarioSelected, chapter);
        EXPECT_FALSE(map->gameObject()->activeSelf());
        EXPECT_FALSE(w.menu->mainMenuCanvas->enabled());
        EXPECT_TRUE(menutest::Active(LoadingScreenManager::Instance()->loadingScreen));
    }
}

TEST(TarvosMap, TheTutorialStartsItsFirstChapterOnEasyAndNeedsIt) {
    {
        MenuWorld w(0);
        TarvosMap* map = w.OpenStories();
        // A leftover from another fight, which the tutorial has to replace with Easy.
        Encounter::instance->playingOnMedium = true;
        map->StartTutorialScenario();
        EXPECT_EQ(Encounter::instance->scenarioSelected->id, TarvosMap::kTutorialFirstChapter);
        EXPECT_TRUE(Flags(*Encounter::instance, true, false, false));
        EXPECT_TRUE(Encounter::instance->isPlayingScenario);
    }
    // The block above has ended the first world before this one is built, as both use the same
    // global instances.
    MenuWorld w(0);
    TarvosMap* map = w.OpenStories();
    w.encounters->encounters = {Chapter(1, 1, "A", true)};
    LogCapture log;
    map->StartTutorialScenario();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "first chapter 45 is not in the encounter table"));
    // When the chapter is not found nothing may be closed, or the player would be left without a
    // menu.
    EXPECT_TRUE(map->gameObject()->activeSelf());
    EXPECT_TRUE(w.menu->mainMenuCanvas->enabled());
}

}  // namespace
