// A perp's deck and its choice of move: the set-up from the tables, the hand and pile, the rules in
// their order, play levels, and the effects its choices count down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "tests/support/FightWorld.h"
#include "tests/support/PerpTables.h"

using namespace game;
using namespace testsupport;
using engine::LogCapture;
using engine::LogLevel;
using engine::Random;
using E = CardEffect::EffectType;

namespace {

// Tests fill the tables with cards and decks first and then make perps, because a perp copies its
// cards out of the tables when its deck is set up.
struct PerpDeck : ::testing::Test {
    FightWorld world;
    PerpTables tables;

    // A perp dealt the given deck as the spawn deals it, without choosing yet.
    PerpManager* Perp(int deckId, int health = 80, int armour = 40) {
        // Added without cards, so that everything it holds comes from SetUpDeck. The defaults of
        // 80 health and 40 armour are the full values that tests lower later.
        PerpManager* perp = world.AddPerp(health, armour);
        perp->SetUpDeck(deckId);
        return perp;
    }
    // Eight damage cards, ids 1 to 8, worth their id.
    void EightCardDeck(int deckId, std::vector<PerpSpecialActionCard> specials = {}) {
        // As value and id are equal, the effect value of a chosen move names the card it came
        // from.
        std::vector<int> ids;
        for (int id = 1; id <= 8; ++id) {
            // A test may call this more than once; the check keeps a second card with the same id
            // out of the table.
            if (!tables.cards->FindByID(id)) tables.Card(PerpCard(id, E::Damage, {id}));
            ids.push_back(id);
        }
        tables.Deck(deckId, ids, std::move(specials));
    }
};

TEST_F(PerpDeck, TheFirstChoiceIsTheStrongestCardAndATieGoesLaterOnlyOnADrawAboveHalf) {
    tables.Card(PerpCard(1, E::Damage, {5}));
    tables.Card(PerpCard(2, E::Damage, {9}));
    tables.Card(PerpCard(3, E::Armour, {9}, 2, PerpTarget::Self));  // the effect type is not looked at
    tables.Card(PerpCard(4, E::Damage, {3}));
    // The strengths in deck order are 5, 9, 9 and 3, so cards 2 and 3 tie for the strongest.
    tables.Deck(0, {1, 2, 3, 4});
    // A draw of 0.5 keeps the earlier card 2; 0.51 moves on to card 3.
    for (auto [draw, chosen] : {std::pair{0.5f, 2}, std::pair{0.51f, 3}}) {
        SCOPED_TRACE(draw);
        PerpManager* perp = Perp(0);
        // Deal the hand in deck order, then script the one tie draw (cards 2 and 3).
        perp->perpCardsOnDisplay = perp->perpDeck;
        // Scripted after the set-up, so that dealing the deck cannot use up the draw meant for the
        // tie.
        Random::ScriptFloats({draw});
        perp->PickCard(true);
        // The hand was made equal to the deck, so the index of the choice fits both lists.
        EXPECT_EQ(perp->perpDeck[perp->selectedIndex]->id, chosen);
        // This holds for card 3 too, although its own target is Self.
        EXPECT_EQ(perp->selectedMove->targetPlayer.GetObject(), world.hero) << "hand cards aim at the hero";
    }
}

TEST_F(PerpDeck, TheSetUpDealsFourOfEightAndEachHandChoiceReturnsThePlayedCardToThePile) {
    EightCardDeck(0);
    PerpManager* perp = Perp(0);
    ASSERT_EQ(perp->perpDeck.size(), 8u);
    EXPECT_EQ(perp->perpCardsOnDisplay.size(), 4u);
    EXPECT_EQ(perp->shuffledPerpDeck.size(), 4u);
    // Ten choices are more than the eight cards, so played cards have to come round again. The
    // split of four in hand and four in the pile must hold after each of them.
    for (int choice = 0; choice < 10; ++choice) {
        perp->PickCard(false);
        const int played = perp->selectedMove->moveEffect->effectValue;
        ASSERT_EQ(perp->perpCardsOnDisplay.size(), 4u);
        ASSERT_EQ(perp->shuffledPerpDeck.size(), 4u);
        EXPECT_EQ(perp->shuffledPerpDeck.back()->id, played) << "the played card goes to the end of the pile";
        // Compares the card objects themselves: the card just played must not also be in the hand.
        for (const auto& card : perp->perpCardsOnDisplay) EXPECT_NE(card, perp->shuffledPerpDeck.back());
    }
    EXPECT_EQ(world.manager->moves.size(), 10u);
    // Every card is the perp's own copy: playing never reaches the table.
    EXPECT_NE(perp->perpCardsOnDisplay[0]->level->front()->mainEffect,
              tables.cards->FindByID(perp->perpCardsOnDisplay[0]->id)->level->front()->mainEffect);
}

TEST_F(PerpDeck, SmallDecksDealWhatTheyHaveAndKeepChoosingWithoutReadingPastThePile) {
    // Four cards just fill the hand, two and one leave it short, and in all three cases the pile
    // starts empty.
    for (int size : {4, 2, 1}) {
        SCOPED_TRACE(size);
        // Each pass defines decks 99 and 10 anew, so the ones from the pass before are removed
        // first.
        tables.decks->basePerpDeck.clear();
        std::vector<int> ids;
        for (int id = 1; id <= size; ++id) ids.push_back(id);
        EightCardDeck(99);  // makes the cards
        tables.Deck(10, ids);
        PerpManager* perp = Perp(10);
        EXPECT_EQ(perp->perpCardsOnDisplay.size(), static_cast<size_t>(size));
        // With an empty pile no other card can replace the played one, so it has to remain
        // available or the hand would shrink over six choices.
        for (int choice = 0; choice < 6; ++choice) perp->PickCard(false);
        EXPECT_EQ(perp->perpCardsOnDisplay.size(), static_cast<size_t>(size));
        EXPECT_TRUE(perp->shuffledPerpDeck.empty());
        // The deck holds ids 1 to size, so a larger value would mean a card from outside it.
        EXPECT_LE(perp->selectedMove->moveEffect->effectValue, size);
    }
}

TEST_F(PerpDeck, CardsAndDecksTheTablesLackAreLeftOutWithALogAndDeckZeroStandsIn) {
    EightCardDeck(0);
    tables.Deck(5, {3, 77, 4});
    tables.Deck(6, {77, 78});
    // Capturing begins once the tables are filled, so the counts cover only what the three set-ups
    // log.
    LogCapture log;
    PerpManager* partial = Perp(5);
    // Card 77 is skipped and cards 3 and 4 stay: a deck with at least one known card is still
    // used.
    EXPECT_EQ(partial->perpDeck.size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error, "perp card 77 of perp deck 5 is missing"), 1);
    PerpManager* unplayable = Perp(6);
    PerpManager* missing = Perp(42);
    // Deck 6 exists but none of its cards do, and deck 42 does not exist. Both end at deck 0, each
    // with a message of its own.
    for (PerpManager* perp : {unplayable, missing}) EXPECT_EQ(perp->perpDeck.size(), 8u) << "deck 0's cards";
    EXPECT_EQ(log.Count(LogLevel::Error, "perp deck 6 has no card a perp can play"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "names perp deck 42, which no table holds; it fights with deck 0"),
              1);
}

TEST_F(PerpDeck, SpecialCardsAreClassifiedByTheirFirstLevelAndASpecialWithoutSecondaryIsNeither) {
    EightCardDeck(0);
    tables.Card(PerpCard(100, E::Health, {15}, 3, PerpTarget::Self));
    tables.Card(PerpCard(101, E::Armour, {10}, 3, PerpTarget::Self));
    tables.Card(
        PerpCard(102, E::Special, {0}, 3, PerpTarget::Self, {Secondary(SecondaryEffectType::AttackUp)}));
    tables.Card(
        PerpCard(103, E::Special, {0}, 3, PerpTarget::Self, {Secondary(SecondaryEffectType::StunImmune)}));
    tables.Card(
        PerpCard(104, E::Special, {0}, 3, PerpTarget::Self, {Secondary(SecondaryEffectType::Ricochet)}));
    tables.Card(PerpCard(105, E::Special, {0}, 3, PerpTarget::Self));
    struct Case {
        int special;
        bool heal, repair, offensive, defensive;
    };
    // Health makes a healer and Armour a repairer. For a Special card the first secondary effect
    // decides: AttackUp is offensive and StunImmune defensive, while Ricochet, or no secondary at
    // all, sets none of the four flags.
    for (const Case& c : {Case{100, true, false, false, false}, Case{101, false, true, false, false},
                          Case{102, false, false, true, false}, Case{103, false, false, false, true},
                          Case{104, false, false, false, false}, Case{105, false, false, false, false}}) {
        SCOPED_TRACE(c.special);
        // The deck takes the special card's id as its own, so each case has a separate deck with
        // just that one special card in two uses.
        tables.Deck(c.special, {1, 2, 3, 4, 5}, {{c.special, 2}});
        PerpManager* perp = Perp(c.special);
        ASSERT_EQ(perp->perpSpecialActionDeck.size(), 1u);
        EXPECT_EQ(perp->perpSpecialActionDeck[0]->quantity, 2) << "the deck's quantity, on the perp's copy";
        EXPECT_EQ(tables.cards->FindByID(c.special)->quantity, 0) << "the table's card is left as it is";
        EXPECT_EQ(perp->canHeal, c.heal);
        EXPECT_EQ(perp->canRepair, c.repair);
        EXPECT_EQ(perp->hasOffensive, c.offensive);
        EXPECT_EQ(perp->hasDefensive, c.defensive);
    }
}

TEST_F(PerpDeck, TheFirstRuleThatHoldsIsTheOnlyOneTried) {
    EightCardDeck(0);
    tables.Card(PerpCard(100, E::Health, {15}, 3, PerpTarget::Self));
    tables.Card(PerpCard(101, E::Armour, {10}, 3, PerpTarget::Self));
    tables.Card(
        PerpCard(103, E::Special, {0}, 3, PerpTarget::Self, {Secondary(SecondaryEffectType::StunImmune)}));
    tables.Card(
        PerpCard(102, E::Special, {0}, 3, PerpTarget::Self, {Secondary(SecondaryEffectType::AttackUp)}));
    // The special cards are, in order, heal, repair, defensive and offensive. Cards 103 and 102
    // both remain for a perp that is merely hurt, and 103 is expected because it is listed first.
    tables.Deck(1, {1, 2, 3, 4, 5, 6, 7, 8}, {{100, 1}, {101, 1}, {103, 1}, {102, 1}});
    struct Case {
        const char* what;
        int maxHealth, health, maxArmour, armour;
        int healUses;
        int expected;  // the special card chosen, 0 for a hand card
    };
    // 20 of 80 is both a quarter and the floor, so it heals; 19 does not, and armour at 20 of 80
    // then calls for repair. In the row without uses that same armour is ignored: the heal rule
    // has held and ends the search, although it has nothing to play.
    const Case cases[] = {
        {"heal at its floor of 20", 80, 20, 80, 80, 1, 100},
        {"19 is below the floor: the repair rule is next", 80, 19, 80, 20, 1, 101},
        {"25 of 100 is a quarter", 100, 25, 40, 40, 1, 100},
        {"26 of 100 is not: hurt, so the first special card", 100, 26, 40, 40, 1, 103},
        {"the heal rule holds without uses: a hand card", 80, 20, 80, 20, 0, 0},
        {"full health and armour: a hand card", 80, 80, 40, 40, 1, 0},
        {"only the armour is down", 80, 80, 40, 39, 1, 103},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The maxima are fixed when the perp is added, and the current values are lowered on the
        // nameplate afterwards, so the rules see a perp that has been hurt.
        PerpManager* perp = world.AddPerp(c.maxHealth, c.maxArmour);
        perp->SetUpDeck(1);
        // Index 0 is the heal card, the first in deck 1's list. The change is made on the perp's
        // own copy, so it does not reach the next case.
        perp->perpSpecialActionDeck[0]->quantity = c.healUses;
        perp->nameplate->healthCount = c.health;
        perp->nameplate->armourCount = c.armour;
        perp->PickCard(false);
        if (c.expected == 0) {
            // Every hand card here is a Damage card and no special card is, so the type alone
            // tells them apart.
            EXPECT_EQ(perp->selectedMove->moveEffect->effectType, E::Damage);
            continue;
        }
        const auto& special =
            *std::find_if(perp->perpSpecialActionDeck.begin(), perp->perpSpecialActionDeck.end(),
                          [&](const auto& card) { return card->id == c.expected; });
        // The move points at the very effect object of the card's first level, which proves which
        // card was chosen even where values are alike.
        EXPECT_EQ(perp->selectedMove->moveEffect, special->level->front()->mainEffect);
        EXPECT_EQ(special->quantity, 0) << "a use is spent";
        EXPECT_EQ(perp->selectedMove->targetPerp.GetObject(), perp);
    }
}

TEST_F(PerpDeck, AnAdvantageAndAWoundChangeTheCountsOfTheMovesTheyReach) {
    EightCardDeck(0);
    tables.Card(PerpCard(100, E::Health, {15}, 3, PerpTarget::Self));
    tables.Deck(1, {1, 2, 3, 4, 5, 6, 7, 8}, {{100, 1}});
    PerpManager* perp = Perp(1);
    perp->nameplate->healthCount = 20;  // the heal rule holds once
    perp->HasAdvantage();
    // A wound given as 3 reaches two choices, here the special card and the hand card after it,
    // and adds 3 to the count of each.
    perp->WoundPerp(3, 3);
    perp->PickCard(false);
    // The sum is 2, the special card's own 3 and the wound's 3, so 8; the original count keeps the
    // 5 without the wound.
    EXPECT_EQ(perp->selectedMove->moveCount, 2 + 3 + 3) << "a special keeps its full count, plus the wound";
    EXPECT_EQ(perp->selectedMove->originalMoveCount, 5) << "the wound is never in the original count";
    EXPECT_EQ(perp->reduceAmount, 0) << "the advantage is used up by the special";
    // Given again because the special used up the first advantage without getting a lower count
    // from it.
    perp->HasAdvantage();
    perp->PickCard(false);
    // 2 + 2 is 4, the advantage takes off 1 and the wound adds 3, which makes 6. The original
    // count stays at 4, so it leaves out the advantage as well as the wound.
    EXPECT_EQ(perp->selectedMove->moveCount, 2 + 2 - 1 + 3);
    EXPECT_EQ(perp->selectedMove->originalMoveCount, 4);
    perp->PickCard(false);
    EXPECT_EQ(perp->selectedMove->moveCount, 4) << "two wounded choices, then none";
    perp->WoundPerp(1, 5);
    EXPECT_EQ(perp->woundedMovesLeft, 0) << "a wound of one choice does nothing";
}

TEST_F(PerpDeck, StoryPerpsPlayTheirDeckLevelAndOthersThePlayersWithSpecialsAtTheDeckLevelFirst) {
    // A player's level of 7 lies between the five and the twelve levels of the two cards, so each
    // fallback gives a different number.
    world.player->level = 7;
    auto twelve = PerpCard(1, E::Damage, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    auto five = PerpCard(2, E::Damage, {1, 2, 3, 4, 5});
    PerpManager* story = world.AddPerp(50, 0);
    story->isScenarioPerp = true;
    story->thisPerpDeckLevel = 10;
    PerpManager* patrol = world.AddPerp(50, 0);
    EXPECT_EQ(story->HandPlayLevel(*twelve), 10);
    // The card has five levels, so a wish for level 10 ends at the last one instead of reading
    // past it.
    EXPECT_EQ(story->HandPlayLevel(*five), 5);
    EXPECT_EQ(patrol->HandPlayLevel(*twelve), 7);
    EXPECT_EQ(patrol->SpecialPlayLevel(*twelve), 1) << "a patrol perp's deck level stays 1";
    // Special cards try the deck level first, then the player's level, and then the card's last
    // level.
    EXPECT_EQ(story->SpecialPlayLevel(*twelve), 10);
    EXPECT_EQ(story->SpecialPlayLevel(*five), 5) << "neither 10 nor the player's 7 rows: its last";
    story->thisPerpDeckLevel = 9;
    // Deck level 9 is missing from a card with eight levels, but the player's 7 is there and is
    // taken before the last level, 8.
    EXPECT_EQ(story->SpecialPlayLevel(*PerpCard(3, E::Health, {1, 2, 3, 4, 5, 6, 7, 8})), 7);
}

TEST_F(PerpDeck, TimedEffectsEndAtTheHandChoiceTheirCountRunsOutAndSpecialChoicesDoNotCount) {
    EightCardDeck(0);
    tables.Card(PerpCard(100, E::Health, {15}, 3, PerpTarget::Self));
    tables.Deck(1, {1, 2, 3, 4, 5, 6, 7, 8}, {{100, 1}});
    PerpManager* perp = Perp(1);
    perp->ImmuneToStun(1);
    perp->ImmuneToFire(0);
    perp->ImmuneToPsychic(2);
    // 20 of 80 makes the heal rule hold. The heal has a single use and its move is never carried
    // out, so the health stays at 20 and the next choices fall to hand cards.
    perp->nameplate->healthCount = 20;
    perp->PickCard(false);  // the heal: no count
    EXPECT_TRUE(perp->nameplate->isImmuneToStun);
    perp->PickCard(false);
    // The first hand choice ends the counts of 1 and 0, and the second ends the count of 2.
    EXPECT_FALSE(perp->nameplate->isImmuneToStun);
    EXPECT_FALSE(perp->nameplate->isImmuneToFire) << "a count of 0 ends at the first choice too";
    EXPECT_TRUE(perp->nameplate->isImmuneToPsychic);
    perp->PickCard(false);
    EXPECT_FALSE(perp->nameplate->isImmuneToPsychic);
}

TEST_F(PerpDeck, APerpThatCannotActQueuesNothingButItsBlindStillEnds) {
    EightCardDeck(0);
    PerpManager* perp = Perp(0);
    perp->canAct = false;
    // Blindness is kept both on the perp and on its nameplate, and the two must be cleared
    // together.
    perp->isBlinded = true;
    perp->nameplate->isBlind = true;
    perp->PickCard(false);
    // Ending the blindness must not depend on a move being chosen; otherwise a perp that cannot
    // act would stay blind.
    EXPECT_TRUE(world.manager->moves.empty());
    EXPECT_FALSE(perp->isBlinded);
    EXPECT_FALSE(perp->nameplate->isBlind);
}

}  // namespace
