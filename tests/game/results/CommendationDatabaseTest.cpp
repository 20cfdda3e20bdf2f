/*
 * Checks the goal table's lookups, the reports it makes while loading, and the names of the goal
 * kinds. Each table test starts an Engine, builds records with Goal and passes them to
 * AddDatabase, which fills the component before the scene receives it. A LogCapture opened ahead
 * of that call holds the reports. Records are shared pointers, so the lookups are compared by
 * identity and not by content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/results/CommendationDatabase.h"

using namespace engine;
using namespace game;

namespace {

// The follow-on ids are plain numbers and need not belong to a goal in the table, which lets a
// test name one that is absent.
std::shared_ptr<BaseCommendation> Goal(int id, CommendationType type, int maxValue,
                                       std::vector<int> next = {}) {
    auto c = std::make_shared<BaseCommendation>();
    c->id = id;
    c->commendationType = type;
    c->commendation.commendationName = "Goal " + std::to_string(id);
    c->commendation.maxValue = maxValue;
    c->commendation.unlockNextCommendationID = std::move(next);
    return c;
}

// A table set before it wakes, as a scene sets it.
CommendationDatabase* AddDatabase(std::vector<std::shared_ptr<BaseCommendation>> goals) {
    auto root = std::make_unique<GameObject>("CommendationDatabase");
    auto* db = root->AddComponent<CommendationDatabase>();
    db->commendations = std::move(goals);
    Engine::Current().Scenes().AddRoot(std::move(root), nullptr);
    return db;
}

TEST(CommendationDatabase, LookupsReturnTheTablesOwnRecords) {
    Engine e;
    auto kill10 = Goal(5, CommendationType::Kill, 10, {6});
    auto arrest = Goal(3, CommendationType::Arrest, 10);
    auto kill50 = Goal(6, CommendationType::Kill, 50);
    auto twin = Goal(5, CommendationType::Purchase, 1);  // a repeated id: the first one wins
    // Opened before AddDatabase because the repeated id is reported while the table loads.
    LogCapture log;
    CommendationDatabase* db = AddDatabase({kill10, arrest, kill50, twin});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "commendations[3] repeats id 5"));

    EXPECT_EQ(db->FindByID(5), kill10);
    EXPECT_EQ(db->FindByID(6), kill50);
    EXPECT_EQ(db->FindByID(99), nullptr);

    EXPECT_EQ(db->FindCommendationID(kill50), 6);
    EXPECT_EQ(db->FindCommendationID(Goal(6, CommendationType::Kill, 50)), -1);  // an equal copy is not it
    EXPECT_EQ(db->FindCommendationID(nullptr), -1);

    // The kill goals sit at indexes 0 and 2, so the expected list also fixes table order.
    auto kills = db->GetCommendationsByType(CommendationType::Kill);
    EXPECT_EQ(kills, (std::vector<std::shared_ptr<BaseCommendation>>{kill10, kill50}));
    EXPECT_TRUE(db->GetCommendationsByType(CommendationType::Tutorial).empty());
    kills.clear();  // a new list: the table keeps its records
    EXPECT_EQ(db->commendations.size(), 4u);
    // Index 1 of the list is kill50 itself, so a flag set through the list shows on the table's
    // record.
    db->GetCommendationsByType(CommendationType::Kill)[1]->commendation.hasUnlocked = true;
    EXPECT_TRUE(kill50->commendation.hasUnlocked);
}

TEST(CommendationDatabase, BadEntriesAreReportedAndSkipped) {
    Engine e;
    LogCapture log;
    // Goal 1 names ids 2 and 40: 2 is found at index 2, 40 nowhere, so just one of them is
    // reported.
    CommendationDatabase* db = AddDatabase(
        {Goal(1, CommendationType::Arrest, 10, {2, 40}), nullptr, Goal(2, CommendationType::Arrest, 0)});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "commendations[1] is empty"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "commendations[0] (id 1) unlocks id 40, which no goal has"));
    // The comma ends the number, so a message about an id such as 20 would not match.
    EXPECT_FALSE(log.Contains("unlocks id 2,"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "commendations[2] (id 2) has target 0"));
    // A target of 0 brings a warning but the goal stays in use: it is found by id and is one of
    // the two arrest goals.
    EXPECT_EQ(db->FindByID(2), db->commendations[2]);
    EXPECT_EQ(db->GetCommendationsByType(CommendationType::Arrest).size(), 2u);
    // The table holds a null at index 1, yet a null argument must still give -1 and not that
    // index.
    EXPECT_EQ(db->FindCommendationID(nullptr), -1);
}

TEST(CommendationType, EveryKindHasItsMemberName) {
    const char* names[] = {"NotSet",        "Tutorial",       "Zephrin",   "Upgraded",    "VQZ",
                           "ZephrinMedium", "UpgradedMedium", "VQZMedium", "ZephrinHard", "UpgradedHard",
                           "VQZHard",       "Arrest",         "Kill",      "Patrols",     "Facebook",
                           "Twitter",       "Purchase"};
    // The position in names is the enum's number, so 12 must give Kill and Kill must give 12; a
    // new kind needs both the array and the bound extended.
    for (int value = 0; value <= 16; ++value) {
        const auto type = static_cast<CommendationType>(value);
        EXPECT_EQ(EnumName(type), names[value]);
        EXPECT_EQ(EnumFromName<CommendationType>(names[value]), type);
    }
}

}  // namespace
