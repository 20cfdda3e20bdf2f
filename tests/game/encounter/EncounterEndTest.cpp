// The end of a fight and of a chapter: the perps' outcome lists and the win test, the end sequence with
// its counters, the unlocks of a final chapter, the star goals and the hand-over to the results.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/File.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/presentation/PerpCreator.h"
#include "game/results/DailyRoster.h"
#include "tests/game/encounter/EncounterTestWorld.h"

using namespace engine;
using namespace game;
using encountertest::Active;
using encountertest::EncounterWorld;
using encountertest::StoryPerp;
using encountertest::TestChapter;

namespace {

// A fight of three perps (the last a boss) and a civilian, past its cutscene.
struct Fight : EncounterWorld {
    std::shared_ptr<BaseEncounter> chapter;
    PerpManager* a = nullptr;
    PerpManager* b = nullptr;
    PerpManager* boss = nullptr;
    PerpManager* civilian = nullptr;
    Fight() {
        auto bossPerp = StoryPerp(2, 40);
        bossPerp.isBoss = true;
        chapter = Add(TestChapter(900, {{StoryPerp(0, 30), StoryPerp(1, 30), bossPerp}}, 0));
        NumberOfCivilians bystander;
        bystander.civType = PerpType::StandardCitizen;
        bystander.civHealthCountIndex = 10;
        chapter->scenario.chapters[0].numberOfCivilians = {bystander};
        Arrive(chapter);
        a = Perps()[0];
        b = Perps()[1];
        boss = Perps()[2];
        civilian = Perps()[3];
    }
};

// Knocked-out perps stop counting as they go down and count again when they get up; taking out the
// last perp that stands ends the fight, and the knocked-out ones are then taken in, a boss among them
// counting as an arrested boss. A civilian's outcome is booked but never counts.
TEST(EncounterEnd, TheFightEndsWhenNoHostilePerpStands) {
    Fight w;
    w.manager->KnockoutPerp(w.civilian);
    w.manager->KnockoutPerp(w.a);
    w.manager->PerpRecovered(w.a);
    EXPECT_EQ(w.manager->perpCount, 3);
    w.manager->KnockoutPerp(w.a);
    w.manager->KnockoutPerp(w.boss);
    w.manager->KillPerp(w.a, true);
    EXPECT_EQ(w.manager->perpCount, 1);
    EXPECT_EQ(w.manager->GetArrestedCount(), 2);  // the boss and the civilian lie knocked out
    EXPECT_EQ(w.manager->GetKillCount(), 1);
    w.encounter->CheckForEnd();
    EXPECT_FALSE(w.manager->gameEnded);
    w.manager->KnockoutPerp(w.b);
    w.encounter->CheckForEnd();
    EXPECT_TRUE(w.manager->gameEnded);
    EXPECT_FALSE(w.manager->isPlaying);
    EXPECT_TRUE(Active(w.encounter->endButton));
    EXPECT_TRUE(w.manager->knockedOutPerps.empty());
    EXPECT_EQ(w.manager->arrestedPerps.size(), 3u);
    EXPECT_TRUE(w.manager->bossPerpArrested);
    EXPECT_TRUE(Active(w.boss->nameplate->arrestedIcon));
    const auto track = w.boss->perpCreator->perpSkeleAnim->state().GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->animationName(), "Arrest_Idle");
    EXPECT_EQ(w.encounter->scenarioStageIndex, 1);
}

// A boss that surrenders counts as arrested; one that is killed does not.
TEST(EncounterEnd, OnlyABossTakenInCountsForTheBossGoal) {
    {
        Fight w;
        w.manager->KillPerp(w.boss, false);
        EXPECT_FALSE(w.manager->bossPerpArrested);
    }
    {
        Fight w;
        w.manager->PerpSurrendered(w.boss);
        EXPECT_TRUE(w.manager->bossPerpArrested);
    }
}

// After the win, after a defeat and during the interrogation after a win, the win test does nothing.
TEST(EncounterEnd, TheWinTestOnlyActsInAFightStillOn) {
    for (int state = 0; state < 3; ++state) {
        Fight w;
        w.manager->perpCount = 0;
        if (state == 0) w.encounter->EncounterHasEnded();
        if (state == 1) w.encounter->hasLost = true;
        if (state == 2) w.encounter->inInterrogation = true;
        const int stage = w.encounter->scenarioStageIndex;
        w.encounter->CheckForEnd();
        EXPECT_EQ(w.encounter->scenarioStageIndex, stage) << state;
    }
}

// The end of a story counts the day's chapters up to the task's target, and sets a count already past
// it back to the target; a code alert's end counts the patrols up to 100000.
TEST(EncounterEnd, TheEndMovesTheDailyAndPatrolCounters) {
    {
        Fight w;
        const int target = DailyRoster::Instance()->dailyTasks[2].maxValue;
        w.player->dailyVarnelPlayed = target + 4;
        w.ArrestAll();
        w.encounter->OnContinueButtonPressed();
        EXPECT_EQ(w.player->dailyVarnelPlayed, target);
        EXPECT_EQ(w.analytics->Last("End Varnel Fight").size(), 3u);
    }
    for (auto [before, after] : {std::pair{99999, 100000}, std::pair{100000, 100000}}) {
        EncounterWorld w;
        w.encounter->isPlayingScenario = w.encounter->wasScenario = false;
        w.encounter->currentCodeDetails.offence = "Brawl";
        w.player->patrolProgress = before;
        w.encounter->EndEncounter();
        EXPECT_EQ(w.player->patrolProgress, after);
        EXPECT_EQ(w.analytics->Last("Complete Code Alert")[0].second, EventValue("Brawl"));
    }
}

// A final chapter opens the chapter it names on the played difficulty and the base story's next
// difficulty: Medium after Easy, Hard after Medium, nothing after Hard, and never Hard after Easy.
TEST(EncounterEnd, AFinalChapterOpensTheNextDifficulty) {
    struct Case {
        int difficulty;
        bool mediumOpen, hardOpen;
        bool medium, hard;
    } cases[] = {{0, false, false, true, false},
                 {0, true, false, true, false},
                 {1, true, false, true, true},
                 {2, true, true, true, true},
                 {2, true, false, true, false}};
    for (const Case& c : cases) {
        EncounterWorld w;
        auto next = w.Add(TestChapter(902, {}));
        auto chapter = w.Add(TestChapter(900, {}));
        chapter->scenario.isFinalChapter = true;
        chapter->scenario.unlockEncounterID = 902;
        chapter->difficulty = {c.mediumOpen, c.hardOpen};
        w.encounter->scenarioSelected = chapter;
        w.encounter->playingOnEasy = c.difficulty == 0;
        w.encounter->playingOnMedium = c.difficulty == 1;
        w.encounter->playingOnHard = c.difficulty == 2;
        w.encounter->UnlockNextStory();
        EXPECT_EQ(chapter->difficulty.medium, c.medium) << c.difficulty;
        EXPECT_EQ(chapter->difficulty.hard, c.hard) << c.difficulty;
        EXPECT_EQ(next->isStoryUnlockedEasy, true);
        EXPECT_EQ(next->isStoryUnlockedHard, c.difficulty == 2);
    }
}

// Star goals: the health unit is the maxima's sum over 100 in whole numbers; "less than X moves" takes
// X itself; a goal met before is met again but pays nothing; only the first of two boss goals is met by
// one boss. Each new goal pays 5 Eagles and stays met in the chapter's record.
TEST(EncounterEnd, StarGoalsPayEaglesOnceAndAreKept) {
    using O = EncounterRewardOption;
    struct Case {
        const char* name;
        O option[3];
        int number[3];
        bool achievedBefore[3];
        int health, armour, plays;
        bool boss;
        bool met[3];
        int eagles;
    } cases[] = {
        // maxima 250 and 199: the unit is 4, so 400 of 449 meets X = 100 and 399 does not
        {"health",
         {O::FinishWithMoreThanXHealthAndArmour, O::FinishWithMoreThanXHealthAndArmour, O::CompleteChapter},
         {100, 101, 0},
         {false, false, false},
         300,
         100,
         0,
         false,
         {true, false, true},
         10},
        {"moves",
         {O::FinishInLessThanXMoves, O::FinishInLessThanXMoves, O::CompleteChapter},
         {10, 9, 0},
         {false, false, true},
         0,
         0,
         10,
         false,
         {true, false, true},
         5},
        {"two bosses",
         {O::ArrestBoss, O::ArrestBoss, static_cast<O>(9)},
         {0, 0, 0},
         {false, false, false},
         0,
         0,
         0,
         true,
         {true, false, false},
         5},
    };
    for (const Case& c : cases) {
        EncounterWorld w;
        w.player->korvanLevel[0].health = 250;
        w.player->korvanLevel[0].armour = 199;
        w.player->level = 1;
        auto chapter = w.Add(TestChapter(900, {{StoryPerp(0, 30)}}, 0));
        EncounterRewards rewards;
        rewards.firstRewardOption = c.option[0];
        rewards.secondRewardOption = c.option[1];
        rewards.thirdRewardOption = c.option[2];
        rewards.firstRewardNumber = c.number[0];
        rewards.secondRewardNumber = c.number[1];
        rewards.thirdRewardNumber = c.number[2];
        rewards.firstRewardAchieved = c.achievedBefore[0];
        rewards.secondRewardAchieved = c.achievedBefore[1];
        rewards.thirdRewardAchieved = c.achievedBefore[2];
        chapter->encounterRewards = rewards;
        w.Arrive(chapter);
        w.player->health = c.health;
        w.player->armour = c.armour;
        w.manager->playerCardPlays = c.plays;
        w.manager->bossPerpArrested = c.boss;
        const int eagles = w.player->judgeJewels;
        w.manager->DisplayResultsWithEagles(900, chapter->encounterRewards);
        EXPECT_EQ(w.player->judgeJewels - eagles, c.eagles) << c.name;
        EXPECT_EQ(w.manager->resultData.eaglesEarned, c.eagles) << c.name;
        const EncounterRewards& kept = chapter->encounterRewards;
        EXPECT_EQ(kept.firstRewardAchieved, c.met[0]) << c.name;
        EXPECT_EQ(kept.secondRewardAchieved, c.met[1]) << c.name;
        EXPECT_EQ(kept.thirdRewardAchieved, c.met[2]) << c.name;
    }
}

TEST(EncounterEnd, TheOutroLineCountsArrestsAndKills) {
    struct Case {
        int arrested, knockedOut, killed;
        const char* text;
    } cases[] = {
        {1, 1, 1, "\nKorvan to control. 2 for the holding cells and 1 for recycling. \n\n"},
        {0, 0, 2, "\nKorvan to control. 2 for recycling. \n\n"},
        {0, 1, 0, "\nKorvan to control. 1 for the holding cells. \n\n"},
        {0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        EncounterWorld w;
        auto* perp = GameObject::Create("Perp")->AddComponent<PerpManager>();
        for (int i = 0; i < c.arrested; ++i) w.manager->arrestedPerps.emplace_back(perp);
        for (int i = 0; i < c.knockedOut; ++i) w.manager->knockedOutPerps.emplace_back(perp);
        for (int i = 0; i < c.killed; ++i) w.manager->killedPerps.emplace_back(perp);
        EXPECT_EQ(w.encounter->GetOutroText(), c.text);
    }
}

// A won chapter pays for the perps of every fight, destroys them, leaves "Encounter", shows the map's
// story screen under the results and saves.
TEST(EncounterEnd, AWonChapterHandsOverToTheResultsAndSaves) {
    EncounterWorld w;
    auto chapter = w.Add(TestChapter(900, {{StoryPerp(0, 30)}, {StoryPerp(1, 30), StoryPerp(2, 30)}}, 0));
    w.Arrive(chapter);
    PerpManager* first = w.Perps()[0];
    w.ArrestAll();
    w.encounter->OnContinueButtonPressed();
    w.engine->RunFrames(3);
    EXPECT_FALSE(first->gameObject()->activeSelf());  // kept, hidden, for the chapter's results
    const int credits = w.player->credits;
    w.ArrestAll();
    w.encounter->OnContinueButtonPressed();
    EXPECT_EQ(w.manager->resultData.perpsArrested, 3);
    EXPECT_EQ(w.player->credits - credits, w.manager->resultData.creditsEarned);
    EXPECT_EQ(w.manager->resultData.creditsEarned, 3 * 8);  // deck level 1 on Easy
    EXPECT_TRUE(w.manager->arrestedPerps.empty());
    EXPECT_TRUE(w.manager->generatedPerps.empty());
    EXPECT_FALSE(w.manager->isPlaying);
    w.engine->RunFrames(3);
    EXPECT_EQ(w.engine->Scenes().GetSceneByName("Encounter"), nullptr);
    EXPECT_TRUE(MainMenuCanvas::Instance()->mainMenuCanvas->enabled());
    EXPECT_TRUE(Active(MainMenuCanvas::Instance()->tarvos));
    EXPECT_TRUE(File::Exists(w.folder / "savedData.qvd"));
    EXPECT_EQ(SaveAndLoadManager::Instance()->saveData.credits, w.player->credits);
}

}  // namespace
