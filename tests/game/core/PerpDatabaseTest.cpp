/*
 * Checks lookups over several tables of perps and decks that exist in the scene at once. A global
 * id packs the table's databaseID into the upper 16 bits and the record's id into the lower 16.
 * The static lookups use a shared list of enabled tables, which is marked dirty when a table is
 * enabled or disabled and is built again on the next read; GetItemByType and GetItem look only in
 * the instance table. Each test makes its Engine first, because the tables are components on
 * objects in its world.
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
#include "game/core/PerpDatabase.h"
#include "game/core/PerpDeckDatabase.h"

using namespace engine;
using namespace game;

namespace {

// Builds a new record on each call, so perps with equal ids are still different objects and can be
// told apart by pointer.
std::shared_ptr<BasePerp> Perp(int id, PerpType type = PerpType::StandardGeneric, bool custom = false) {
    auto p = std::make_shared<BasePerp>();
    p->id = id;
    p->perpType = type;
    p->isCustomPerp = custom;
    return p;
}

// Adds a table on an object of its own. AddComponent comes first and the id and records are filled
// in afterwards, so lookups belong after the return.
PerpDatabase* PerpTable(const std::string& name, int databaseId,
                        std::vector<std::shared_ptr<BasePerp>> perps) {
    auto* t = GameObject::Create(name)->AddComponent<PerpDatabase>();
    t->databaseID = databaseId;
    t->basePerp = std::move(perps);
    return t;
}

TEST(PerpDatabase, GlobalIdNamesTableInHighHalfAndRecordInLowHalf) {
    Engine e;
    auto seven0 = Perp(7);
    auto seven3 = Perp(7);
    auto sevenNeg = Perp(7);
    PerpTable("table0", 0, {Perp(1), seven0});
    PerpDatabase* table3 = PerpTable("table3", 3, {Perp(2), seven3});
    PerpTable("tableNeg", -1, {sevenNeg});

    struct Case {
        int globalId;
        std::shared_ptr<BasePerp> expected;
    };
    // For 196615, shifting right by 16 gives 3 and the low half gives 7. For -65529, which is
    // -65536 + 7, the same steps give -1 and 7.
    const Case cases[] = {
        {196615, seven3},          // 3 << 16 | 7
        {7, seven0},               // table 0
        {(3 << 16) | 8, nullptr},  // table 3 has no record 8
        {(5 << 16) | 7, nullptr},  // no table 5
        {-65529, sevenNeg},        // the shift keeps the sign: table -1, record 7
    };
    for (const Case& c : cases) EXPECT_EQ(PerpDatabase::FindByID(c.globalId), c.expected) << c.globalId;

    EXPECT_EQ(PerpDatabase::FindItemID(seven3), 196615);
    EXPECT_EQ(PerpDatabase::FindItemID(seven0), 7);
    EXPECT_EQ(PerpDatabase::FindItemID(sevenNeg), -65529);
    // Identity, not equal fields: a copy of a record is in no table.
    EXPECT_EQ(PerpDatabase::FindItemID(std::make_shared<BasePerp>(*seven3)), -1);
    EXPECT_EQ(PerpDatabase::FindItemID(nullptr), -1);

    // Without table 3 its global ids find nothing, though table 0 holds a record 7.
    table3->SetEnabled(false);
    EXPECT_EQ(PerpDatabase::FindByID(196615), nullptr);
    EXPECT_EQ(PerpDatabase::FindItemID(seven3), -1);
    // An absent table counts as -1, which callers can tell from a count of records.
    EXPECT_EQ(PerpDatabase::GetDatabaseItemCount(3), -1);
    EXPECT_EQ(PerpDatabase::GetDatabase(3), nullptr);
}

TEST(PerpDatabase, ListIsLookedUpAgainOnlyAfterATableIsEnabledOrDisabled) {
    Engine e;
    PerpDatabase* a = PerpTable("a", 0, {});
    PerpDatabase* b = PerpTable("b", 1, {});
    EXPECT_EQ(PerpDatabase::list().size(), 2u);
    // Reading the list above searched for the tables and cleared the flag.
    EXPECT_FALSE(PerpDatabase::mIsDirty);

    // A table on an object made inactive is not enabled, so the list stays as it was found.
    auto* holder = GameObject::Create("late");
    holder->SetActive(false);
    auto* late = holder->AddComponent<PerpDatabase>();
    late->databaseID = 2;
    EXPECT_FALSE(PerpDatabase::mIsDirty);
    EXPECT_EQ(PerpDatabase::list().size(), 2u);
    holder->SetActive(true);
    EXPECT_TRUE(PerpDatabase::mIsDirty);
    EXPECT_EQ(PerpDatabase::list().size(), 3u);

    b->SetEnabled(false);
    // Disabling the middle table must keep the others in their order.
    ASSERT_EQ(PerpDatabase::list().size(), 2u);
    EXPECT_EQ(PerpDatabase::list()[0].Get(), a);
    EXPECT_EQ(PerpDatabase::list()[1].Get(), late);
    b->SetEnabled(true);
    EXPECT_EQ(PerpDatabase::list().size(), 3u);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(PerpDatabase::list().size(), 2u);

    // Destroy takes effect at the end of the frame, so a frame runs before the list is read. With
    // b gone and a inactive since the step above, late is the one table left.
    Destroy(b->gameObject());
    e.RunFrame();
    ASSERT_EQ(PerpDatabase::list().size(), 1u);
    EXPECT_EQ(PerpDatabase::GetDatabase(2), late);
}

TEST(PerpDatabase, TheFirstTableOfADatabaseIdAnswersForIt) {
    Engine e;
    auto first = Perp(4);
    PerpTable("first", 2, {first, Perp(5)});
    PerpTable("second", 2, {Perp(4), Perp(5), Perp(6)});
    EXPECT_EQ(PerpDatabase::GetDatabase(2)->gameObject()->name, "first");
    // The count covers the first table alone: 2, not the 3 of the second table or 5 for both.
    EXPECT_EQ(PerpDatabase::GetDatabaseItemCount(2), 2);
    EXPECT_EQ(PerpDatabase::FindByID((2 << 16) | 4), first);
    EXPECT_EQ(PerpDatabase::FindByID((2 << 16) | 6), nullptr);  // only in the second table
}

TEST(PerpDatabase, GetItemsByTypeWalksEveryTableInListOrder) {
    Engine e;
    auto a1 = Perp(1, PerpType::HeavyPunk);
    auto a2 = Perp(3, PerpType::HeavyPunk, true);
    auto b1 = Perp(1, PerpType::HeavyPunk);
    auto b2 = Perp(9, PerpType::HeavyPunk);
    PerpTable("a", 0, {a1, Perp(2, PerpType::StandardPunk), a2});
    PerpTable("b", 1, {b1, b2, Perp(4, PerpType::HeavyBrute)});
    // Both tables hold an id 1, and neither record is dropped as a duplicate. The custom perp a2
    // is included, unlike in GetItemByType.
    EXPECT_EQ(PerpDatabase::GetItemsByType(PerpType::HeavyPunk), (std::vector{a1, a2, b1, b2}));
    EXPECT_TRUE(PerpDatabase::GetItemsByType(PerpType::StandardRobot).empty());
}

TEST(PerpDatabase, GetItemByTypeTakesTheLastGenericPerpOfTheInstanceTable) {
    {
        Engine e;
        // Even without a table the result can be dereferenced: it is a default record whose type
        // is NotSet.
        EXPECT_EQ(PerpDatabase::GetItemByType(PerpType::HeavyPunk)->perpType, PerpType::NotSet);  // no table
        auto generic1 = Perp(1, PerpType::HeavyPunk);
        auto generic2 = Perp(2, PerpType::HeavyPunk);
        PerpTable(
            "main", 0,
            {generic1, generic2, Perp(3, PerpType::HeavyPunk, true), Perp(4, PerpType::HeavyBrute, true)});
        PerpTable("other", 1, {Perp(5, PerpType::HeavyPunk)});  // not the instance
        // The later generic2 wins over generic1, and the custom perp with id 3 does not replace
        // it. The perp in the other table is not considered.
        EXPECT_EQ(PerpDatabase::GetItemByType(PerpType::HeavyPunk), generic2);
        // Only custom perps of the type: a fresh default record, found in no table.
        auto fresh = PerpDatabase::GetItemByType(PerpType::HeavyBrute);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->perpType, PerpType::NotSet);
        EXPECT_EQ(PerpDatabase::FindItemID(fresh), -1);
    }
}

TEST(PerpDatabase, RecordsThatCannotBeToldApartAreReportedWhenTheTableLoads) {
    RegisterEngineTypes();
    RegisterGameTypes();
    Engine e;
    // Entries are numbered from 0: a record with id 3, a second with the same id, one whose id
    // needs more than 16 bits, an empty entry, and a valid record with id 4.
    e.Scenes().RegisterSceneSource("Perps", [] {
        return ParseSceneText(R"({"objects": [{"name": "Perps", "components": [{"type": "PerpDatabase",
            "databaseID": 1, "basePerp": [
              {"id": 3, "perpType": "HeavyPunk"}, {"id": 3}, {"id": 70000}, null, {"id": 4}]}]}]})",
                              "Perps.json", ".");
    });
    LogCapture log;
    ASSERT_TRUE(e.Scenes().LoadScene("Perps"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PerpDatabase 1: id 3 is used twice; lookups find the first"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PerpDatabase 1: id 70000 is outside 0 to 65535"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PerpDatabase 1: entry 3 is empty"));
    // One message for each fault; the entry with id 4 adds none.
    EXPECT_EQ(log.Count("PerpDatabase 1"), 3);

    PerpDatabase* table = PerpDatabase::GetDatabase(1);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(PerpDatabase::FindByID((1 << 16) | 3)->perpType, PerpType::HeavyPunk);  // the first of the two
    EXPECT_EQ(PerpDatabase::FindByID((1 << 16) | 4), table->basePerp[4]);  // the empty entry is skipped
    // 70000 does not fit the low half: it has no global id rather than one naming record 4464 of table 2.
    EXPECT_EQ(PerpDatabase::FindItemID(table->basePerp[2]), -1);
}

TEST(PerpDeckDatabase, DecksByPlainIdOnTheInstanceAndByWeaponCategoryOverAllTables) {
    Engine e;
    auto deck = [](int id, WeaponName category) {
        auto d = std::make_shared<BasePerpDeck>();
        d->id = id;
        d->weaponCategory = category;
        return d;
    };
    auto fists = deck(0, WeaponName::Fist);
    auto knives = deck(1, WeaponName::Knife);
    auto moreKnives = deck(1, WeaponName::Knife);
    auto* main = GameObject::Create("decks")->AddComponent<PerpDeckDatabase>();
    main->basePerpDeck = {fists, knives};
    auto* extra = GameObject::Create("extra")->AddComponent<PerpDeckDatabase>();
    extra->databaseID = 4;
    extra->basePerpDeck = {moreKnives};

    // GetItem takes the plain record id and looks in the instance table, so 1 gives knives. The
    // global id (4 << 16) | 1, which is 262145, gives moreKnives.
    EXPECT_EQ(PerpDeckDatabase::Instance()->GetItem(1), knives);
    EXPECT_EQ(PerpDeckDatabase::Instance()->GetItem(2), nullptr);
    EXPECT_EQ(PerpDeckDatabase::FindByID((4 << 16) | 1), moreKnives);
    EXPECT_EQ(PerpDeckDatabase::FindItemID(moreKnives), (4 << 16) | 1);
    EXPECT_EQ(PerpDeckDatabase::GetItemsByType(WeaponName::Knife), (std::vector{knives, moreKnives}));
    EXPECT_EQ(PerpDeckDatabase::GetDatabaseItemCount(4), 1);
}

}  // namespace
