/*
 * Exercises the card table through a running engine: lookups, filtered lists, inventory changes,
 * upgrades and the warnings given at load. Tests on the fixture begin with an empty table and fill
 * it through Add, which hands back the same shared record that the table holds, so a change made
 * by the database shows on the test's own pointer. Upgrade reports land in a recording analytics
 * service, log messages in a LogCapture opened before the call, and random draws are scripted. The
 * last test goes another way and loads the table from scene text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/services/Analytics.h"
#include "engine/platform/services/Services.h"
#include "engine/scene/World.h"
#include "game/core/CardDatabase.h"
#include "game/core/CoreTypes.h"
#include "game/core/Player.h"

using namespace engine;
using namespace game;

namespace {

using CardPtr = std::shared_ptr<BaseCard>;

// The defaults describe a locked common action card with one copy, so a test names just what
// matters to it. Designated initialisers must follow the declaration order here; moving a field
// breaks the calls that name several.
struct CardSpec {
    int id = 0;
    CardType type = CardType::Action;
    CardRarity rarity = CardRarity::Common;
    bool unlocked = false;
    int copies = 1;
};

// Row i gets the level text i + 1 and needs 5 * (i + 1) experience, so three rows need 5, 10 and
// 15. With rows = 0 the level list is present but empty, which differs from a list that has been
// reset.
CardPtr MakeCard(const CardSpec& s, int rows = 3) {
    auto c = std::make_shared<BaseCard>();
    c->id = s.id;
    c->cardType = s.type;
    c->cardRarity = s.rarity;
    c->isUnlocked = s.unlocked;
    c->quantityInInventory = s.copies;
    for (int i = 0; i < rows; ++i) {
        auto row = std::make_shared<CardLevel>();
        row->level = std::to_string(i + 1);
        row->xpNeededForNextLevel = 5 * (i + 1);
        c->cardLevel->push_back(row);
    }
    return c;
}

// Keeps order and repeats, so comparisons also check the order of a query. Entries are
// dereferenced unchecked: pass query results, not a raw table that may contain null.
std::vector<int> Ids(const std::vector<CardPtr>& list) {
    std::vector<int> ids;
    for (auto& c : list) ids.push_back(c->id);
    return ids;
}

// Stores copies of the name and parameters, in the order of the calls, so tests can inspect them
// after the upgrade has returned.
struct RecordedAnalytics : Analytics {
    std::vector<std::pair<std::string, EventParameters>> events;
    void CustomEvent(const std::string& name, const EventParameters& parameters) override {
        events.emplace_back(name, parameters);
    }
};

// Member order matters: the engine is constructed before the component is created and the service
// installed. Both db and analytics are non-owning; the service was moved into Services.
struct CardDatabaseTest : ::testing::Test {
    Engine engine;
    CardDatabase* db = GameObject::Create("CardData")->AddComponent<CardDatabase>();
    RecordedAnalytics& analytics = static_cast<RecordedAnalytics&>(
        Services::Current().Install<Analytics>(std::make_unique<RecordedAnalytics>()));

    // Writes straight to the table without toggling the component, so work tied to enabling does
    // not run again. The returned pointer shares ownership and stays valid after the table is
    // cleared.
    CardPtr Add(const CardSpec& s, int rows = 3) {
        db->cards.push_back(MakeCard(s, rows));
        return db->cards.back();
    }
};

TEST_F(CardDatabaseTest, FindByIDGivesTheFirstRecordAndFindCardIDOnlyTheVeryObject) {
    auto first = Add({.id = 7});
    auto second = Add({.id = 7});
    db->cards.push_back(nullptr);  // an empty entry is passed over
    auto other = Add({.id = 9});
    EXPECT_EQ(db->FindByID(7), first);
    EXPECT_EQ(db->FindByID(9), other);
    EXPECT_EQ(db->FindByID(8), nullptr);

    // The second record is matched by address; a search by id would have stopped at the first.
    EXPECT_EQ(db->FindCardID(second), 7);
    auto copy = std::make_shared<BaseCard>(*first);  // equal fields, another object
    EXPECT_EQ(db->FindCardID(copy), -1);
    // The table contains a null entry at this point, so a bare pointer comparison would match it.
    // The answer must still be -1.
    EXPECT_EQ(db->FindCardID(nullptr), -1);
    EXPECT_EQ(CardDatabase::Instance(), db);
}

TEST_F(CardDatabaseTest, ShopPoolNeverHoldsCards86And92) {
    Add({.id = 86, .unlocked = true});
    Add({.id = 5});
    Add({.id = 92, .unlocked = true});
    Add({.id = 6, .rarity = CardRarity::Rare, .unlocked = true});
    Add({.id = 8, .type = CardType::Trait, .unlocked = true});
    // Card 5 is locked and still listed, so this query ignores the lock. Cards 86 and 92 match
    // type and rarity but are held back, while the unlocked query below returns both.
    EXPECT_EQ(Ids(db->GetCardsByTypeAndRarity(CardType::Action, CardRarity::Common)), (std::vector<int>{5}));
    EXPECT_EQ(Ids(db->GetUnlockedCardsByTypeAndRarity(CardType::Action, CardRarity::Common)),
              (std::vector<int>{86, 92}));
    EXPECT_EQ(Ids(db->GetCardsByTypeAndRarity(CardType::Action, CardRarity::Rare)), (std::vector<int>{6}));

    db->cards.erase(db->cards.begin() + 1);  // the only common cards left are 86 and 92
    EXPECT_TRUE(db->GetCardsByTypeAndRarity(CardType::Action, CardRarity::Common).empty());
}

TEST_F(CardDatabaseTest, TypeQueriesKeepTableOrderAndHandOutTheTableRecords) {
    auto a = Add({.id = 3, .unlocked = true});
    Add({.id = 1, .type = CardType::Interrogation});
    auto b = Add({.id = 2});
    db->cards.push_back(nullptr);
    Add({.id = 0, .unlocked = true})->isCoreCard = true;
    // The stored order is 3, 1, 2, null, 0. Dropping the interrogation card and the empty entry
    // leaves 3, 2, 0: nothing is sorted, and 0 counts as an ordinary id.
    EXPECT_EQ(Ids(db->GetCardsByType(CardType::Action)), (std::vector<int>{3, 2, 0}));
    EXPECT_EQ(Ids(db->GetUnlockedCardsByType(CardType::Action)), (std::vector<int>{3, 0}));
    EXPECT_EQ(Ids(db->GetCoreCardsByType(CardType::Action)), (std::vector<int>{0}));
    EXPECT_TRUE(db->GetCardsByType(CardType::Booster).empty());
    EXPECT_EQ(db->GetCardsByType(CardType::Action)[1], b);  // not a copy
    db->GetCardsByType(CardType::Action)[0]->currentXpCount = 40;
    EXPECT_EQ(a->currentXpCount, 40);
}

// The by-type query for unlocked cards also writes: it lowers currentLevel on the stored record to
// the row count, but not below 1. With 5 rows level 6 becomes 5; with no rows level 3 becomes 1.
TEST_F(CardDatabaseTest, UnlockedQueryBringsLevelledCardsBackWithinTheirRows) {
    struct Case {
        bool canLevel;
        bool unlocked;
        int rows;
        int level;
        int expected;
    };
    const Case cases[] = {
        {true, true, 5, 6, 5},                          // corrected, and kept in the table
        {false, true, 5, 6, 6},                         // only levelled cards are corrected
        {true, false, 5, 6, 6},                         // nor are locked ones
        {true, true, 5, 3, 3},  {true, true, 0, 3, 1},  // no rows: never below level 1
    };
    for (const Case& k : cases) {
        db->cards.clear();
        auto card = Add({.id = 1, .unlocked = k.unlocked}, k.rows);
        card->canLevel = k.canLevel;
        card->currentLevel = k.level;
        // The returned list is dropped on purpose; the effect on the stored card is what the case
        // checks.
        db->GetUnlockedCardsByType(CardType::Action);
        EXPECT_EQ(card->currentLevel, k.expected) << k.canLevel << k.unlocked << k.rows << k.level;
    }
    // The by-rarity query leaves levels alone.
    auto card = db->cards[0];
    // The card left by the last case is unlocked, can level and has no rows. Two rows against
    // level 4 would be corrected by the by-type query, which makes it a fair probe for this one.
    card->cardLevel->resize(2);
    card->currentLevel = 4;
    db->GetUnlockedCardsByTypeAndRarity(CardType::Action, CardRarity::Common);
    EXPECT_EQ(card->currentLevel, 4);
}

// Unlocking sets the copies to 1 instead of adding one, so 3 becomes 1. Experience of 0 rises to 1
// and 4 stays; locking turns 1 back into 0 but leaves 2 alone.
TEST_F(CardDatabaseTest, UnlockGivesExactlyOneCopyAndLockTakesThemAll) {
    struct Case {
        bool unlock;
        bool wasUnlocked;
        int copies;
        int xp;
        int expectedCopies;
        int expectedXp;
    };
    const Case cases[] = {
        {true, true, 3, 4, 1, 4},
        {true, false, 0, 0, 1, 1},
        {false, true, 2, 1, 0, 0},
        {false, true, 2, 2, 0, 2},
    };
    for (const Case& k : cases) {
        db->cards.clear();
        auto card = Add({.id = 11, .unlocked = k.wasUnlocked, .copies = k.copies});
        auto twin = Add({.id = 11, .unlocked = k.wasUnlocked, .copies = k.copies});
        card->currentXpCount = twin->currentXpCount = k.xp;
        auto stranger = Add({.id = 12, .unlocked = k.wasUnlocked, .copies = k.copies});
        // The request is a separate object whose own count must stay as it was: changes go to the
        // table records sharing its id, here both card and twin.
        auto request = std::make_shared<BaseCard>(*card);  // the id is what counts
        k.unlock ? db->IncrementAndUnlockCard(request) : db->DecrementAndLockCard(request);
        for (auto& c : {card, twin}) {
            EXPECT_EQ(c->isUnlocked, k.unlock);
            EXPECT_EQ(c->quantityInInventory, k.expectedCopies);
            EXPECT_EQ(c->currentXpCount, k.expectedXp);
        }
        EXPECT_EQ(stranger->quantityInInventory, k.copies);
        EXPECT_EQ(request->quantityInInventory, k.copies);
    }
}

// Either record can stand for the id. Adding 2 turns 1 and 4 into 3 and 6; taking 5 then leaves -2
// and 1, so callers must check the stock beforehand.
TEST_F(CardDatabaseTest, QuantityChangesReachEveryRecordOfTheIdWithoutALowerBound) {
    auto card = Add({.id = 2, .copies = 1});
    auto twin = Add({.id = 2, .copies = 4});
    db->IncrementCardQuantity(card, 2);
    EXPECT_EQ(card->quantityInInventory, 3);
    EXPECT_EQ(twin->quantityInInventory, 6);
    db->DecrementCardQuantity(twin, 5);
    EXPECT_EQ(card->quantityInInventory, -2);
    EXPECT_EQ(twin->quantityInInventory, 1);
    LogCapture log;
    db->IncrementCardQuantity(nullptr, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "IncrementCardQuantity was given no card"));
}

// An ordinary card needs to be unlocked with more than one copy, which rules out 3 and 5. A
// booster needs at least one copy and may be locked, which admits 4 and rules out 1.
TEST_F(CardDatabaseTest, BoostersAndDuplicatesListsSpareCopiesThenBoostersHeld) {
    Add({.id = 1, .type = CardType::Booster, .copies = 0});
    Add({.id = 2, .unlocked = true, .copies = 2});
    Add({.id = 3, .unlocked = true, .copies = 1});
    Add({.id = 4, .type = CardType::Booster, .unlocked = false, .copies = 3});
    Add({.id = 5, .unlocked = false, .copies = 5});
    EXPECT_EQ(Ids(db->GetBoostersAndDuplicates()), (std::vector<int>{2, 4}));
}

TEST_F(CardDatabaseTest, DuplicateGoesToOneUnlockedActionCardDrawnAtRandom) {
    Add({.id = 1, .unlocked = true});
    Add({.id = 2, .unlocked = false});
    auto picked = Add({.id = 3, .unlocked = true});
    Random::ScriptInts({1});  // index 1 of the two unlocked cards
    EXPECT_EQ(db->GetUnlockedCardAsDuplicate(), picked);
    EXPECT_EQ(picked->quantityInInventory, 2);
    EXPECT_EQ(db->cards[0]->quantityInInventory, 1);

    // Removes both unlocked cards, 1 and 3, leaving the locked card 2 and so no candidate.
    db->cards.erase(db->cards.begin());
    db->cards.pop_back();
    Random::ScriptInts({42});
    EXPECT_EQ(db->GetUnlockedCardAsDuplicate(), nullptr);
    EXPECT_EQ(Random::Range(0, 100), 42);  // nothing was drawn
    // The script is set through static calls, not held by the fixture, so it is cleared before
    // another test draws.
    Random::ClearScript();
}

TEST_F(CardDatabaseTest, UpgradeRaisesOneLevelAndPaysTheRowsExperience) {
    auto card = Add({.id = 1, .unlocked = true}, 3);  // rows need 5, 10, 15
    card->currentLevel = 2;
    card->currentXpCount = 7;
    // The second argument does not set the price: 999 here and 0 below give the same kind of
    // result. The cost comes from the row of the level being left, 10 at level 2 and 5 at level 1.
    EXPECT_EQ(db->UpgradeCard(card, 999), card);
    EXPECT_EQ(card->currentLevel, 3);
    EXPECT_EQ(card->currentXpCount, -3);  // 7 - 10: the caller has checked what it needs

    card->currentLevel = 1;
    card->currentXpCount = 2;
    db->UpgradeCard(card, 0);
    EXPECT_EQ(card->currentLevel, 2);
    EXPECT_EQ(card->currentXpCount, -3);
}

TEST_F(CardDatabaseTest, EveryUpgradeRequestIsReported) {
    GameObject::Create("Player")->AddComponent<Player>()->level = 4;
    auto card = Add({.id = 1, .type = CardType::Action, .unlocked = true}, 3);
    db->UpgradeCard(card, 0);
    // The first upgrade took the card to level 2, and this copy is made afterwards. As it is not
    // raised, its event carries 2 and not 3.
    db->UpgradeCard(std::make_shared<BaseCard>(*card), 0);  // not in the table: still reported, as asked
    // Stops the test here if an event is missing, since the lines below index the list.
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].first, "Upgraded Card");
    EXPECT_EQ(analytics.events[0].second,
              (EventParameters{{"CardType", "Action"}, {"CardNewLevel", 2}, {"PlayerLevel", 4}}));
    EXPECT_EQ(analytics.events[1].second[1].second, EventValue(2));
}

TEST_F(CardDatabaseTest, UpgradeLeavesACardThatCannotRise) {
    struct Case {
        int rows;
        int level;
    };
    // At the last row, past it (a damaged save), below level 1, and without rows at all.
    for (const Case& k : {Case{3, 3}, Case{3, 5}, Case{3, 0}, Case{0, 1}}) {
        db->cards.clear();
        auto card = Add({.id = 1, .unlocked = true}, k.rows);
        card->currentLevel = k.level;
        card->currentXpCount = 40;
        // A fresh capture for each case keeps a warning from an earlier case from satisfying the
        // check.
        LogCapture log;
        EXPECT_EQ(db->UpgradeCard(card, 40), card);
        EXPECT_EQ(card->currentLevel, k.level);
        EXPECT_EQ(card->currentXpCount, 40);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot rise further")) << k.rows << " " << k.level;
    }
    // Here the list is absent instead of empty; the upgrade must cope with that too and leave
    // level 1.
    auto absent = db->cards[0];
    absent->cardLevel.reset();
    EXPECT_EQ(db->UpgradeCard(absent, 0), absent);
    EXPECT_EQ(absent->currentLevel, 1);
}

// Upgrades match by object, unlike unlocking and quantity changes, which match by id. A copy with
// id 1 comes back untouched, and the table's own card 1 is not raised in its place.
TEST_F(CardDatabaseTest, UpgradeOfACardOutsideTheTableChangesNothing) {
    auto card = Add({.id = 1}, 3);
    auto copy = std::make_shared<BaseCard>(*card);
    copy->currentXpCount = 9;
    EXPECT_EQ(db->UpgradeCard(copy, 9), copy);
    EXPECT_EQ(copy->currentLevel, 1);
    EXPECT_EQ(copy->currentXpCount, 9);
    EXPECT_EQ(card->currentLevel, 1);
    LogCapture log;
    EXPECT_EQ(db->UpgradeCard(nullptr, 0), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UpgradeCard was given no card"));
}

// chokeGas is a stored pointer to the record with id 4, refreshed on enabling. Edits to the table
// in between leave it on the old record, which it can outlive in the table.
TEST_F(CardDatabaseTest, ChokeGasIsLookedUpEachTimeTheTableIsEnabled) {
    EXPECT_EQ(db->chokeGas, nullptr);  // enabled while the table was empty
    auto gas = Add({.id = 4});
    db->SetEnabled(false);
    db->SetEnabled(true);
    EXPECT_EQ(db->chokeGas, gas);
    db->cards[0] = MakeCard({.id = 4});  // replaced by the importer
    EXPECT_EQ(db->chokeGas, gas);        // until the next enabling
    // Reactivating the owning object counts as enabling, just as toggling the component does.
    db->gameObject()->SetActive(false);
    db->gameObject()->SetActive(true);
    EXPECT_EQ(db->chokeGas, db->cards[0]);
    // A failed lookup must overwrite the old pointer with null, not keep the previous card.
    db->cards.clear();
    db->SetEnabled(false);
    db->SetEnabled(true);
    EXPECT_EQ(db->chokeGas, nullptr);
}

TEST(CardDatabase, TableWithEmptyEntriesOrRepeatedIdsIsReported) {
    // Registration comes before the load because the scene text names the component by its type
    // string.
    RegisterCardTypes();
    Engine e;
    e.Scenes().RegisterSceneSource("Cards", [] {
        return ParseSceneText(R"({"objects": [{"name": "CardData", "components": [{"type": "CardDatabase",
            "cards": [{"id": 1}, null, {"id": 1}]}]}]})",
                              "Cards.json", ".");
    });
    // Opened before the load, as the warnings are given while the scene comes in. Entries count
    // from 0 and empty ones keep their place, so the repeated id is at entry 2.
    LogCapture log;
    ASSERT_TRUE(e.Scenes().LoadScene("Cards"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "entry 1 holds no card"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "card id 1 at entry 2 repeats an earlier id"));
    EXPECT_EQ(CardDatabase::Instance()->FindByID(1), CardDatabase::Instance()->cards[0]);
}

}  // namespace
