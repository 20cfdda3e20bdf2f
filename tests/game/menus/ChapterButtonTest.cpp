/*
 * Checks how the story map lists chapters and describes their star goals, and how a chapter's
 * button starts it. The tests put their own chapters into the world's encounter list, open the
 * stories, and read the resulting entries, info panel, preferences and log. A chapter carries a
 * purchase flag and rewards per difficulty, and the numbers 0, 1 and 2 passed around stand for
 * Easy, Medium and Hard; other values must be tolerated.
 */
#include "game/menus/ChapterButton.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/menus/ChapterStarInfo.h"
#include "tests/game/menus/MenuTestWorld.h"

using namespace engine;
using namespace game;
using menutest::Active;
using menutest::Chapter;
using menutest::MenuWorld;

namespace {

TEST(TarvosMap, AddSpacesToSentence) {
    struct Case {
        const char* text;
        bool preserveAcronyms;
        const char* spaced;
    };
    // A space goes in only where a capital follows a lower-case letter, so the X placeholder stays
    // joined to its word, as in "XMoves". With acronyms preserved, the last capital of a run also
    // starts a word when a lower-case letter follows: "ABCDef" splits before the D.
    for (const Case& c :
         {Case{"ArrestBoss", false, "Arrest Boss"}, Case{"XMoves", false, "XMoves"},
          Case{"FinishWithMoreThanXHealthAndArmour", false, "Finish With More Than XHealth And Armour"},
          Case{"ABCDef", true, "ABC Def"}, Case{"ABCDef", false, "ABCDef"},
          Case{"Already Spaced", false, "Already Spaced"}, Case{"", false, ""}})
        EXPECT_EQ(TarvosMap::AddSpacesToSentence(c.text, c.preserveAcronyms), c.spaced) << c.text;
}

TEST(TarvosMap, StarGoalsReadTheirNumbersOnTheirDifficulty) {
    MenuWorld w;
    auto chapter = Chapter(1, 1, "A", true);
    chapter->scenario.chapterName = "Street Sweep";
    EncounterRewards& hard = chapter->hardEncounterRewards;
    hard.firstRewardOption = EncounterRewardOption::FinishInLessThanXMoves;  // the first keeps its X
    hard.secondRewardOption = EncounterRewardOption::FinishWithMoreThanXHealthAndArmour;
    hard.secondRewardNumber = 75;
    hard.thirdRewardOption = EncounterRewardOption::FinishInLessThanXMoves;
    hard.thirdRewardNumber = 12;
    w.encounters->encounters = {chapter};
    TarvosMap* map = w.OpenStories();
    ChapterStarInfo* info = map->chapterStarInfo.Get();

    // Only the Hard rewards were filled in, so seeing 75 and 12 proves that difficulty 2 reads
    // that set. The number replaces the X, with a percent sign for health, and "Moves" becomes
    // "Turns".
    map->OpenStarInfo(chapter, 2);
    EXPECT_TRUE(map->starInfoButtonObject->activeInHierarchy());
    EXPECT_EQ(info->title->text, "Street Sweep");
    EXPECT_EQ(info->star1->text, "Finish In Less Than XMoves");
    EXPECT_EQ(info->star2->text, "Finish With More Than 75% Health And Armour");
    EXPECT_EQ(info->star3->text, "Finish In Less Than 12 Turns");

    // No difficulty: the title only.
    info->star1->SetText("");
    // The first star's text was blanked just before, so finding it still empty shows that an
    // unknown difficulty writes no goals.
    map->OpenStarInfo(chapter, 3);
    EXPECT_EQ(info->star1->text, "");
    EXPECT_EQ(w.Clips(), (std::vector<std::string>{"GeneralSelect", "GeneralSelect"}));
}

TEST(ChapterButton, ShowsTheLockAndStarsOfItsDifficultyAndTheEasyRewardKinds) {
    MenuWorld w;
    auto chapter = Chapter(1, 1, "A", true);
    chapter->scenario.hasPurchasedStoryEasy = true;
    chapter->encounterRewards.firstRewardAchieved = true;
    chapter->encounterRewards.thirdRewardAchieved = true;
    chapter->encounterRewards.credits = true;
    chapter->hardEncounterRewards.xp = true;  // what the icons never read
    w.encounters->encounters = {chapter};
    TarvosMap* map = w.OpenStories();
    ChapterButton* easy = w.Entry(1);
    EXPECT_TRUE(Active(easy->unlockedObject));
    EXPECT_FALSE(Active(easy->lockedObject));
    EXPECT_TRUE(Active(easy->firstStar));
    EXPECT_FALSE(Active(easy->secondStar));
    EXPECT_TRUE(Active(easy->thirdStar));

    struct Case {
        int difficulty;
        bool locked, unlocked;
    };
    // Bought on Easy only: locked on Medium and Hard; with no difficulty the template's faces stay off.
    for (const Case& c : {Case{1, true, false}, Case{2, true, false}, Case{7, false, false}}) {
        // Building entries straight from the prefab lets the test pass any difficulty, including
        // 7, which matches none.
        auto* entry = Instantiate(map->chapterButtonPrefab.Get(), map->storyScrollViewContent.Get())
                          ->GetComponent<ChapterButton>();
        entry->Initialise(true, map, chapter, c.difficulty);
        EXPECT_EQ(Active(entry->lockedObject), c.locked) << c.difficulty;
        EXPECT_EQ(Active(entry->unlockedObject), c.unlocked) << c.difficulty;
        EXPECT_FALSE(Active(entry->firstStar)) << c.difficulty;
        // The reward icons come from the Easy set on every difficulty, so credits show and the
        // Hard set's xp does not. The stars follow their own difficulty, so the first star earned
        // on Easy stays off here.
        EXPECT_TRUE(Active(entry->creditsReward)) << c.difficulty;
        EXPECT_FALSE(Active(entry->xpReward)) << c.difficulty;
    }
}

TEST(ChapterButton, DuringTheTutorialMarksTheChapterToPlay) {
    struct Case {
        int tutorial;
        bool completed, glow, lock;
    };
    // Tutorial value 0 means it is still running: an unfinished chapter glows and a completed one
    // is locked. With value 1 neither mark appears.
    for (const Case& c :
         {Case{0, false, true, false}, Case{0, true, false, true}, Case{1, false, false, false}}) {
        MenuWorld w(c.tutorial);
        auto chapter = Chapter(1, 1, "A", true);
        chapter->scenario.hasPurchasedStoryEasy = true;
        chapter->scenario.hasCompleted = c.completed;
        w.encounters->encounters = {chapter};
        w.OpenStories();
        EXPECT_EQ(Active(w.Entry(1)->playButtonGlowObj), c.glow) << c.tutorial << c.completed;
        EXPECT_EQ(Active(w.Entry(1)->tutorialLockObj), c.lock) << c.tutorial << c.completed;
    }
}

TEST(ChapterButton, PlayHandsTheChapterToTheMapAndIgnoresPressesWhileTheMenuIsHidden) {
    struct Case {
        int tutorial;
        int postTutorialAfter;
    };
    // The first pick after the tutorial marks the follow-up hints as seen; picks during it do not.
    for (const Case& c : {Case{1, 1}, Case{0, 0}}) {
        MenuWorld w(c.tutorial);
        auto first = Chapter(1, 1, "A", true);
        auto second = Chapter(2, 2, "A", true);
        // Both chapters are bought, so the second press below can't be refused merely because its
        // chapter is locked.
        first->scenario.hasPurchasedStoryEasy = second->scenario.hasPurchasedStoryEasy = true;
        w.encounters->encounters = {first, second};
        TarvosMap* map = w.OpenStories();
        LogCapture log;
        ASSERT_TRUE(w.Tap(w.Entry(1)->playButton->gameObject()));
        EXPECT_EQ(map->selectedScenario, first);
        EXPECT_EQ(Preferences::GetInt("PostTutorial"), c.postTutorialAfter);
        EXPECT_TRUE(log.Contains("chapter 1 \"Chapter 1\" starts on Easy"));

        // A press while a chapter is starting (the menu is hidden until the encounter hands back).
        w.menu->HideMainMenuCanvas();
        // Invoking the click directly skips the pointer route that Tap uses, so the press reaches
        // the handler even with the menu hidden and the refusal has to come from there.
        w.Entry(2)->playButton->onClick.Invoke();
        EXPECT_EQ(map->selectedScenario, first);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "chapter 2 was pressed while a chapter is starting"));
    }
}

}  // namespace
