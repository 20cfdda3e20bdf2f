/*
 * Checks the chapter table's lookups, first on tables built in code and then on one parsed from
 * scene text. The lookups hand back shared records, so the tests compare pointers rather than
 * contents, and a change made through a result shows in the table. The last test loads a scene
 * with faulty entries and reads the captured log, then confirms that reporting removed nothing.
 * Each test constructs its Engine before it creates a table or loads a scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "game/GameTypes.h"
#include "game/encounter/EncounterDatabase.h"

using namespace engine;
using namespace game;

namespace {

using EncounterPtr = std::shared_ptr<BaseEncounter>;

EncounterPtr Chapter(int id, EncounterType type = EncounterType::Scenario) {
    auto e = std::make_shared<BaseEncounter>();
    e->id = id;
    e->encounterType = type;
    return e;
}

// The records are assigned after AddComponent returns, so nothing the component does while being
// added can see them. Checks made at load therefore need the scene-text route of the last test.
EncounterDatabase* Table(std::vector<EncounterPtr> encounters) {
    auto* t = GameObject::Create("EncounterDatabase")->AddComponent<EncounterDatabase>();
    t->encounters = std::move(encounters);
    return t;
}

TEST(EncounterDatabase, LookupsGoByIdInListOrderAndByIdentity) {
    Engine e;
    auto first = Chapter(7);
    auto second = Chapter(7);  // the same id again: lookups find the earlier one
    auto other = Chapter(8);
    EncounterDatabase* t = Table({other, first, second});

    EXPECT_EQ(t->FindByID(7), first);
    EXPECT_EQ(t->FindByID(8), other);
    EXPECT_EQ(t->FindByID(9), nullptr);
    // Both id-7 records give 7, so this shows that the second one is found, not which entry
    // matched.
    EXPECT_EQ(t->FindEncounterID(second), 7);
    EXPECT_EQ(t->FindEncounterID(other), 8);
    // A record equal to a listed one but not itself listed is not in the table.
    EXPECT_EQ(t->FindEncounterID(std::make_shared<BaseEncounter>(*other)), -1);
    EXPECT_EQ(t->FindEncounterID(nullptr), -1);
}

TEST(EncounterDatabase, GetEncountersByTypeGivesANewListInTableOrder) {
    Engine e;
    auto a = Chapter(1);
    auto b = Chapter(2, EncounterType::Orsinax);
    auto c = Chapter(3);
    // The null entry stands for an empty slot: filtering by type has to pass over it, and it must
    // not turn up under NotSet either.
    EncounterDatabase* t = Table({a, b, c, nullptr});

    auto stories = t->GetEncountersByType(EncounterType::Scenario);
    EXPECT_EQ(stories, (std::vector<EncounterPtr>{a, c}));
    EXPECT_EQ(t->GetEncountersByType(EncounterType::Orsinax), std::vector<EncounterPtr>{b});
    EXPECT_TRUE(t->GetEncountersByType(EncounterType::NotSet).empty());
    stories.clear();
    EXPECT_EQ(t->encounters.size(), 4u);
    // The records themselves are shared: progress written through a lookup lands in the table.
    t->GetEncountersByType(EncounterType::Scenario)[1]->scenario.hasCompleted = true;
    // Scenario result 1 is c, which sits at table index 2 because b, of another type, lies
    // between.
    EXPECT_TRUE(t->encounters[2]->scenario.hasCompleted);

    EncounterDatabase* empty = Table({});
    EXPECT_TRUE(empty->GetEncountersByType(EncounterType::Scenario).empty());
}

// A table read from a scene, as the editor data is: Awake reports what the set-up cannot use.
TEST(EncounterDatabase, ChaptersThatBreakTheStagePairingAreReportedWhenLoaded) {
    Engine e;
    RegisterEngineTypes();
    RegisterGameTypes();
    LogCapture log;
    e.Scenes().RegisterSceneSource("Stories", [] {
        return ParseSceneText(R"({"objects": [{"name": "Stories", "components": [{"type": "EncounterDatabase",
            "encounters": [
              {"id": 1, "scenario": {"chapters": [{}]}, "stages": [{}, {}]},
              {"id": 2, "scenario": {"chapters": [{}, {}]}, "stages": [{}, {}]},
              {"id": 3, "stages": [{}]},
              {"id": 1, "scenario": {"chapters": [{}]}, "stages": [{}, {}]},
              null]}]}]})",
                              "stories", "");
    });
    ASSERT_TRUE(e.Scenes().LoadScene("Stories"));
    // Entry 0 pairs one fight with two stages and is accepted, while two fights with two stages
    // are reported. Entry 3 has the same valid pairing, so its only complaint is the repeated id,
    // worded differently from this text.
    EXPECT_FALSE(log.Contains("(id 1) has"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "entry 1 (id 2) has 2 stages for 2 fights"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "entry 2 (id 3) has no fights"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "entry 3 (id 1) repeats an id"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "entry 4 holds no chapter"));
    // The records stay as they are; lookups still answer.
    ASSERT_NE(EncounterDatabase::Instance(), nullptr);
    // Five counts the repeated id and the null entry too.
    EXPECT_EQ(EncounterDatabase::Instance()->encounters.size(), 5u);
    EXPECT_EQ(EncounterDatabase::Instance()->FindByID(3)->id, 3);
}

}  // namespace
