// The status effects perps put on the hero's hand, started and counted down by the hero's plate as hit
// resolution does, and ended by the plays of a real hand.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/combat/NameplateManager.h"
#include "game/hero/CardManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "tests/support/HandWorld.h"

using namespace game;
using testsupport::ActionCard;
using testsupport::HandWorld;
using Effect = CardEffect::EffectType;

namespace {

using CardPtr = std::shared_ptr<BaseCard>;

// Armour cards played on the hero's head: nothing else happens in the fight while they resolve.
CardPtr Card(int id, int cost) {
    return ActionCard(id, Effect::Armour, 1, cost);
}

std::vector<CardPtr> Deck(int cost = 1) {
    std::vector<CardPtr> deck;
    for (int id = 1; id <= 8; ++id) deck.push_back(Card(id, cost));
    return deck;
}

// The hand and the pile as a test wants them, each slot showing its card.
void Lay(HandWorld& w, std::vector<CardPtr> hand, std::vector<CardPtr> pile) {
    w.decks->cardsOnDisplay = std::move(hand);
    w.decks->shuffledDeck = std::move(pile);
    for (int i = 0; i < 4; ++i) w.Slot(i)->StyleCard(w.decks->cardsOnDisplay[static_cast<size_t>(i)]);
}

// A perp's effect on the hero, as the plate's secondary-effect check applies it.
void Hit(HandWorld& w, SecondaryEffectType type, int amount, int turns) {
    w.fight.heroPlate->TriggerSecondaryEffect({type, 100, amount, turns});
}

// The card of slot i dragged onto the hero's head, and its move resolved.
void PlayAndResolve(HandWorld& w, int slot) {
    w.DragSlotTo(slot, *w.Head());
    ASSERT_TRUE(w.fight.RunUntilIdle());
}

std::vector<int> Costs(const std::vector<CardPtr>& cards) {
    std::vector<int> costs;
    for (const CardPtr& c : cards) costs.push_back(c->moveCost);
    return costs;
}

std::vector<std::string> CostTexts(const HandWorld& w) {
    std::vector<std::string> texts;
    for (int i = 0; i < 4; ++i) texts.push_back(w.Slot(i)->styleCard->moveCostText->text);
    return texts;
}

}  // namespace

// A daze of 2 raises the hand 3, 3, 4, 5 to 5, 5, 6, 7 (a second copy in the pile is the same record);
// a repeat is ignored; a card from outside the snapshot does not end it; a dazed card's move reaching 0
// does, and every dazed card costs what it did, wherever it is now. The next daze applies again.
TEST(HeroStatusEffects, ADazeLastsUntilADazedCardsMoveCountsDown) {
    HandWorld w(Deck());
    engine::LogCapture log;
    const CardPtr a = Card(11, 3), b = Card(12, 3), c = Card(13, 4), d = Card(14, 5), e = Card(15, 2);
    Lay(w, {a, b, c, d}, {e, a, Card(16, 1), Card(17, 1)});

    Hit(w, SecondaryEffectType::Daze, 2, 0);
    Hit(w, SecondaryEffectType::Daze, 9, 0);
    EXPECT_TRUE(w.fight.hero->isDazed);
    EXPECT_EQ(Costs({a, b, c, d, e}), (std::vector<int>{5, 5, 6, 7, 2}));
    EXPECT_EQ(CostTexts(w), (std::vector<std::string>{"5", "5", "6", "7"}));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.Slot(i)->dazeEffect->activeSelf()) << i;

    w.fight.hero->PlayCard(e, nullptr, std::nullopt);  // a card that was not in the hand
    ASSERT_TRUE(w.fight.RunUntilIdle());
    EXPECT_TRUE(w.fight.hero->isDazed);

    // The dazed card plays at its raised cost; the daze ends when that move has counted down.
    w.DragSlotTo(2, *w.Head());
    EXPECT_EQ(w.fight.hero->currentMove->moveCount, 6);
    ASSERT_TRUE(w.fight.RunUntilIdle());
    EXPECT_FALSE(w.fight.hero->isDazed);
    EXPECT_FALSE(w.fight.heroPlate->inDaze);
    EXPECT_EQ(Costs({a, b, c, d, e}), (std::vector<int>{3, 3, 4, 5, 2}));
    EXPECT_EQ(w.decks->shuffledDeck.back(), c) << "the played card is lowered in the pile";
    for (int i = 0; i < 4; ++i) {
        const CardPtr& card = w.decks->cardsOnDisplay[static_cast<size_t>(i)];
        EXPECT_EQ(CostTexts(w)[static_cast<size_t>(i)], std::to_string(card->moveCost)) << i;
        EXPECT_FALSE(w.Slot(i)->dazeEffect->activeSelf()) << i;
    }
    EXPECT_EQ(w.fight.CountLog("Korvan is no longer dazed"), 1);

    Hit(w, SecondaryEffectType::Daze, 1, 0);
    EXPECT_TRUE(w.fight.hero->isDazed);
    EXPECT_EQ(b->moveCost, 4);
}

// A record in two hand slots is raised once for each slot and lowered as often, once, when a daze ends.
TEST(HeroStatusEffects, ARecordHeldTwiceIsDazedTwiceAndRestoredExactly) {
    HandWorld w(Deck());
    const CardPtr a = Card(11, 3), b = Card(12, 4);
    Lay(w, {a, a, b, Card(13, 1)}, {Card(14, 1), Card(15, 1)});
    Hit(w, SecondaryEffectType::Daze, 2, 0);
    EXPECT_EQ(a->moveCost, 7);
    EXPECT_EQ(CostTexts(w)[0], "7");
    PlayAndResolve(w, 0);
    EXPECT_EQ(a->moveCost, 3);
    EXPECT_EQ(b->moveCost, 4);
    EXPECT_EQ(w.fight.CountLog("Korvan is no longer dazed"), 1);
}

// A freeze of 2: every slot holding the frozen record shows cyan and cannot be picked up. A move queued
// at count 0 resolves without a tick and does not count; the second move that counts down thaws it.
TEST(HeroStatusEffects, AFreezeThawsOnTheSecondHeroMoveThatCountsDown) {
    HandWorld w(Deck());
    const CardPtr frozen = Card(11, 1), free = Card(13, 0);
    Lay(w, {Card(10, 1), frozen, free, frozen}, {Card(14, 1), Card(15, 1), Card(16, 1), Card(17, 1)});
    engine::Random::ScriptInts({1});
    Hit(w, SecondaryEffectType::Freeze, 0, 2);
    w.fight.engine->RunFrame();
    EXPECT_TRUE(w.fight.hero->isFrozen);
    EXPECT_EQ(w.fight.hero->frozenCard, frozen);
    for (int i : {1, 3}) {
        EXPECT_TRUE(w.Slot(i)->isFrozen) << i;
        EXPECT_FALSE(w.Slot(i)->cardCollider->enabled()) << i;
        EXPECT_TRUE(w.Slot(i)->frozenEffect->activeSelf()) << i;
        EXPECT_EQ(w.Slot(i)->background->color, (engine::Color{0, 1, 1, 1})) << i;
    }
    EXPECT_FALSE(w.Slot(0)->isFrozen);

    w.DragSlotTo(1, *w.Head());
    EXPECT_EQ(w.fight.hero->playedCardDetails, nullptr) << "a frozen card cannot be picked up";

    PlayAndResolve(w, 2);  // count 0
    EXPECT_TRUE(w.fight.hero->isFrozen);
    PlayAndResolve(w, 0);
    EXPECT_TRUE(w.fight.hero->isFrozen);
    EXPECT_EQ(w.fight.heroPlate->frozenTurnCount, 1);
    PlayAndResolve(w, 0);
    EXPECT_FALSE(w.fight.hero->isFrozen);
    EXPECT_FALSE(w.fight.heroPlate->isFrozen);
    for (int i : {1, 3}) {
        EXPECT_FALSE(w.Slot(i)->isFrozen) << i;
        EXPECT_TRUE(w.Slot(i)->cardCollider->enabled()) << i;
        EXPECT_FALSE(w.Slot(i)->frozenEffect->activeSelf()) << i;
    }
    EXPECT_GE(w.fight.FindLog("Korvan is no longer frozen"), 0);
}

// A confused hero's play redraws the frozen slot too; the thaw still reaches that slot, though the
// frozen card has gone to the pile, and says so.
TEST(HeroStatusEffects, AFrozenSlotRedrawnWhileConfusedStillThaws) {
    HandWorld w(Deck());
    engine::LogCapture log;
    engine::Random::ScriptInts({2});
    Hit(w, SecondaryEffectType::Freeze, 0, 1);
    const CardPtr frozen = w.fight.hero->frozenCard;
    w.fight.hero->Confusion(2);
    PlayAndResolve(w, 0);
    ASSERT_NE(w.decks->cardsOnDisplay[2], frozen) << "the redraw replaced the frozen card";
    EXPECT_FALSE(w.fight.hero->isFrozen);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(w.Slot(i)->isFrozen) << i;
        EXPECT_TRUE(w.Slot(i)->cardCollider->enabled()) << i;
    }
    EXPECT_TRUE(log.Contains("is no longer in the hand"));
}

// Blind and freeze at once: each ends on its own count. A blind hand hides every face, also of a card
// drawn while it lasts; its end shows them again, and the next blind applies.
TEST(HeroStatusEffects, BlindAndFreezeAtOnceEndOnTheirOwnCounts) {
    HandWorld w(Deck());
    engine::Random::ScriptInts({3});
    Hit(w, SecondaryEffectType::Freeze, 0, 2);
    Hit(w, SecondaryEffectType::Blind, 0, 1);
    auto faceShown = [&](int i) {
        const StyleCard& face = *w.Slot(i)->styleCard;
        return face.cardName->gameObject()->activeSelf() && face.moveCostText->gameObject()->activeSelf() &&
               face.cardArtwork->gameObject()->activeSelf() &&
               face.cardEffectValueText->gameObject()->activeSelf() && !w.Slot(i)->blindEffect->activeSelf();
    };
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(faceShown(i)) << i;

    w.DragSlotTo(0, *w.Head());
    EXPECT_FALSE(faceShown(0)) << "the card drawn into the slot stays hidden";
    ASSERT_TRUE(w.fight.RunUntilIdle());
    EXPECT_FALSE(w.fight.hero->isBlind);
    EXPECT_TRUE(w.fight.hero->isFrozen);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(faceShown(i)) << i;
    EXPECT_TRUE(w.Slot(3)->isFrozen);

    PlayAndResolve(w, 0);
    EXPECT_FALSE(w.fight.hero->isFrozen);
    EXPECT_FALSE(w.Slot(3)->isFrozen);
    Hit(w, SecondaryEffectType::Blind, 0, 1);
    EXPECT_TRUE(w.fight.hero->isBlind);
}

// A confusion of 3 redraws the whole hand on the next two plays and draws one card on the third; a
// thief of 2 takes the last slot away until the second card played after it.
TEST(HeroStatusEffects, ConfusionAndThiefCountTheCardsPlayed) {
    HandWorld w(Deck());
    w.fight.hero->Confusion(3);
    w.fight.hero->Thief(2);
    EXPECT_FALSE(w.Slot(3)->gameObject()->activeSelf());
    for (int play = 1; play <= 3; ++play) {
        SCOPED_TRACE(play);
        const auto before = w.decks->cardsOnDisplay;
        PlayAndResolve(w, 0);
        const auto& after = w.decks->cardsOnDisplay;
        EXPECT_EQ(after[1] != before[1], play < 3) << "only a confused play redraws the other slots";
        EXPECT_EQ(w.fight.hero->isConfused, play < 3);
        EXPECT_EQ(w.Slot(3)->gameObject()->activeSelf(), play >= 2);
        EXPECT_EQ(w.fight.hero->isCardStolen, play < 2);
    }
}
