/*
 * Checks how the daily roster copies the player's five daily counters into its tasks, and what it
 * logs about a table of the wrong size, a target below one or an absent player. AddRoster puts a
 * roster of the wanted size into the scene, AddPlayer supplies the counters, and UpdateRosterTasks
 * does the copying that Shown reads back. Size and target reports come as the roster is added, so
 * those tests open their LogCapture first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/core/Player.h"
#include "game/results/DailyRoster.h"

using namespace engine;
using namespace game;

namespace {

// A roster whose tasks are set before it wakes, as a scene sets them.
DailyRoster* AddRoster(size_t taskCount) {
    auto root = std::make_unique<GameObject>("DailyRoster");
    auto* roster = root->AddComponent<DailyRoster>();
    roster->dailyTasks.resize(taskCount);
    // A target of 3 keeps the below-one warning out of tests that are about something else.
    for (DailyTask& t : roster->dailyTasks) t.maxValue = 3;
    Engine::Current().Scenes().AddRoot(std::move(root), nullptr);
    return roster;
}

// The five counters all differ, so two of them swapped in the copy would show.
Player* AddPlayer() {
    auto* p = GameObject::Create("PlayerData")->AddComponent<Player>();
    p->dailyPerpsArrested = 11;
    p->dailyCodeAlertsResponded = 12;
    p->dailyVarnelPlayed = 13;
    p->dailyCardsReceived = 14;
    p->dailyPerpsInterrogated = 15;
    return p;
}

std::vector<int> Shown(const DailyRoster& roster) {
    std::vector<int> out;
    for (const DailyTask& t : roster.dailyTasks) out.push_back(t.currentValue);
    return out;
}

TEST(DailyRoster, UpdateCopiesTheFiveCountersInTaskOrder) {
    Engine e;
    AddPlayer();
    LogCapture log;
    DailyRoster* roster = AddRoster(5);
    roster->UpdateRosterTasks();
    EXPECT_EQ(Shown(*roster), (std::vector<int>{11, 12, 13, 14, 15}));
    EXPECT_EQ(log.Count(LogLevel::Error, "DailyRoster"), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "DailyRoster"), 0);
}

TEST(DailyRoster, ShortOrLongTableIsReportedAndFilledAsFarAsItGoes) {
    struct Case {
        size_t tasks;
        std::vector<int> shown;
    };
    // Three tasks take the first three counters, an empty table takes none, and a sixth task has
    // no counter and stays at 0.
    const Case cases[] = {{3, {11, 12, 13}}, {0, {}}, {6, {11, 12, 13, 14, 15, 0}}};
    for (const Case& c : cases) {
        Engine e;
        AddPlayer();
        LogCapture log;
        DailyRoster* roster = AddRoster(c.tasks);
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::to_string(c.tasks) + " daily tasks, expected 5"));
        roster->UpdateRosterTasks();
        EXPECT_EQ(Shown(*roster), c.shown);
    }
}

TEST(DailyRoster, WithoutAPlayerTheTasksKeepTheirValues) {
    Engine e;
    DailyRoster* roster = AddRoster(5);
    // A value other than 0 tells a task left alone from one that was reset.
    roster->dailyTasks[2].currentValue = 4;
    LogCapture log;
    roster->UpdateRosterTasks();
    EXPECT_EQ(roster->dailyTasks[2].currentValue, 4);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no Player"));
}

TEST(DailyRoster, TargetBelowOneIsReported) {
    Engine e;
    // Built by hand because AddRoster would already have put the roster into the scene with every
    // target at 3, too early for the 0 below to be reported.
    auto root = std::make_unique<GameObject>("DailyRoster");
    auto* roster = root->AddComponent<DailyRoster>();
    roster->dailyTasks.resize(5);
    for (DailyTask& t : roster->dailyTasks) t.maxValue = 2;
    roster->dailyTasks[3].taskName = "Receive Cards";
    roster->dailyTasks[3].maxValue = 0;
    LogCapture log;
    Engine::Current().Scenes().AddRoot(std::move(root), nullptr);
    // The other four targets are 2, so the single warning belongs to index 3 and carries its task
    // name.
    EXPECT_EQ(log.Count(LogLevel::Warning, "dailyTasks[3] 'Receive Cards' has target 0"), 1);
}

}  // namespace
