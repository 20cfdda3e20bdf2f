/*
 * Loads the scene "Data" into a real engine and checks that its card table keeps the rules the
 * game depends on: ids, level rows, prices and what a new player owns. GoogleTest builds a new
 * fixture for each test, so each one loads the scene again before it reads anything. The data is
 * reached through two instances, the card database and the handler of the cost tables, and the
 * price test compares one with the other. Most checks are non-fatal, so one run can list many bad
 * cards, while ASSERT guards values that later lines dereference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/reflect/EngineTypes.h"
#include "game/GameTypes.h"
#include "game/core/CardCostAndAmountHandler.h"
#include "game/core/CardDatabase.h"

using namespace engine;
using namespace game;

namespace {

struct CardContentTest : ::testing::Test {
    // Types are registered first, then the scene is loaded, and only then are the instances
    // fetched. A fatal failure here makes GoogleTest skip the test body, so the tests use db and
    // costs without checking them for null.
    void SetUp() override {
        RegisterEngineTypes();
        RegisterGameTypes();
        ASSERT_TRUE(engine.Scenes().LoadScene("Data"));
        db = CardDatabase::Instance();
        costs = CardCostAndAmountHandler::Instance();
        ASSERT_NE(db, nullptr);
        ASSERT_NE(costs, nullptr);
    }
    const std::vector<int32_t>& Amounts(CardRarity r) const {
        // The rarity's numeric value is the index, so this order must match the enum, with Common
        // at 0 and Legendary at 4. A new rarity needs an entry here and in Costs, or the read runs
        // past the end. The array holds pointers, so the returned reference is to the handler's
        // own vector and outlives this local array.
        const std::vector<int32_t>* byRarity[] = {&costs->commonCardAmounts, &costs->uncommonCardAmounts,
                                                  &costs->rareCardAmounts, &costs->epicCardAmounts,
                                                  &costs->legendaryCardAmounts};
        return *byRarity[static_cast<int>(r)];
    }
    const std::vector<int32_t>& Costs(CardRarity r) const {
        const std::vector<int32_t>* byRarity[] = {&costs->commonCardCost, &costs->uncommonCardCost,
                                                  &costs->rareCardCost, &costs->epicCardCost,
                                                  &costs->legendaryCardCost};
        return *byRarity[static_cast<int>(r)];
    }

    Engine engine;
    // Plain pointers filled by SetUp; the fixture does not own what they point to.
    CardDatabase* db = nullptr;
    CardCostAndAmountHandler* costs = nullptr;
};

TEST_F(CardContentTest, IdsAreUniqueAndTheNamedCardsAreThere) {
    std::set<int32_t> ids;
    for (auto& c : db->cards) {
        ASSERT_NE(c, nullptr);
        // insert gives false in second when the id is already in the set, so the message comes
        // with the later card of a pair.
        EXPECT_TRUE(ids.insert(c->id).second) << "card id " << c->id << " repeats";
    }
    // A floor, not an exact count: cards can be added without touching this line, while a table
    // that lost many of its rows fails.
    EXPECT_GE(db->cards.size(), 90u);
    // Ids the game names: tutorial cards, the arrest lesson, the gas grenade, the one-time grenade
    // unlock, the default trait, the reward-only card and the Mk1 pack.
    const std::map<int32_t, CardType> named = {
        {0, CardType::Action},  {3, CardType::Action},  {4, CardType::Action},  {6, CardType::Action},
        {11, CardType::Action}, {13, CardType::Action}, {20, CardType::Action}, {36, CardType::Action},
        {46, CardType::Action}, {54, CardType::Action}, {61, CardType::Action}, {64, CardType::Trait},
        {86, CardType::Action}, {91, CardType::Action}, {92, CardType::Action}, {93, CardType::Action},
        {94, CardType::Action}, {95, CardType::Action}, {96, CardType::Action}, {97, CardType::Action},
        {98, CardType::Action}};
    for (auto [id, type] : named) {
        auto card = db->FindByID(id);
        // Fatal because the next line reads the card, and because ids 4, 46, 64 and 86 are looked
        // up and dereferenced after the loop with no further check.
        ASSERT_NE(card, nullptr) << "card " << id;
        EXPECT_EQ(card->cardType, type) << "card " << id;
    }
    // chokeGas has to be the table's own record for id 4, not a second card with the same values.
    EXPECT_EQ(db->chokeGas, db->FindByID(4));
    EXPECT_EQ(db->chokeGas->effectType, EffectType::Grenade);
    EXPECT_EQ(db->FindByID(46)->CurrentLevelRow()->mainEffect->effectType, CardEffect::EffectType::Dodge);
    EXPECT_EQ(db->FindByID(86)->CurrentLevelRow()->mainEffect->effectType, CardEffect::EffectType::Special);
    EXPECT_EQ(db->FindByID(64)->traitType, TraitType::Manual);
}

TEST_F(CardContentTest, EveryCardHasLevelRowsWithTheirEffects) {
    for (auto& c : db->cards) {
        // Fatal, since the loop below opens the optional without asking again.
        ASSERT_TRUE(c->cardLevel.has_value()) << "card " << c->id;
        ASSERT_GE(c->LevelCount(), 1) << "card " << c->id;
        EXPECT_EQ(c->currentLevel, 1) << "card " << c->id;
        for (size_t w = 0; w < c->cardLevel->size(); ++w) {
            const auto& row = (*c->cardLevel)[w];
            ASSERT_NE(row, nullptr) << "card " << c->id << " row " << w;
            ASSERT_NE(row->mainEffect, nullptr) << "card " << c->id << " row " << w;
            // The level is text and counts from 1 while w counts from 0, so row 0 must say "1" and
            // row 2 must say "3". A gap or two swapped rows fail here.
            EXPECT_EQ(row->level, std::to_string(w + 1)) << "card " << c->id;
            for (auto& s : row->secondaryEffects)
                EXPECT_NE(s.secondaryEffectType, SecondaryEffectType::NotSet) << "card " << c->id;
            // A dragged card picks as many targets as it has drag damages, each shot with its wait.
            if (c->areaOfEffect == AreaOfEffect::Drag) {
                ASSERT_TRUE(row->mainEffect->draggingDamage.has_value()) << "card " << c->id;
                // With a single damage the drag would pick only one target, so two is the least.
                EXPECT_GE(row->mainEffect->draggingDamage->size(), 2u) << "card " << c->id;
                if (c->isProjectile) {
                    ASSERT_TRUE(c->multiShotWait.has_value()) << "card " << c->id;
                    // Three drag damages need at least three waits; spare waits are accepted.
                    EXPECT_GE(c->multiShotWait->size(), row->mainEffect->draggingDamage->size()) << c->id;
                }
            }
        }
        // Exactly three for each card, whatever its type, even one that is a projectile.
        EXPECT_EQ(c->meleeWaits.size(), 3u) << "card " << c->id;
    }
}

TEST_F(CardContentTest, CostTablesCoverEveryCardsLevels) {
    for (CardRarity r : {CardRarity::Common, CardRarity::Uncommon, CardRarity::Rare, CardRarity::Epic,
                         CardRarity::Legendary}) {
        EXPECT_FALSE(Amounts(r).empty()) << EnumName(r);
        EXPECT_FALSE(Costs(r).empty()) << EnumName(r);
    }
    for (auto& c : db->cards) {
        const auto& amounts = Amounts(c->cardRarity);
        const auto& credits = Costs(c->cardRarity);
        // Both size checks are non-fatal, so the loop below also bounds w by the two tables. A
        // card with five rows and a table of four entries is reported here and then compared on
        // four rows only.
        EXPECT_GE(amounts.size(), c->cardLevel->size()) << "card " << c->id;
        EXPECT_GE(credits.size(), c->cardLevel->size()) << "card " << c->id;
        // The rows carry what the importer would give them, so a later import changes no price.
        for (size_t w = 0; w < c->cardLevel->size() && w < amounts.size() && w < credits.size(); ++w) {
            // Row w pairs with entry w of the table for the card's rarity, so the level 1 row
            // carries entry 0. The same numbers are stored twice, and a change to a table has to
            // be made in the rows as well.
            EXPECT_EQ((*c->cardLevel)[w]->xpNeededForNextLevel, amounts[w])
                << "card " << c->id << " row " << w;
            EXPECT_EQ((*c->cardLevel)[w]->costNeededForNextLevel, credits[w])
                << "card " << c->id << " row " << w;
        }
    }
}

TEST_F(CardContentTest, ANewPlayerCanFightAndTheShopHasStock) {
    // The starter hand, the core support and interrogation hands and the default trait.
    for (int32_t id : {0, 11, 54, 91}) EXPECT_TRUE(db->FindByID(id)->isCoreCard) << id;
    auto support = db->GetCoreCardsByType(CardType::SpecialAction);
    auto interrogation = db->GetCoreCardsByType(CardType::Interrogation);
    EXPECT_GE(support.size(), 2u);
    EXPECT_GE(interrogation.size(), 1u);
    EXPECT_LE(interrogation.size(), 4u);
    for (auto& c : support) EXPECT_TRUE(c->isUnlocked) << c->id;
    for (auto& c : interrogation) {
        EXPECT_TRUE(c->isUnlocked) << c->id;
        EXPECT_EQ(c->CurrentLevelRow()->mainEffect->effectType, CardEffect::EffectType::Courage) << c->id;
    }
    EXPECT_TRUE(db->FindByID(64)->isUnlocked);

    // A card that stays playable in the hand needs a use or a copy once owned.
    for (auto& c : db->cards) {
        // Other types, such as traits and interrogation cards, skip the checks below and may have
        // no uses or a move cost of 0.
        if (c->cardType != CardType::Action && c->cardType != CardType::SpecialAction) continue;
        const bool limitedByCopies = c->specialCardType == SpecialCardType::Quantity;
        if (!limitedByCopies) {
            // Locked cards are checked too, so that a card has a use left as soon as it is
            // unlocked.
            EXPECT_GT(c->numberOfUses, 0) << "card " << c->id;
        }
        // Only an owned card has to come with copies. An unlocked Quantity card with 0 copies
        // fails here, a locked one with 0 passes, and a locked one with 1 fails the next check.
        if (c->isUnlocked && limitedByCopies) {
            EXPECT_GT(c->quantityInInventory, 0) << "card " << c->id;
        }
        if (!c->isUnlocked) {
            EXPECT_EQ(c->quantityInInventory, 0) << "a locked card holds copies: " << c->id;
        }
        EXPECT_GT(c->moveCost, 0) << "card " << c->id;
        EXPECT_GT(c->CurrentLevelRow()->mainEffect->effectValue, 0) << "card " << c->id;
    }
    for (CardRarity r : {CardRarity::Common, CardRarity::Uncommon, CardRarity::Rare, CardRarity::Epic,
                         CardRarity::Legendary})
        EXPECT_FALSE(db->GetCardsByTypeAndRarity(CardType::Action, r).empty()) << EnumName(r);
    EXPECT_FALSE(db->GetCardsByType(CardType::Booster).empty());
    EXPECT_GE(db->GetCardsByType(CardType::Trait).size(), 4u);
}

}  // namespace
