/*
 * Checks that the perp tables of the Data scene agree with each other, without running a fight.
 * The fixture loads the scene into a fresh engine for each test, and the tests then read the
 * records through the databases' instances and static lists. They follow the references from table
 * to table: decks name cards by id, cards and decks name weapons the armoury must hold, and perp
 * looks and weapon art name regions the atlases must assign.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/World.h"
#include "game/GameTypes.h"
#include "game/core/ArmouryDatabase.h"
#include "game/core/PerpCardDatabase.h"
#include "game/core/PerpDatabase.h"
#include "game/core/PerpDeckDatabase.h"
#include "game/presentation/PerpAtlasDatabase.h"
#include "game/presentation/PerpWeaponDatabase.h"

using namespace engine;
using namespace game;

namespace {

// The shipped scene "Data", loaded as the game loads it.
struct PerpContent : ::testing::Test {
    Engine e;
    // Constructed before SetUp runs, so it also captures what type registration and the scene load
    // write to the log.
    LogCapture log;
    void SetUp() override {
        RegisterEngineTypes();
        RegisterGameTypes();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // two instances without checking them again.
        ASSERT_TRUE(e.Scenes().LoadScene("Data"));
        ASSERT_NE(PerpCardDatabase::Instance(), nullptr);
        ASSERT_NE(PerpDeckDatabase::Instance(), nullptr);
    }
};

// Checks one table by itself: the set of ids starts empty on each call, so two tables may use the
// same id. Gaps are allowed, and both 0 and 65535 pass. The ASSERT on a null record leaves only
// this helper, so the calling test goes on to its next table.
template <class R>
void ExpectUniqueIdsInRange(const std::string& table, const std::vector<std::shared_ptr<R>>& records) {
    EXPECT_FALSE(records.empty()) << table;
    std::set<int> ids;
    for (const auto& r : records) {
        ASSERT_NE(r, nullptr) << table;
        EXPECT_TRUE(ids.insert(r->id).second) << table << ": id " << r->id << " twice";
        EXPECT_GE(r->id, 0) << table;
        EXPECT_LE(r->id, 0xFFFF) << table;
    }
}

TEST_F(PerpContent, EveryTableLoadsWithUniqueIdsThatFitAGlobalId) {
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    ExpectUniqueIdsInRange("PerpCardDatabase", PerpCardDatabase::Instance()->cards);
    std::set<int> databaseIds;
    for (const auto& t : PerpDatabase::list()) {
        // Record ids may repeat between perp tables, so the tables' own ids have to differ.
        EXPECT_TRUE(databaseIds.insert(t->databaseID).second) << "two perp tables share " << t->databaseID;
        ExpectUniqueIdsInRange("PerpDatabase " + std::to_string(t->databaseID), t->basePerp);
    }
    // With a single table the round trip through global ids below would never reach beyond the
    // first one.
    EXPECT_GE(databaseIds.size(), 2u);
    for (const auto& t : PerpDeckDatabase::list())
        ExpectUniqueIdsInRange("PerpDeckDatabase", t->basePerpDeck);
    for (const auto& t : ArmouryDatabase::list()) ExpectUniqueIdsInRange("ArmouryDatabase", t->baseArmoury);
    for (const auto& t : PerpAtlasDatabase::list())
        ExpectUniqueIdsInRange("PerpAtlasDatabase", t->basePerpAtlas);
    for (const auto& t : PerpWeaponDatabase::list())
        ExpectUniqueIdsInRange("PerpWeaponDatabase", t->basePerpWeapons);
    // Story perps are named by global id: the second table's records answer through their own.
    for (const auto& t : PerpDatabase::list())
        for (const auto& p : t->basePerp) EXPECT_EQ(PerpDatabase::FindByID(PerpDatabase::FindItemID(p)), p);
}

TEST_F(PerpContent, EveryDeckDealsEightPlayableCards) {
    const PerpCardDatabase& cards = *PerpCardDatabase::Instance();
    ASSERT_NE(PerpDeckDatabase::Instance()->GetItem(0), nullptr) << "deck 0 is every code alert's fallback";
    for (const auto& deck : PerpDeckDatabase::Instance()->basePerpDeck) {
        SCOPED_TRACE(deck->deckName);
        EXPECT_NE(deck->weaponCategory, WeaponName::NotSet);
        ASSERT_TRUE(deck->deckCardIds.has_value());
        // The eight are counted as entries, so a deck may hold the same card more than once.
        EXPECT_EQ(deck->deckCardIds->size(), 8u);
        for (int id : *deck->deckCardIds) {
            auto card = cards.FindByID(id);
            ASSERT_NE(card, nullptr) << "card " << id;
            EXPECT_EQ(card->cardType, CardType::Action) << card->cardName;
        }
        // A deck without special cards gets an empty vector and skips the loop. value_or returns
        // by value, and the range-for keeps that temporary alive until the loop ends.
        for (const auto& special :
             deck->perpSpecialActionCardIds.value_or(std::vector<PerpSpecialActionCard>{})) {
            auto card = cards.FindByID(special.specialActionId);
            ASSERT_NE(card, nullptr) << "special " << special.specialActionId;
            EXPECT_EQ(card->cardType, CardType::PerpSpecialAction) << card->cardName;
            EXPECT_GE(special.specialActionQuantity, 1) << card->cardName;
        }
    }
}

TEST_F(PerpContent, EveryPerpCardHasLevelsAPerpCanPlay) {
    for (const auto& card : PerpCardDatabase::Instance()->cards) {
        SCOPED_TRACE(card->cardName);
        ASSERT_TRUE(card->level.has_value());
        ASSERT_FALSE(card->level->empty());
        for (const auto& row : *card->level) {
            ASSERT_NE(row, nullptr);
            ASSERT_NE(row->mainEffect, nullptr);
            EXPECT_GE(row->mainEffect->effectValue, 0);
        }
        // Safe to dereference here: the asserts above have ended the test if the level list is
        // absent or empty, or if a row or its main effect is null.
        const CardLevel& first = *card->level->front();
        // A special card is classified by the first secondary effect of its first level.
        if (first.mainEffect->effectType == CardEffect::EffectType::Special) {
            EXPECT_FALSE(first.secondaryEffects.empty());
            EXPECT_EQ(first.mainEffect->effectValue, 0);
        }
        // Only Action cards must name a weapon and cost something; other card types may leave both
        // unset.
        if (card->cardType == CardType::Action) {
            EXPECT_NE(card->equippedWeapon, WeaponName::NotSet);
            EXPECT_GT(card->moveCost, 0);
        }
    }
}

TEST_F(PerpContent, EveryWeaponOfTheCardsAndDecksIsInTheArmoury) {
    std::set<WeaponName> used;
    for (const auto& card : PerpCardDatabase::Instance()->cards)
        if (card->equippedWeapon != WeaponName::NotSet) used.insert(card->equippedWeapon);
    // Unlike a card's weapon, a deck's is added unfiltered, so a deck left at NotSet would be
    // looked up in the armoury as well. The set drops repeats, so each weapon is checked once.
    for (const auto& deck : PerpDeckDatabase::Instance()->basePerpDeck) used.insert(deck->weaponCategory);
    for (WeaponName w : used) {
        auto entry = ArmouryDatabase::GetWeaponByName(w);
        ASSERT_NE(entry, nullptr) << EnumName(w);
        ASSERT_TRUE(entry->weaponCards.has_value()) << EnumName(w);
        EXPECT_FALSE(entry->weaponCards->empty()) << EnumName(w);
    }
}

// Collects the "atlas/region" strings of a look or weapon-art record.
struct Looks {
    std::vector<std::string> strings;
    template <class F>
    void operator()(const char*, F& f) {
        // The condition must be constexpr, since push_back would not compile for fields of other
        // types. The comparison is exact: a const string would deduce F as const std::string and
        // be passed over.
        if constexpr (std::is_same_v<F, std::string>) strings.push_back(f);
    }
};

TEST_F(PerpContent, PerpRangesCanBeDrawnFromAndLooksNameRealRegions) {
    std::set<std::string> regions;  // "atlas/region" of every region the atlases assign
    for (const auto& atlas : PerpAtlasDatabase::Instance()->basePerpAtlas)
        for (const auto& element : atlas->attachments)
            regions.insert(atlas->mainAtlas + "/" + element->region);
    for (const auto& table : PerpDatabase::list()) {
        for (const auto& p : table->basePerp) {
            SCOPED_TRACE(EnumName(p->perpType) + " " + std::to_string(p->id));
            EXPECT_NE(p->perpType, PerpType::NotSet);
            // Equal bounds are allowed and give a fixed value. Together with the check below, both
            // health bounds are positive.
            EXPECT_LE(p->minHealth, p->maxHealth);
            EXPECT_GT(p->minHealth, 0);
            EXPECT_LE(p->minArmour, p->maxArmour);
            EXPECT_LE(p->minCourage, p->maxCourage);
            const int type = static_cast<int>(p->perpType);
            // Chosen by the enumerators' numeric values, so renumbering PerpType changes which
            // pose is checked. Type 12, for example, reads pose1Perp and type 13 reads
            // heavyPosePerp.
            const bool heavy = type == 7 || (type >= 13 && type <= 17);
            Looks looks;
            if (heavy)
                p->heavyPosePerp.Reflect(looks);
            else
                p->pose1Perp.Reflect(looks);
            // The exact count shows that the visitor reached every string expected of the pose; a
            // string field added to or removed from it changes this number.
            EXPECT_EQ(looks.strings.size(), heavy ? 24u : 34u);
            for (const auto& s : looks.strings) EXPECT_TRUE(regions.count(s)) << s;
        }
    }
    for (const auto& weapon : PerpWeaponDatabase::Instance()->basePerpWeapons) {
        // One collector serves all three size lists, so a weapon may leave some of them empty as
        // long as at least one yields a string.
        Looks looks;
        for (auto& v : weapon->smallWeaponTypes) v.Reflect(looks);
        for (auto& v : weapon->mediumWeaponTypes) v.Reflect(looks);
        for (auto& v : weapon->largeWeaponTypes) v.Reflect(looks);
        EXPECT_FALSE(looks.strings.empty()) << EnumName(weapon->weaponName);
        for (const auto& s : looks.strings) EXPECT_TRUE(regions.count(s)) << s;
    }
}

}  // namespace
