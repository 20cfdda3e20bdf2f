/*
 * Plays whole rounds through a HandWorld by simulated drags and taps, then reads the deck
 * manager's lists and the slots to check that they still agree. A played card goes from its slot
 * to the back of the draw pile while the front of the pile, which the preview shows, takes the
 * slot. A second hand of support cards can be swapped in front; it spends counters on its cards
 * instead of drawing. The deck entries are shared records, so a test can hold a card and watch its
 * counters change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/combat/PerpManager.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/CardManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "tests/support/HandWorld.h"

using namespace game;
using testsupport::ActionCard;
using testsupport::HandWorld;
using Effect = CardEffect::EffectType;

namespace {

using CardPtr = std::shared_ptr<BaseCard>;

std::vector<CardPtr> Deck(int count) {
    std::vector<CardPtr> deck;
    for (int id = 1; id <= count; ++id) deck.push_back(ActionCard(id, Effect::Damage, 1));
    return deck;
}

// Duplicates are kept, so comparing two sorted lists catches a lost card as well as one that
// appears once too often.
std::vector<int> SortedIds(const std::vector<CardPtr>& cards) {
    std::vector<int> ids;
    for (const auto& c : cards) ids.push_back(c->id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A support card of the current loadout, one per support slot.
CardPtr SupportCard(int id, SpecialCardType type, int uses, int copies) {
    // Both counters are set on each card, but the type decides which one counts: Use spends
    // numberOfUses, Quantity spends quantityInInventory.
    auto card = ActionCard(id, Effect::Armour, 5);
    card->cardType = CardType::SpecialAction;
    card->specialCardType = type;
    card->numberOfUses = uses;
    card->quantityInInventory = copies;
    return card;
}

}  // namespace

// Nine entries, four in hand and five in the pile, so a played card returns five plays later: the
// one played from slot 0 at play 0 is drawn into slot 1 at play 5. Thirty plays take the deck
// round several times.
TEST(HandCycle, ManyPlaysNeitherLoseNorDoubleACardAndThePreviewIsAlwaysDrawnNext) {
    std::vector<CardPtr> deck;
    for (int id = 1; id <= 8; ++id) deck.push_back(ActionCard(id, Effect::Health, 1));
    // The pile must be handled by position, since looking a card up by record would confuse the
    // two entries.
    deck.push_back(deck[2]);  // one record twice in the deck
    HandWorld w(deck, 11);
    const std::vector<int> all = SortedIds(deck);
    ASSERT_EQ(w.CardsInPlay(), all);
    ASSERT_EQ(w.decks->shuffledDeck.size(), 5u);

    for (int play = 0; play < 30; ++play) {
        const int slot = play % 4;
        // Both cards are read before the drag, because the play replaces the slot's card and takes
        // the front off the pile.
        const CardPtr played = w.decks->cardsOnDisplay[static_cast<size_t>(slot)];
        const CardPtr previewed = w.decks->shuffledDeck.front();
        ASSERT_EQ(w.decks->nextCard->cardInstance, previewed) << play;
        w.DragSlotTo(slot, *w.Head());
        ASSERT_EQ(w.fight.hero->playedCardDetails, played) << play;
        EXPECT_EQ(w.decks->cardsOnDisplay[static_cast<size_t>(slot)], previewed) << play;
        EXPECT_EQ(w.decks->shuffledDeck.back(), played) << play;
        EXPECT_EQ(w.decks->shuffledDeck.size(), 5u) << play;
        EXPECT_EQ(w.CardsInPlay(), all) << play;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w.Slot(i)->cardInstance, w.decks->cardsOnDisplay[static_cast<size_t>(i)]);
        // The move has to finish before the next drag, so that each play starts from an idle
        // fight.
        ASSERT_TRUE(w.fight.RunUntilIdle()) << play;
    }
}

// Each support card has one counter at zero or about to run out, so the test shows which counter
// its type obeys.
TEST(HandCycle, TheSupportHandComesInFrontAndSpendsUsesAndCopiesOfItsCards) {
    HandWorld w(Deck(8));
    // Card 33 has two uses but no copies and counts as spent; card 32 has no uses but two copies
    // and can be played.
    const std::vector<CardPtr> support = {
        SupportCard(31, SpecialCardType::Use, 1, 0), SupportCard(32, SpecialCardType::Quantity, 0, 2),
        SupportCard(33, SpecialCardType::Quantity, 2, 0), SupportCard(34, SpecialCardType::Use, 3, 0)};
    // The support hand is filled before the starter hand is displayed, which is when its cards get
    // their first enabled or disabled state.
    w.decks->altHand1 = support;
    w.decks->DisplayStarterHand();
    CardManager* alt[4];
    for (int i = 0; i < 4; ++i) alt[i] = w.decks->altCardPool[static_cast<size_t>(i)].TryGet();
    EXPECT_TRUE(alt[2]->isDisabled) << "no copies left: spent before the fight";
    EXPECT_FALSE(alt[2]->cardCollider->enabled());

    app::Tap(HandWorld::PointOf(*w.decks->swapHandsObject));
    EXPECT_TRUE(w.decks->toggleSwap);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.Slot(i)->isDisabled) << "the main hand leaves at once";
    // The swap is animated; 0.6 seconds is enough for the support hand to reach its front
    // position, the local origin.
    w.fight.engine->RunFor(0.6);
    EXPECT_EQ(w.decks->altHandTransform->localPosition, (engine::Vector3{0, 0, 0}));
    EXPECT_FALSE(alt[0]->isDisabled);
    EXPECT_TRUE(alt[2]->isDisabled);

    // The last use of a card: spent, and it stays out when the hand is enabled again.
    const auto playSupport = [&](int i) {
        // The drag starts from the support card's own object, because DragSlotTo addresses the
        // main hand's slots.
        app::Drag(HandWorld::PointOf(*alt[i]->gameObject()), HandWorld::PointOf(*w.Head()));
    };
    playSupport(0);
    EXPECT_EQ(w.fight.hero->playedCardDetails, support[0]);
    EXPECT_EQ(support[0]->numberOfUses, 0);
    EXPECT_TRUE(alt[0]->isDisabled);
    ASSERT_TRUE(w.fight.RunUntilIdle());
    // Enabling the whole hand must not revive a card whose uses went from 1 to 0.
    w.decks->ManageAltHand(true);
    EXPECT_TRUE(alt[0]->isDisabled);
    EXPECT_FALSE(alt[0]->cardCollider->enabled());

    // A copy, from the shared record.
    playSupport(1);
    // One of the two copies is gone, so the card stays playable.
    EXPECT_EQ(support[1]->quantityInInventory, 1);
    EXPECT_FALSE(alt[1]->isDisabled);
    EXPECT_EQ(w.decks->altHand1, support) << "support cards are never drawn or replaced";
}

// The cards are hidden while the support hand is in front. No frame runs between the call and the
// checks, so the places, scales and enabled states must be put back at once, not by the swap's
// animation.
TEST(HandCycle, HidingTheCardsAfterAFightPutsTheMainHandBackInFront) {
    HandWorld w(Deck(8));
    w.decks->altHand1 = {
        SupportCard(31, SpecialCardType::Use, 2, 0), SupportCard(32, SpecialCardType::Use, 2, 0),
        SupportCard(33, SpecialCardType::Use, 2, 0), SupportCard(34, SpecialCardType::Use, 2, 0)};
    w.decks->DisplayStarterHand();
    app::Tap(HandWorld::PointOf(*w.decks->swapHandsObject));
    w.fight.engine->RunFor(0.6);
    ASSERT_TRUE(w.decks->toggleSwap);

    w.decks->SetActiveCards(false);
    EXPECT_FALSE(w.decks->cards->activeSelf());
    EXPECT_FALSE(w.decks->toggleSwap);
    EXPECT_EQ(w.decks->altHandTransform->localPosition, w.decks->altHandOriginPos);
    EXPECT_EQ(w.decks->altHandTransform->localScale, w.decks->altHandOriginScale);
    EXPECT_EQ(w.decks->mainHand->localScale, engine::Vector3::One());
    for (int i = 0; i < 4; ++i) {
        // The main cards are enabled although their parent is inactive, ready for the next time
        // the cards are shown.
        EXPECT_FALSE(w.Slot(i)->isDisabled);
        EXPECT_TRUE(w.decks->altCardPool[static_cast<size_t>(i)]->isDisabled);
    }
}

// Frozen and disabled are separate states: slot 2 is enabled with the rest, but its collider stays
// off, so it can't be picked up.
TEST(HandCycle, AFrozenSlotKeepsItsColliderOffWhenTheHandIsEnabled) {
    HandWorld w(Deck(8));
    w.Slot(2)->isFrozen = true;
    // The hand is disabled first so that the enabling pass has colliders to turn back on.
    w.decks->ManageMainHand(false);
    w.decks->ManageMainHand(true);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(w.Slot(i)->isDisabled) << i;
        EXPECT_EQ(w.Slot(i)->cardCollider->enabled(), i != 2) << i;
    }
}

TEST(HandCycle, ADeckTooSmallForTheCycleKeepsTheHandWhole) {
    // Four cards: nothing is left to draw, so a played card comes back to its slot.
    {
        engine::LogCapture log;
        HandWorld w(Deck(4));
        ASSERT_TRUE(w.decks->shuffledDeck.empty());
        // A copy of the list, to compare with the hand after the play.
        const auto hand = w.decks->cardsOnDisplay;
        w.DragSlotTo(1, *w.perps[0]->gameObject());
        EXPECT_EQ(w.decks->cardsOnDisplay, hand);
        EXPECT_TRUE(w.decks->shuffledDeck.empty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the draw pile is empty"));
    }
    // Two cards: the empty slots are out of play.
    engine::LogCapture log;
    // The capture above must exist before the world is built, since the short deck is reported
    // during setup.
    HandWorld w(Deck(2));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "fewer than the 4 of a hand"));
    EXPECT_TRUE(w.Slot(2)->isDisabled);
    EXPECT_TRUE(w.Slot(3)->isDisabled);
    EXPECT_EQ(w.Slot(2)->cardInstance, nullptr);
    // Dragging an empty slot onto a perp must start no move.
    w.DragSlotTo(3, *w.perps[0]->gameObject());
    EXPECT_FALSE(w.fight.hero->currentMove);
}
