/*
 * Checks how the player's state is taken from a save record, reset for a new day, saved on pause
 * and quit, and shown on a timer bar. LoadPlayerData is the centre: it copies the saved fields,
 * takes health, armour and experience from the level's row in korvanLevel, compares the saved day
 * with the clock and passes the daily counters to the roster if there is one. Pause and quit save
 * only after it has run. The fixture supplies a fake clock, in-memory preferences, an engine and a
 * player with a three-row level table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Player.h"
#include "game/core/SaveData.h"
#include "game/results/DailyRoster.h"

using namespace engine;
using namespace game;

namespace {

constexpr double k2026Mar05At1200 = 1772712000;  // a Thursday, the 5th
constexpr double k2026Apr05At1200 = 1775390400;

// The save record as a first start writes the player's part of it.
struct SavedGame : SaveData {
    // Fields not set here keep the defaults of SaveData, so a test writes only the ones it needs.
    SavedGame() {
        level = 1;
        fourHourPackCardID = -1;
        dailyPackItemCardID = -1;
        dailyPackShopID = 18;
    }
};

// Counts the saves the pause and quit handlers ask for.
struct CountingPlayer : Player {
    int saves = 0;
    // Replaces the real save with a count, so the number of requests can be checked without
    // writing a save.
    void SaveGame() override { ++saves; }
};

LevelData Row(int level, int health, int armour, int xp, int credits) {
    return LevelData{level, health, armour, xp, credits};
}

// Both flags start as true, so a reset is visible as false, and a load without a reset as
// unchanged flags.
std::vector<DailyTask> FiveTasks() {
    std::vector<DailyTask> tasks(5);
    for (DailyTask& t : tasks) {
        t.maxValue = 5;
        t.hasUnlocked = true;
        t.hasClaimed = true;
    }
    return tasks;
}

// The clock and preferences are replaced before the engine and player are made, so whatever those
// read at creation is already the test's own. The player lives in the engine's world, so the raw
// pointer is valid only as long as the engine is.
struct PlayerTest : ::testing::Test {
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(k2026Mar05At1200);
    std::unique_ptr<Engine> engine;
    CountingPlayer* player = nullptr;

    void SetUp() override {
        Preferences::OpenInMemory();
        DeviceClock::Set(clock);
        engine = std::make_unique<Engine>();
        player = GameObject::Create("PlayerData")->AddComponent<CountingPlayer>();
        // Rows for levels 1 to 3. The 0 in the last row's experience column reappears as
        // xpNextLevel for a player saved at level 7.
        player->korvanLevel = {Row(1, 100, 80, 100, 0), Row(2, 120, 90, 150, 200), Row(3, 140, 100, 0, 300)};
    }
    void TearDown() override {
        // The engine goes first, so objects that read the time while they are destroyed still get
        // the fake clock.
        engine.reset();
        DeviceClock::Set(nullptr);
    }
    DailyRoster* AddRoster() {
        auto* roster = GameObject::Create("DailyRoster")->AddComponent<DailyRoster>();
        roster->dailyTasks = FiveTasks();
        return roster;
    }
};

TEST_F(PlayerTest, MaxHealthAndArmourReadTheLevelsRowAndTheLastRowBeyondIt) {
    struct Case {
        int level;
        int health;
        int armour;
    };
    // Levels 1 to 3 use the row at index level - 1. For 0 and -2 that would be -1 and -3, and
    // these too end at the last row, not the first.
    const Case cases[] = {
        {1, 100, 80},   {2, 120, 90},   {3, 140, 100},  // level = number of rows
        {4, 140, 100},  {99, 140, 100}, {0, 140, 100},  // outside the table from below reads the last row too
        {-2, 140, 100},
    };
    for (const Case& c : cases) {
        player->level = c.level;
        EXPECT_EQ(player->MaxHealth(), c.health) << c.level;
        EXPECT_EQ(player->MaxArmour(), c.armour) << c.level;
    }
}

TEST_F(PlayerTest, EmptyLevelTableFallsBackInsteadOfReadingOutside) {
    player->korvanLevel.clear();
    LogCapture log;
    EXPECT_EQ(player->MaxHealth(), 100);
    EXPECT_EQ(player->MaxArmour(), 100);
    SavedGame save;
    save.level = 4;
    save.experience = 500;
    player->LoadPlayerData(save);
    EXPECT_EQ(player->health, 100);
    EXPECT_EQ(player->armour, 100);
    EXPECT_EQ(player->xpNextLevel, 0);  // no row to level up to
    EXPECT_EQ(player->level, 4);
    EXPECT_TRUE(player->hasLoadedPlayerData);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "korvanLevel has no rows"));
}

TEST_F(PlayerTest, FirstStartTakesRowOneAndTheSavedFields) {
    AddRoster();
    SavedGame save;
    // The same day number as the clock's, so no daily reset mixes into this test.
    save.dailyTaskDate = 5;
    save.credits = 250;
    save.judgeJewels = 7;
    save.varnels = 3;
    save.healthTimerStartTime = 111;
    save.armourTimerStartTime = 222;
    save.currentDeck = 2;
    save.dailyPackShopID = 21;
    save.hasPurchasedMK1Pack = true;
    save.identifierGameNotBooted = 42;
    save.killProgress = 12;
    save.completeVQZHard = 2;
    // A value that loading must overwrite, so the check for the current time below cannot pass by
    // chance.
    player->interstitialTimer = 5;
    player->LoadPlayerData(save);

    EXPECT_EQ(player->level, 1);
    EXPECT_EQ(player->xpNextLevel, 100);
    EXPECT_EQ(player->health, 100);
    EXPECT_EQ(player->armour, 80);
    EXPECT_EQ(player->credits, 250);
    EXPECT_EQ(player->judgeJewels, 7);
    EXPECT_EQ(player->varnels, 3);
    // The saved start time ends up in the field behind the target getter, healthTimerTargetTime.
    EXPECT_EQ(player->GetTargetHealthTimer(0), 111);
    EXPECT_EQ(player->GetTargetArmourTimer(0), 222);
    EXPECT_EQ(player->currentDeck, 2);
    EXPECT_EQ(player->dailyPackShopID, 21);
    EXPECT_TRUE(player->hasPurchasedMK1Pack);
    EXPECT_EQ(player->identifierGameNotBooted, 42);
    EXPECT_EQ(player->killProgress, 12);
    EXPECT_EQ(player->completeVQZHard, 2);
    EXPECT_EQ(player->fourHourPackCardID, -1);
    EXPECT_EQ(player->interstitialTimer, 1772712000);  // now, not the saved or built value
    EXPECT_TRUE(player->hasLoadedPlayerData);
}

TEST_F(PlayerTest, StoredLevelBeyondTheTableReadsTheLastRow) {
    SavedGame save;
    save.level = 7;
    save.dailyTaskDate = 5;
    player->LoadPlayerData(save);
    // The saved level is kept and not cut to 3; only the values read from the table fall back to
    // its last row.
    EXPECT_EQ(player->level, 7);
    EXPECT_EQ(player->xpNextLevel, 0);
    EXPECT_EQ(player->health, 140);
    EXPECT_EQ(player->armour, 100);
}

TEST_F(PlayerTest, DailyResetOnAnotherDayNumberOnly) {
    struct Case {
        const char* name;
        int savedDay;
        double now;
        bool resets;
    };
    // The day of the month decides these cases. Saved day 28 on the 5th is a reset although 28 is
    // larger, while saved day 5 on 5 April counts as the same day.
    const Case cases[] = {
        {"yesterday", 4, k2026Mar05At1200, true},
        {"a day of last month with a higher number", 28, k2026Mar05At1200, true},
        {"never played", 0, k2026Mar05At1200, true},
        {"same day", 5, k2026Mar05At1200, false},
        {"same day number a month later", 5, k2026Apr05At1200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case gives it a player and a roster that carry nothing over from
        // the case before.
        Engine e;
        clock->SetUtcSeconds(c.now);
        auto* p = GameObject::Create("PlayerData")->AddComponent<Player>();
        p->korvanLevel = {Row(1, 100, 100, 100, 0)};
        auto* roster = GameObject::Create("DailyRoster")->AddComponent<DailyRoster>();
        roster->dailyTasks = FiveTasks();
        SavedGame save;
        save.dailyTaskDate = c.savedDay;
        // Five different values, so a counter copied into the wrong field or shown on the wrong
        // task is noticed.
        save.dailyPerpsArrested = 1;
        save.dailyCodeAlertsResponded = 2;
        save.dailyVarnelPlayed = 3;
        save.dailyCardsReceived = 4;
        save.dailyPerpsInterrogated = 5;
        save.hasClaimedDailyReward = true;
        p->LoadPlayerData(save);

        const std::vector<int> counters = {p->dailyPerpsArrested, p->dailyCodeAlertsResponded,
                                           p->dailyVarnelPlayed, p->dailyCardsReceived,
                                           p->dailyPerpsInterrogated};
        std::vector<int> shown;
        for (const DailyTask& t : roster->dailyTasks) {
            shown.push_back(t.currentValue);
            EXPECT_EQ(t.hasUnlocked, !c.resets);
            EXPECT_EQ(t.hasClaimed, !c.resets);
        }
        const std::vector<int> expected =
            c.resets ? std::vector<int>{0, 0, 0, 0, 0} : std::vector<int>{1, 2, 3, 4, 5};
        EXPECT_EQ(counters, expected);
        EXPECT_EQ(shown, expected);  // the roster shows the counters after loading
        EXPECT_EQ(p->dailyTaskDate, c.resets ? 5 : c.savedDay);
        EXPECT_EQ(p->hasClaimedDailyReward, !c.resets);
        EXPECT_EQ(p->hasDailyReset, c.resets);
    }
}

// The roster is an optional part of the menu: without one the counters still start afresh, and quietly.
TEST_F(PlayerTest, DailyResetWithoutARosterStillResetsTheCounters) {
    SavedGame save;
    save.dailyTaskDate = 4;
    save.dailyPerpsArrested = 9;
    LogCapture log;
    player->LoadPlayerData(save);
    EXPECT_EQ(player->dailyPerpsArrested, 0);
    EXPECT_EQ(player->dailyTaskDate, 5);
    EXPECT_TRUE(player->hasDailyReset);
    EXPECT_TRUE(player->hasLoadedPlayerData);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Player"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "Player"), 0);
}

// A clock set back before the day of the counters began is no new day: the day's collected tasks stay
// collected, so putting the clock forward again cannot pay them twice. A later day resets as before.
TEST_F(PlayerTest, AClockSetBackBeforeTheCountedDayKeepsTheDailyTasks) {
    DailyRoster* roster = AddRoster();
    SavedGame save;
    save.dailyTaskDate = 4;  // the 4th of March, counted from the last start
    // Loading on the 5th with a save from the 4th resets the day, which makes the 5th the counted
    // day that the clock is later set back from.
    player->LoadPlayerData(save);
    ASSERT_EQ(player->dailyTaskDate, 5);
    roster->dailyTasks = FiveTasks();  // collected during the 5th
    save.dailyTaskDate = 5;
    save.dailyPerpsArrested = 7;
    save.hasClaimedDailyReward = true;

    // Subtracting 86400 seconds gives day 4. By number alone 4 differs from 5 and would cause a
    // reset, so loading must also notice that the clock went back.
    clock->SetUtcSeconds(k2026Mar05At1200 - 86400);  // the 4th again
    LogCapture log;
    player->LoadPlayerData(save);
    EXPECT_EQ(log.Count(LogLevel::Warning, "before the daily tasks' day began"), 1);
    EXPECT_EQ(player->dailyTaskDate, 5);
    EXPECT_EQ(player->dailyPerpsArrested, 7);
    EXPECT_TRUE(player->hasClaimedDailyReward);
    EXPECT_TRUE(roster->dailyTasks[0].hasUnlocked);

    clock->SetUtcSeconds(k2026Mar05At1200 + 86400);  // the 6th
    // The same record is loaded again: its day 5 lies before the 6th, so the count of 7 is dropped
    // and the roster's flags are cleared.
    player->LoadPlayerData(save);
    EXPECT_EQ(player->dailyTaskDate, 6);
    EXPECT_EQ(player->dailyPerpsArrested, 0);
    EXPECT_FALSE(roster->dailyTasks[0].hasUnlocked);
}

// A level with no row of its own reads the last row and says so once, however often it is read.
TEST_F(PlayerTest, ALevelWithoutARowIsReportedOnce) {
    LogCapture log;
    player->level = 9;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(player->MaxHealth(), 140);
    // Level 3 also gives 140, but from a row of its own. The value alone would not show the
    // difference; the log does.
    player->level = 3;
    EXPECT_EQ(player->MaxHealth(), 140);
    EXPECT_EQ(log.Count(LogLevel::Warning, "level 9 has no row in the level table of 3 rows"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "level 3"), 0);
}

TEST_F(PlayerTest, PauseAndQuitSaveOnlyOnceThePlayerDataHasLoaded) {
    engine->SendApplicationPause(true);
    engine->SendApplicationQuit();
    EXPECT_EQ(player->saves, 0);  // defaults must never overwrite the stored game

    player->LoadPlayerData(SavedGame{});
    // Passing false means the game resumes, which is no reason to save.
    engine->SendApplicationPause(false);
    EXPECT_EQ(player->saves, 0);
    engine->SendApplicationPause(true);
    EXPECT_EQ(player->saves, 1);
    engine->SendApplicationQuit();
    EXPECT_EQ(player->saves, 2);
}

TEST_F(PlayerTest, SliderShowsTheValueAndItsTextHasOneDecimalWithGroups) {
    auto* bar = GameObject::Create("TimerSlider")->AddComponent<Slider>();
    // The range must hold the largest case, 1,000,000, so that the bar can show it unchanged.
    bar->maxValue = 2000000;
    auto* label = GameObject::Create("TimerText")->AddComponent<Text>();
    player->timerSlider = bar;
    player->timerText = label;
    struct Case {
        float value;
        const char* text;
    };
    // 0.25 is exact in binary, so it is a true tie and shows that this half rounds up to 0.3;
    // rounding to even would give 0.2. The other cases cover the grouping commas and the decimal
    // shown for whole numbers.
    const Case cases[] = {{1234.56f, "1,234.6"}, {5.0f, "5.0"}, {0.25f, "0.3"}, {1000000.0f, "1,000,000.0"}};
    for (const Case& c : cases) {
        player->SetSlider(c.value);
        EXPECT_EQ(bar->value(), c.value);
        EXPECT_EQ(label->text, c.text);
    }
}

TEST_F(PlayerTest, ShowTimerShowsAndHidesTheBarAndSkipsMissingParts) {
    player->ShowTimer(false);  // nothing assigned: skipped
    player->SetSlider(3.0f);
    auto* bar = GameObject::Create("TimerSlider")->AddComponent<Slider>();
    player->timerSlider = bar;
    player->ShowTimer(false);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    player->ShowTimer(true);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    // No timerText was assigned in this test, so the bar must move without a label to write to.
    player->SetSlider(0.5f);  // a bar without its label
    EXPECT_EQ(bar->value(), 0.5f);
}

TEST_F(PlayerTest, TimerGettersIgnoreTheirArgumentAndDaySettersTakeToday) {
    player->healthTimerTargetTime = 77;
    player->armourTimerTargetTime = 88;
    for (int any : {0, 100, -5}) {
        EXPECT_EQ(player->GetTargetHealthTimer(any), 77);
        EXPECT_EQ(player->GetTargetArmourTimer(any), 88);
    }
    // Three days after 5 April is the 8th, which differs from the fixture's 5th, so a setter that
    // took an older date would fail the checks.
    clock->SetUtcSeconds(k2026Apr05At1200 + 86400.0 * 3);  // the 8th
    player->HasPurchasedDayPackStartTime();
    player->SetDailyDealStartDate();
    player->SetDroneAdvertStartDate();
    EXPECT_EQ(player->GetPurchasedDayPackStartTime(), 8);
    EXPECT_EQ(player->GetDailyDealStartDate(), 8);
    EXPECT_EQ(player->GetDroneAdvertStartDate(), 8);
}

}  // namespace
