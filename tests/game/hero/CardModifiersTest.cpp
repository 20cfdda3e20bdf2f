// The modifiers of the hero's cards: the one-card discount of an advantage, the trait's damage increase
// and the attack-up bonus, applied to the shared records and undone on them without drift.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/combat/NameplateManager.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/CardManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "tests/support/HandWorld.h"

using namespace game;
using testsupport::ActionCard;
using testsupport::HandWorld;
using Effect = CardEffect::EffectType;
using Type = SecondaryEffectType;

namespace {

using CardPtr = std::shared_ptr<BaseCard>;

CardPtr Card(int id, int cost, bool projectile = false, Effect effect = Effect::Damage, int value = 10) {
    CardPtr card = ActionCard(id, effect, value, cost);
    card->isProjectile = projectile;
    return card;
}

CardPtr WithEffect(CardPtr card, Type type) {
    card->CurrentLevelRow()->secondaryEffects.push_back({type, 100, 0, 0});
    return card;
}

int Value(const CardPtr& card) {
    return card->CurrentLevelRow()->mainEffect->effectValue;
}

std::vector<int32_t> Drags(const CardPtr& card) {
    return *card->CurrentLevelRow()->mainEffect->draggingDamage;
}

void Lay(HandWorld& w, std::vector<CardPtr> hand, std::vector<CardPtr> pile = {}) {
    w.decks->cardsOnDisplay = std::move(hand);
    w.decks->shuffledDeck = std::move(pile);
    for (int i = 0; i < 4; ++i) w.Slot(i)->StyleCard(w.decks->cardsOnDisplay[static_cast<size_t>(i)]);
}

bool AdvantageShown(const HandWorld& w, int slot) {
    return w.Slot(slot)->styleCard->scaleOffsetAnim->GetBool("Advantage");
}

std::vector<CardPtr> Filler(int from) {
    std::vector<CardPtr> cards;
    for (int id = from; id < from + 4; ++id) cards.push_back(Card(id, 1));
    return cards;
}

}  // namespace

// Which hand cards an advantage reaches: melee or projectile ones costing above 0, and for the melee
// advantage none whose first level is a dodge. A cost of 1 becomes 0.
TEST(CardModifiers, AnAdvantageDiscountsTheHandsCardsOfItsKindByOne) {
    CardPtr dodge = Card(3, 2, false, Effect::Dodge);
    CardPtr projectileDodge = Card(5, 1, true, Effect::Dodge);
    struct Case {
        const char* name;
        bool projectile;
        std::vector<CardPtr> hand;
        std::vector<std::optional<int>> reduced;  // per slot; none: no discount
    } cases[] = {
        {"melee",
         false,
         {Card(1, 3), Card(2, 2, true), dodge, Card(4, 0)},
         {2, std::nullopt, std::nullopt, std::nullopt}},
        {"projectile",
         true,
         {projectileDodge, Card(6, 3), Card(7, 0, true), Card(8, 4, true)},
         {0, std::nullopt, std::nullopt, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandWorld w({Card(90, 1), Card(91, 1), Card(92, 1), Card(93, 1), Card(94, 1)});
        Lay(w, c.hand);
        if (c.projectile)
            w.decks->DecreaseProjectileMoveCost();
        else
            w.decks->DecreaseMeleeMoveCost();
        for (int i = 0; i < 4; ++i) {
            const CardPtr& card = c.hand[static_cast<size_t>(i)];
            const auto& want = c.reduced[static_cast<size_t>(i)];
            EXPECT_EQ(card->hasReducedMoveCost, want.has_value()) << i;
            if (want) {
                EXPECT_EQ(card->reducedMoveCost, *want) << i;
            }
            EXPECT_EQ(AdvantageShown(w, i), want.has_value()) << i;
            EXPECT_EQ(w.Slot(i)->styleCard->moveCostText->text,
                      std::to_string(want.value_or(card->moveCost)));
        }
        w.decks->ResetMoveCost();
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(c.hand[static_cast<size_t>(i)]->hasReducedMoveCost) << i;
            EXPECT_FALSE(AdvantageShown(w, i)) << i;
        }
        EXPECT_EQ(c.hand[0]->reducedMoveCost, c.projectile ? 0 : 2) << "the last discount is kept, unread";
    }
}

// Many plays of a deck whose moves give advantages, with a daze in between: each discount is played by
// exactly the next card, and at the end every card costs what it cost at the start.
TEST(CardModifiers, DiscountsAndADazeOverManyPlaysLeaveEveryCostAsItWas) {
    std::vector<CardPtr> deck = {WithEffect(Card(1, 3), Type::MeleeAdvantage),
                                 Card(2, 2),
                                 WithEffect(Card(3, 4, true), Type::ProjectileAdvantage),
                                 Card(4, 1, true),
                                 Card(5, 1),
                                 Card(6, 5, true),
                                 WithEffect(Card(7, 2), Type::MeleeAdvantage),
                                 Card(8, 3, false, Effect::Dodge)};
    deck.push_back(deck[1]);  // one record twice in the deck
    std::vector<int> costs;
    for (const CardPtr& card : deck) costs.push_back(card->moveCost);
    HandWorld w(deck, 5);
    w.fight.manager->perpCount = 3;  // the fixture's perps fight on

    for (int play = 0; play < 40; ++play) {
        SCOPED_TRACE(play);
        const int slot = play % 4;
        if (play == 13) w.fight.heroPlate->TriggerSecondaryEffect({Type::Daze, 100, 2, 0});
        const CardPtr card = w.decks->cardsOnDisplay[static_cast<size_t>(slot)];
        const int expected = card->hasReducedMoveCost ? card->reducedMoveCost : card->moveCost;
        if (card->CurrentLevelRow()->mainEffect->effectType == Effect::Dodge)
            w.DragSlotTo(slot, *w.Head());
        else
            w.DragSlotTo(slot, *w.perps[0]->gameObject());
        ASSERT_EQ(w.fight.hero->playedCardDetails, card);
        EXPECT_EQ(w.fight.hero->currentMove->moveCount, expected);
        for (const CardPtr& c : deck) EXPECT_FALSE(c->hasReducedMoveCost) << "a discount lasts one card";
        ASSERT_TRUE(w.fight.RunUntilIdle());
    }
    if (w.fight.hero->isDazed) w.fight.hero->CancelDaze();
    w.decks->ResetMoveCost();
    for (size_t i = 0; i < deck.size(); ++i) {
        EXPECT_EQ(deck[i]->moveCost, costs[i]) << i;
        EXPECT_FALSE(deck[i]->hasReducedMoveCost) << i;
    }
}

// The damage increase raises each place a record holds, compounds on itself, and its undo returns to the
// values before the first increase; an attack-up in either order, a drag card and a level changed
// between two fights all come back without drift.
TEST(CardModifiers, DamageIncreasesAndTheirUndoEndWhereTheyStarted) {
    HandWorld w(Filler(90));
    const CardPtr a = Card(1, 1), twice = Card(2, 1), inPile = Card(3, 1),
                  armour = Card(4, 1, false, Effect::Armour);
    Lay(w, {a, twice, twice, armour}, {inPile});

    w.decks->IncreaseCardDamage(0.25f);
    EXPECT_EQ(Value(a), 12);      // 10 + rounded(2.5)
    EXPECT_EQ(Value(twice), 15);  // once per slot: 10 + 2, then 12 + 3
    EXPECT_EQ(Value(inPile), 12);
    EXPECT_EQ(Value(armour), 10);
    EXPECT_EQ(w.Slot(0)->styleCard->cardEffectValueText->text, "12");
    w.decks->IncreaseCardDamage(0.25f);
    EXPECT_EQ(Value(a), 15);  // 12 + 3
    w.decks->ResetCardDamage();
    for (const CardPtr& card : {a, twice, inPile}) {
        EXPECT_EQ(Value(card), 10) << card->id;
        EXPECT_FALSE(card->hasIncreasedDamage) << card->id;
    }
    EXPECT_EQ(w.Slot(0)->styleCard->cardEffectValueText->text, "10");
}

TEST(CardModifiers, ARecordInTwoSlotsIsRaisedAtEachAndRestored) {
    HandWorld w(Filler(90));
    const CardPtr twice = Card(1, 1);
    Lay(w, {twice, twice, Card(2, 1), Card(3, 1)});
    w.decks->IncreaseCardDamage(0.5f);
    EXPECT_EQ(Value(twice), 23);  // 15 at the first slot, then 15 + rounded(7.5) = 23
    w.decks->ResetCardDamage();
    EXPECT_EQ(Value(twice), 10);
}

// The damage increase is undone when the encounter is cleaned up, but not by a continue's clean-up, and
// again when the encounter goes.
TEST(CardModifiers, TheEncountersCleanUpUndoesTheDamageIncrease) {
    HandWorld w(Filler(90));
    const CardPtr inHand = Card(1, 1), inPile = Card(2, 1);
    Lay(w, {inHand, Card(3, 1), Card(4, 1), Card(5, 1)}, {inPile});
    auto* encounter = engine::GameObject::Create("EncounterRoot")->AddComponent<Encounter>();

    w.decks->IncreaseCardDamage(0.5f);
    encounter->CleanUpEncounter(true);
    EXPECT_EQ(Value(inHand), 15);
    encounter->CleanUpEncounter(false);
    EXPECT_EQ(Value(inHand), 10);
    EXPECT_EQ(Value(inPile), 10);

    w.decks->IncreaseCardDamage(0.5f);
    engine::Destroy(encounter->gameObject());
    w.fight.engine->RunFrame();
    EXPECT_EQ(Value(inHand), 10);
    EXPECT_FALSE(inPile->hasIncreasedDamage);
}

// Each row: the modifiers in turn on a hand card of value 12 with drag damages 5 and 8, and what the
// card holds once the card has left the hand and the increase is undone, in whatever order.
TEST(CardModifiers, AttackUpAndDamageIncreaseTogetherComeOffWithoutDrift) {
    enum Step { Increase, AttackUp, Reset, Played, LevelUp };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int value;
        std::vector<int32_t> drags;
    } cases[] = {
        {"attack-up, increase, reset, played", {AttackUp, Increase, Reset, Played}, 12, {5, 8}},
        {"attack-up, increase, played, reset", {AttackUp, Increase, Played, Reset}, 12, {5, 8}},
        {"increase, attack-up, reset, played", {Increase, AttackUp, Reset, Played}, 12, {5, 8}},
        {"increase, attack-up, played, reset", {Increase, AttackUp, Played, Reset}, 12, {5, 8}},
        {"two fights, a level up between", {Increase, Reset, Played, LevelUp, Increase, Reset}, 20, {9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandWorld w(Filler(90));
        CardPtr card = Card(1, 1, false, Effect::Damage, 12);
        card->CurrentLevelRow()->mainEffect->draggingDamage = std::vector<int32_t>{5, 8};
        card->cardLevel->push_back(testsupport::Level(Effect::Damage, 20));
        card->cardLevel->back()->mainEffect->draggingDamage = std::vector<int32_t>{9, 9};
        Lay(w, {card, Card(2, 1), Card(3, 1), Card(4, 1)}, {Card(5, 1)});
        for (Step step : c.steps) {
            switch (step) {
                case Increase:
                    w.decks->IncreaseCardDamage(0.25f);
                    break;
                case AttackUp:
                    w.decks->AttackUpFromSecondary(0.2f);
                    break;
                case Reset:
                    w.decks->ResetCardDamage();
                    break;
                case Played:
                    w.decks->DrawNewCard(w.Slot(0));
                    break;
                case LevelUp:
                    card->currentLevel = 2;
                    break;
            }
        }
        EXPECT_EQ(Value(card), c.value);
        EXPECT_EQ(Drags(card), c.drags);
        EXPECT_FALSE(card->hasAttackUpFromSecondary);
        EXPECT_FALSE(card->hasIncreasedDamage);
        EXPECT_EQ(card->cardLevel->front()->mainEffect->effectValue, 12) << "the first level is as it was";
    }
}

// A hero move's secondary effects reach the hand: an attack-up raises the damage cards in hand; a melee
// advantage discounts the next card.
TEST(CardModifiers, AHeroMovesAttackUpAndAdvantageReachTheHand) {
    HandWorld w(Filler(90));
    w.fight.manager->perpCount = 3;
    const CardPtr upper = WithEffect(Card(1, 1), Type::AttackUp);
    upper->CurrentLevelRow()->secondaryEffects.back().damageOverTime = 50;
    const CardPtr advantage = WithEffect(Card(2, 1), Type::MeleeAdvantage);
    const CardPtr melee = Card(3, 4);
    Lay(w, {upper, advantage, melee, Card(4, 3, true)}, Filler(10));
    w.DragSlotTo(0, *w.perps[0]->gameObject());
    ASSERT_TRUE(w.fight.RunUntilIdle());
    EXPECT_EQ(Value(melee), 15);
    EXPECT_TRUE(w.Slot(2)->attackUpEffect->activeSelf());
    EXPECT_EQ(w.perps[0]->nameplate->healthCount, 990) << "the bonus is on the cards left in the hand";

    w.DragSlotTo(1, *w.perps[0]->gameObject());
    ASSERT_TRUE(w.fight.RunUntilIdle());
    EXPECT_TRUE(w.fight.manager->didDecreaseMoveCost);
    EXPECT_TRUE(melee->hasReducedMoveCost);
    EXPECT_FALSE(w.decks->cardsOnDisplay[3]->hasReducedMoveCost) << "a projectile card";
    w.DragSlotTo(2, *w.perps[0]->gameObject());
    EXPECT_EQ(w.fight.hero->currentMove->moveCount, 3);
    EXPECT_EQ(w.fight.hero->currentMove->moveEffect->effectValue, 15) << "the move keeps the bonus";
    EXPECT_FALSE(melee->hasReducedMoveCost);
    EXPECT_EQ(Value(melee), 10);
}
