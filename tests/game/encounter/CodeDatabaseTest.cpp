/*
 * Checks how code families are found by a global id across several tables, when the shared list of
 * tables is rebuilt, and which faulty data is reported on load. The first two tests build tables
 * in memory, while the last loads one from scene text and reads the captured log. Each test starts
 * its own engine before creating objects.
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
#include "game/encounter/CodeDatabase.h"

using namespace engine;
using namespace game;

namespace {

using CodePtr = std::shared_ptr<BaseCode>;

CodePtr Family(int id) {
    auto c = std::make_shared<BaseCode>();
    c->id = id;
    return c;
}

// The id and the families are assigned after the component is added, so nothing that runs during
// AddComponent can see them.
CodeDatabase* Table(const std::string& name, int databaseId, std::vector<CodePtr> families) {
    auto* t = GameObject::Create(name)->AddComponent<CodeDatabase>();
    t->databaseID = databaseId;
    t->baseCode = std::move(families);
    return t;
}

// Family id 5 is in two tables, so only the high half can tell the two apart. Id 9 is twice in
// table 2, which shows that the first match wins.
TEST(CodeDatabase, GlobalIdsNameTheTableInTheHighHalfAndTheFamilyInTheLowHalf) {
    Engine e;
    auto one5 = Family(5);
    auto two5 = Family(5);
    auto twoFirst9 = Family(9);
    Table("codes1", 1, {Family(4), one5});
    CodeDatabase* two = Table("codes2", 2, {twoFirst9, two5, Family(9)});
    Table("empty", 3, {});

    struct Case {
        int globalId;
        CodePtr expected;
    };
    const Case cases[] = {
        {131077, two5},              // 2 << 16 | 5
        {65541, one5},               // 1 << 16 | 5
        {(2 << 16) | 9, twoFirst9},  // the first family with that id
        {(2 << 16) | 6, nullptr},    // a known table without the family
        {(7 << 16) | 5, nullptr},    // no table 7
        {5, nullptr},                // no table 0
        {-65531, nullptr},           // the shift keeps the sign: table -1, which is not loaded
    };
    for (const Case& c : cases) EXPECT_EQ(CodeDatabase::FindByID(c.globalId), c.expected) << c.globalId;

    // The way back from family to global id: table 2 and family 5 give 2 * 65536 + 5 = 131077. The
    // family is matched by pointer, not by its id.
    EXPECT_EQ(CodeDatabase::FindItemID(two5), 131077);
    EXPECT_EQ(CodeDatabase::FindItemID(one5), 65541);
    EXPECT_EQ(CodeDatabase::FindItemID(std::make_shared<BaseCode>(*two5)), -1);  // a copy is in no table
    EXPECT_EQ(two->GetItem(9), twoFirst9);
    EXPECT_EQ(two->GetItem(4), nullptr);

    // The count includes both families with id 9. An empty table gives 0, a table that is not
    // loaded gives -1, so callers can tell them apart.
    EXPECT_EQ(CodeDatabase::GetDatabaseItemCount(2), 3);
    EXPECT_EQ(CodeDatabase::GetDatabaseItemCount(3), 0);
    EXPECT_EQ(CodeDatabase::GetDatabaseItemCount(4), -1);
    EXPECT_EQ(CodeDatabase::GetDatabase(2), two);
    EXPECT_EQ(CodeDatabase::GetDatabase(4), nullptr);
}

TEST(CodeDatabase, ListIsCollectedAgainOnlyAfterATableIsEnabledOrDisabled) {
    Engine e;
    CodeDatabase* a = Table("a", 0, {Family(1)});
    CodeDatabase* b = Table("b", 1, {Family(1)});
    // This call collects the tables and clears the dirty flag; later calls return the same list
    // object while the flag stays clear.
    const auto* first = &CodeDatabase::list();
    ASSERT_EQ(CodeDatabase::list().size(), 2u);
    EXPECT_FALSE(CodeDatabase::mIsDirty);
    EXPECT_EQ(&CodeDatabase::list(), first);
    EXPECT_EQ(CodeDatabase::list()[0].Get(), a);

    // Disabling only marks the list dirty. The next lookup must leave table 1 out, so global id
    // 65537 finds nothing until the table is enabled again.
    b->SetEnabled(false);
    EXPECT_TRUE(CodeDatabase::mIsDirty);
    EXPECT_EQ(CodeDatabase::FindByID((1 << 16) | 1), nullptr);
    ASSERT_EQ(CodeDatabase::list().size(), 1u);
    b->SetEnabled(true);
    EXPECT_EQ(CodeDatabase::list().size(), 2u);
    EXPECT_NE(CodeDatabase::FindByID((1 << 16) | 1), nullptr);
}

// Each family reads the lists the map draws from; a variant that cannot be drawn is reported on load.
TEST(CodeDatabase, VariantsTheMapCannotDrawAreReportedWhenLoaded) {
    Engine e;
    // The scene text names its component type as a string, so the types are registered before the
    // scene is loaded.
    RegisterEngineTypes();
    RegisterGameTypes();
    LogCapture log;
    e.Scenes().RegisterSceneSource("Codes", [] {
        return ParseSceneText(R"({"objects": [{"name": "Codes", "components": [{"type": "CodeDatabase",
            "databaseID": 40000, "baseCode": [
              {"id": 0, "code": {"codeDetails": [
                {"offence": "Fine", "criminals": ["punk"], "minPerpAmount": 1, "maxPerpAmount": 3,
                 "environmentIdentifiers": [1], "perpIdPools": [1, 2], "difficulty": "Medium"},
                {"offence": "Silent", "minPerpAmount": 1, "maxPerpAmount": 2, "environmentIdentifiers": [1],
                 "perpIdPools": [1]},
                {"offence": "Nowhere", "criminals": ["punk"], "minPerpAmount": 1, "maxPerpAmount": 2,
                 "perpIdPools": [1]},
                {"offence": "Crowd", "criminals": ["punk"], "minPerpAmount": 2, "maxPerpAmount": 5,
                 "environmentIdentifiers": [1], "perpIdPools": [1, 2, 2, 3]},
                {"offence": "Backwards", "criminals": ["punk"], "minPerpAmount": 3, "maxPerpAmount": 1,
                 "environmentIdentifiers": [1], "perpIdPools": [1, 2, 3]}]}},
              {"id": 70000}]}]}]})",
                              "codes", "");
    });
    ASSERT_TRUE(e.Scenes().LoadScene("Codes"));
    EXPECT_FALSE(log.Contains("(Fine)"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "(Silent) names no criminals"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "(Nowhere) has no environments"));
    // The maximum is exclusive: a range of 2 to 5 draws at most 4 perps. The pool 1, 2, 2, 3 holds
    // only 3 distinct ids, because the repeated 2 counts once.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "(Crowd) draws up to 4 perps from 3 distinct perp ids"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "(Backwards) has a perp count range that ends before it starts"));
    // A table id above 32767 does not fit the high half of a signed 32-bit global id: 40000 *
    // 65536 is over 2147483647.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "database id is outside 0 to 32767"));
    // A family id above 65535 would spill into the table's half: 70000 is 65536 + 4464, which
    // reads as table 1, family 4464.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "id 70000 is outside 0 to 65535"));
    // Nothing is dropped: the map's own guards decide.
    ASSERT_NE(CodeDatabase::Instance(), nullptr);
    EXPECT_EQ(CodeDatabase::Instance()->baseCode[0]->code.codeDetails.size(), 5u);
    EXPECT_EQ(CodeDatabase::Instance()->baseCode[0]->code.codeDetails[0].difficulty, CodeDifficulty::Medium);
}

}  // namespace
