/*
 * Checks the hero's level table, the daily tasks and the commendations as the shipped "Data" scene
 * delivers them. The fixture loads that scene for each test and reports load errors, after which
 * the tests read the tables through their singletons. The commendation test goes furthest: it
 * indexes the goals by id, then walks their unlock links to prove that none is out of reach.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "game/GameTypes.h"
#include "game/core/Player.h"
#include "game/results/CommendationDatabase.h"
#include "game/results/DailyRoster.h"

using namespace engine;
using namespace game;

namespace {

// Serves both as the expected row count and as the level at which no further xp is asked for.
constexpr int kLevelCap = 30;

struct PlayerContentTest : ::testing::Test {
    Engine engine;
    // Declared before the scene is loaded in SetUp, so that messages written during loading are
    // captured.
    LogCapture log;
    void SetUp() override {
        RegisterEngineTypes();
        RegisterGameTypes();
        ASSERT_TRUE(engine.Scenes().LoadScene("Data"));
        // Reports each error line with its own text, so one failing run shows all the load errors.
        for (const LogLine& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
};

TEST_F(PlayerContentTest, LevelTableHasARowForEveryLevelUpToTheCap) {
    Player* player = Player::Instance();
    ASSERT_NE(player, nullptr);
    const auto& rows = player->korvanLevel;
    // A fatal check, because the loop below indexes the rows up to the cap.
    ASSERT_EQ(rows.size(), static_cast<size_t>(kLevelCap));
    for (int i = 0; i < kLevelCap; ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        // Rows are stored by level minus one: rows[0] is level 1 and rows[29] is level 30.
        EXPECT_EQ(rows[i].korvanLevel, i + 1);
        EXPECT_GT(rows[i].health, 0);
        EXPECT_GT(rows[i].armour, 0);
        EXPECT_GE(rows[i].credits, 0);
        if (i + 1 < kLevelCap)
            EXPECT_GT(rows[i].xpNextLevel, 0);  // every level below the cap can be left
        else
            EXPECT_EQ(rows[i].xpNextLevel, 0);  // the cap ends levelling
        // Health and armour may stay equal from one level to the next but must not drop. The first
        // row has no predecessor to compare with.
        if (i > 0) {
            EXPECT_GE(rows[i].health, rows[i - 1].health);
            EXPECT_GE(rows[i].armour, rows[i - 1].armour);
        }
    }
    // A new hero starts from the first row as built.
    EXPECT_EQ(rows[0].health, player->health);
    EXPECT_EQ(rows[0].armour, player->armour);
    EXPECT_EQ(rows[0].xpNextLevel, player->xpNextLevel);
}

TEST_F(PlayerContentTest, DailyTasksComeInTheirFixedOrder) {
    DailyRoster* roster = DailyRoster::Instance();
    ASSERT_NE(roster, nullptr);
    const std::vector<std::string> order = {"Arrest Perps", "Respond To Code Alerts", "Play Story Chapters",
                                            "Receive Cards", "Interrogate Perps"};
    // Stops the test on a different count, since the loop uses one index for both lists.
    ASSERT_EQ(roster->dailyTasks.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const DailyTask& t = roster->dailyTasks[i];
        EXPECT_EQ(t.taskName, order[i]);
        EXPECT_GE(t.maxValue, 1) << t.taskName;
        EXPECT_GT(t.rewards.judgeJewels, 0) << t.taskName;
        EXPECT_EQ(t.currentValue, 0) << t.taskName;
        EXPECT_FALSE(t.hasUnlocked || t.hasClaimed) << t.taskName;
    }
}

TEST_F(PlayerContentTest, CommendationsAreWellFormedAndEachCanBeReached) {
    CommendationDatabase* db = CommendationDatabase::Instance();
    ASSERT_NE(db, nullptr);
    ASSERT_FALSE(db->commendations.empty());
    // Holds plain pointers into the database's own entries, so the database must stay loaded and
    // unchanged while the map is used.
    std::map<int, const BaseCommendation*> byId;
    std::set<CommendationType> kinds;
    std::vector<int> reached;
    for (const auto& c : db->commendations) {
        ASSERT_NE(c, nullptr);
        SCOPED_TRACE("id " + std::to_string(c->id));
        // emplace reports false when the id is already present, and the earlier goal then stays in
        // the map.
        EXPECT_TRUE(byId.emplace(c->id, c.get()).second) << "repeated id";
        EXPECT_GE(c->id, 0);
        // Ids have to fit in 16 unsigned bits, 0 to 65535.
        EXPECT_LE(c->id, 0xFFFF);
        EXPECT_GE(static_cast<int>(c->commendationType), static_cast<int>(CommendationType::Zephrin));
        EXPECT_LE(static_cast<int>(c->commendationType), static_cast<int>(CommendationType::Purchase));
        EXPECT_FALSE(c->commendation.commendationName.empty());
        EXPECT_GE(c->commendation.maxValue, 1);
        EXPECT_GT(c->commendation.rewards.judgeJewels, 0);
        EXPECT_FALSE(c->commendation.hasClaimed);
        kinds.insert(c->commendationType);
        // Goals unlocked from the start are the roots of the walk below.
        if (c->commendation.hasUnlocked) reached.push_back(c->id);
    }
    // Every listed kind has at least one goal.
    EXPECT_EQ(kinds.size(), 15u);
    // Follow the unlock chains from the goals listed at the start: every goal is listed sooner or later.
    std::set<int> seen(reached.begin(), reached.end());
    // The list of reached ids works as a stack. If goal 1 starts unlocked and leads to 2, which
    // leads to 3, it holds 1, then 2, then 3, and ends empty with all three seen.
    while (!reached.empty()) {
        const int id = reached.back();
        reached.pop_back();
        for (int next : byId.at(id)->commendation.unlockNextCommendationID) {
            // Must come before the id is pushed, because byId.at would throw on an unknown id in a
            // later round.
            ASSERT_TRUE(byId.count(next)) << id << " unlocks the unknown id " << next;
            EXPECT_NE(next, id);
            // An id is pushed only the first time it is seen, so the walk ends even if unlock
            // links form a loop.
            if (seen.insert(next).second) reached.push_back(next);
        }
    }
    // The seen ids all come from the map, so equal sizes mean that no goal was left out.
    EXPECT_EQ(seen.size(), byId.size());
}

}  // namespace
