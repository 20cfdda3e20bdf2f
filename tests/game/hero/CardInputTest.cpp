/*
 * Drives the hand of cards by pointer frames, and once by typed keys, and checks which move the
 * hero ends up with. A gesture runs from a press on a slot, over the perps it passes, to a
 * release, which either makes the card the hero's current move or puts it back. A played card's
 * slot is refilled from the pile, and running the fight until idle carries the move out. The tests
 * therefore look at the current move before they run the fight on, and at health afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/CommandRunner.h"
#include "app/ScreenCollector.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/combat/PerpManager.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/CardManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/presentation/EnvironmentCameraHandler.h"
#include "tests/support/HandWorld.h"

using namespace game;
using testsupport::ActionCard;
using testsupport::HandWorld;
using Effect = CardEffect::EffectType;

namespace {

using CardPtr = std::shared_ptr<BaseCard>;

// Eight damage cards, ids 1 to 8, in a shuffled hand and pile.
std::vector<CardPtr> DamageDeck() {
    // The hand and the pile hold these very records, so a test can change a card before the deal
    // and find it again by identity.
    std::vector<CardPtr> deck;
    for (int id = 1; id <= 8; ++id) deck.push_back(ActionCard(id, Effect::Damage, 10));
    return deck;
}

}  // namespace

TEST(CardInput, ACardDraggedOntoAPerpIsPlayedOnItAndItsSlotRefilled) {
    HandWorld w(DamageDeck());
    engine::LogCapture log;
    const CardPtr played = w.decks->cardsOnDisplay[1];
    // Read before the drag, because the release moves the pile on: its front card fills the slot
    // and the played one goes to its back.
    const CardPtr previewed = w.decks->shuffledDeck.front();
    w.DragSlotTo(1, *w.perps[2]->gameObject());

    ASSERT_TRUE(w.fight.hero->currentMove) << "no move was made";
    EXPECT_EQ(w.fight.hero->currentMove->targetPerp.TryGet(), w.perps[2]);
    EXPECT_EQ(w.fight.hero->playedCardDetails, played);
    EXPECT_EQ(w.decks->cardsOnDisplay[1], previewed);
    EXPECT_EQ(w.decks->shuffledDeck.back(), played);
    EXPECT_FALSE(w.decks->cardHeld);
    EXPECT_TRUE(w.fight.RunUntilIdle());
    EXPECT_EQ(w.perps[2]->nameplate->healthCount, 990);
}

TEST(CardInput, ACardForTheHeroDraggedOntoTheHeadTargetIsPlayedOnTheHero) {
    std::vector<CardPtr> deck = DamageDeck();
    // The whole deck becomes healing cards, since the shuffle leaves open which card slot 0 gets.
    for (auto& card : deck) card = ActionCard(card->id, Effect::Health, 15);
    HandWorld w(deck);
    // Lowered first so that the heal has room to show: 60 and 15 make 75.
    w.fight.heroPlate->healthCount = 60;
    w.DragSlotTo(0, *w.Head());

    ASSERT_TRUE(w.fight.hero->currentMove);
    EXPECT_EQ(w.fight.hero->currentMove->targetPlayer.TryGet(), w.fight.hero);
    EXPECT_FALSE(w.fight.hero->currentMove->targetPerp.IsSet());
    EXPECT_TRUE(w.fight.RunUntilIdle());
    EXPECT_EQ(w.fight.heroPlate->healthCount, 75);
}

TEST(CardInput, ACardReleasedOverNothingGoesBackAndTheHandStaysWhole) {
    HandWorld w(DamageDeck());
    engine::LogCapture log;
    // Copies, not references: the hand and the pile are compared afterwards with how they stood,
    // order included.
    const auto hand = w.decks->cardsOnDisplay;
    const auto pile = w.decks->shuffledDeck;
    const engine::Vector3 place = w.Slot(2)->transform()->position();
    w.DragSlotTo(2, engine::Vector2{540, 1800});  // above the line, over no perp

    EXPECT_FALSE(w.fight.hero->currentMove);
    EXPECT_FALSE(w.fight.manager->korvanPlayedCard);
    EXPECT_EQ(w.decks->cardsOnDisplay, hand);
    EXPECT_EQ(w.decks->shuffledDeck, pile);
    EXPECT_EQ(w.Slot(2)->transform()->position(), place);
    EXPECT_EQ(w.Slot(2)->transform()->localScale, engine::Vector3::One());
    EXPECT_FALSE(w.decks->cardHeld);
    EXPECT_TRUE(log.Contains("Released over a non-interactive area, putting back in hand"));
}

TEST(CardInput, TheDropLineItselfIsBelowIt) {
    // A perp straddling the line on screen (world y 0 is screen y 960, the card's y -20 there).
    struct Case {
        float screenY;
        bool played;
    };
    // A release exactly on the line counts as below it: 960 puts the card back, 969.6 plays it.
    for (const Case c : {Case{960, false}, Case{969.6f, true}}) {
        HandWorld w(DamageDeck());
        engine::LogCapture log;
        // The perp lies under both release points, so only the height can decide between the two
        // cases.
        w.perps[0]->transform()->SetPosition({0, 0, 0});
        w.DragSlotTo(0, engine::Vector2{540, c.screenY});
        // Each case has exactly one outcome: a move without the log line, or the log line without
        // a move.
        EXPECT_EQ(static_cast<bool>(w.fight.hero->currentMove), c.played) << c.screenY;
        EXPECT_EQ(log.Contains("Released below threshold, putting back in hand"), !c.played) << c.screenY;
    }
}

TEST(CardInput, AMultiTargetCardPicksPerpsInTheOrderTheFingerReachesThem) {
    std::vector<CardPtr> deck = DamageDeck();
    deck[0]->areaOfEffect = AreaOfEffect::Drag;
    deck[0]->CurrentLevelRow()->mainEffect->draggingDamage = std::vector<int32_t>{5, 8};
    HandWorld w(deck);
    // The slot is looked up by the record, since the card's place in the hand is not fixed.
    int slot = 0;
    while (w.decks->cardsOnDisplay[static_cast<size_t>(slot)] != deck[0]) ++slot;
    // The limit follows from the number of drag damages, two here.
    ASSERT_EQ(w.Slot(slot)->selectionLimit, 2);
    const auto at = [&](int perp) {
        return HandWorld::PointOf(*w.perps[static_cast<size_t>(perp)]->gameObject());
    };

    w.Frame(HandWorld::PointOf(*w.Slot(slot)->gameObject()), true);
    w.Frame(at(2), true);  // coming from empty space: picked at once
    w.Frame(at(0), true);  // straight from another perp: taken as new here...
    EXPECT_EQ(w.Slot(slot)->selectedPerps.size(), 1u);
    w.Frame(at(0), true);  // ...and picked on the next frame
    w.Frame(at(0), false);

    const auto move = w.fight.hero->currentMove;
    ASSERT_TRUE(move);
    ASSERT_TRUE(move->selectedPerps);
    ASSERT_EQ(move->selectedPerps->size(), 2u);
    EXPECT_EQ((*move->selectedPerps)[0].TryGet(), w.perps[2]);
    EXPECT_EQ((*move->selectedPerps)[1].TryGet(), w.perps[0]);
    // The selection takes the place of the single target, which stays unset.
    EXPECT_FALSE(move->targetPerp.IsSet());
    // Damage goes by the order of picking, not by the perp's number: the first pick, perp 2, gets
    // 5 and the second, perp 0, gets 8. The log lists them on the lines right after this heading.
    const int at0 = w.fight.FindLog("Attack is against the following:");
    ASSERT_GE(at0, 0);
    EXPECT_EQ(w.fight.Log()[static_cast<size_t>(at0 + 1)], "Perp 2 for 5 damage");
    EXPECT_EQ(w.fight.Log()[static_cast<size_t>(at0 + 2)], "Perp 0 for 8 damage");
}

TEST(CardInput, RestingOnOnePerpPicksItAgainEveryHoldUntilTheSelectionIsFull) {
    {
        std::vector<CardPtr> deck = DamageDeck();
        // The test sets three drag damages and no area: the damages are what separates these cards
        // from the single-target ones below, and they allow three picks.
        for (auto& card : deck)
            card->CurrentLevelRow()->mainEffect->draggingDamage = std::vector<int32_t>{3, 3, 3};
        HandWorld w(deck);
        CardManager* slot = w.Slot(1);
        const engine::Vector2 perp = HandWorld::PointOf(*w.perps[1]->gameObject());
        w.Frame(HandWorld::PointOf(*slot->gameObject()), true);
        w.Frame(perp, true);
        EXPECT_EQ(slot->selectedPerps.size(), 1u);
        // Thirteen more frames stop just short of the half second. The forty after them leave time
        // for more than the two picks still open, so a count of 3 shows that the limit holds.
        for (int f = 0; f < 13; ++f) w.Frame(perp, true);
        EXPECT_EQ(slot->selectedPerps.size(), 1u) << "picked again before half a second";
        for (int f = 0; f < 40; ++f) w.Frame(perp, true);
        EXPECT_EQ(slot->selectedPerps.size(), 3u);
        for (const auto& p : slot->selectedPerps) EXPECT_EQ(p.TryGet(), w.perps[1]);

        w.Frame(perp, false);
    }
    // A single-target card keeps no selection: the release names only the perp under it.
    HandWorld single(DamageDeck());
    const engine::Vector2 target = HandWorld::PointOf(*single.perps[1]->gameObject());
    single.Frame(HandWorld::PointOf(*single.Slot(0)->gameObject()), true);
    // Long enough for a multi-target card to pick the perp again, so the empty selection is not
    // for want of time.
    for (int f = 0; f < 20; ++f) single.Frame(target, true);
    EXPECT_TRUE(single.Slot(0)->selectedPerps.empty());
    single.Frame(target, false);
    ASSERT_TRUE(single.fight.hero->currentMove);
    // The list is absent from the move, not merely empty.
    EXPECT_FALSE(single.fight.hero->currentMove->selectedPerps);
    EXPECT_EQ(single.fight.hero->currentMove->targetPerp.TryGet(), single.perps[1]);
}

TEST(CardInput, ATapOpensTheCardInfoTabAndASecondTapClosesIt) {
    HandWorld w(DamageDeck());
    w.TapSlot(3);
    EXPECT_TRUE(w.decks->cardInfoVisible);
    EXPECT_EQ(w.decks->cardInfoCard, w.decks->cardsOnDisplay[3]);
    EXPECT_EQ(w.decks->cardNameText->text, w.decks->cardsOnDisplay[3]->cardName);
    // The enlarged size is read one frame after the tap, whereas the closing tap below has the
    // size back by the time it returns.
    w.fight.engine->RunFrame();
    EXPECT_EQ(w.Slot(3)->transform()->localScale, w.Slot(3)->tapScaleHighlight);
    EXPECT_FALSE(w.fight.hero->currentMove) << "a tap plays nothing";

    w.TapSlot(3);
    EXPECT_FALSE(w.decks->cardInfoVisible);
    EXPECT_EQ(w.decks->cardInfoCard, nullptr);
    EXPECT_EQ(w.Slot(3)->transform()->localScale, engine::Vector3::One());

    // A press held longer than a tap closes an open tab when it is let go.
    w.TapSlot(1);
    ASSERT_TRUE(w.decks->cardInfoVisible);
    const engine::Vector2 p = HandWorld::PointOf(*w.Slot(1)->gameObject());
    for (int f = 0; f < 6; ++f) w.Frame(p, true);
    w.Frame(p, false);
    EXPECT_FALSE(w.decks->cardInfoVisible);
}

// Without the body-cam handler a tap cannot tell the tab from the close-up: it opens nothing, says so
// once, and the card is back in its slot at its own size.
TEST(CardInput, ATapWithNoBodyCamHandlerIsToldOnceAndTheCardGoesBack) {
    HandWorld w(DamageDeck());
    engine::Destroy(EnvironmentCameraHandler::Instance());
    // The frame lets the destruction take effect; the assertion then makes sure the taps below
    // meet no handler.
    w.fight.engine->RunFrame();
    ASSERT_FALSE(EnvironmentCameraHandler::Instance());
    engine::LogCapture log;
    const engine::Vector3 place = w.Slot(2)->transform()->position();
    // Two taps against one expected warning: the second must stay silent.
    w.TapSlot(2);
    w.TapSlot(2);
    w.fight.engine->RunFrame();
    EXPECT_FALSE(w.decks->cardInfoVisible);
    EXPECT_FALSE(w.decks->cardHeld);
    EXPECT_FALSE(w.Slot(2)->isSelected);
    EXPECT_EQ(w.Slot(2)->transform()->position(), place);
    EXPECT_EQ(w.Slot(2)->transform()->localScale, engine::Vector3::One());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no EnvironmentCameraHandler"), 1);
}

TEST(CardInput, AReleaseWhenTheFightHasStoppedPutsTheCardBack) {
    HandWorld w(DamageDeck());
    engine::LogCapture log;
    const engine::Vector3 place = w.Slot(0)->transform()->position();
    const engine::Vector2 perp = HandWorld::PointOf(*w.perps[0]->gameObject());
    w.Frame(HandWorld::PointOf(*w.Slot(0)->gameObject()), true);
    // The card is held over a perp, where a release in a running fight would play it. Only
    // isPlaying, changed between two frames of the same drag, makes the difference.
    for (int f = 0; f < 5; ++f) w.Frame(perp, true);
    w.fight.manager->isPlaying = false;  // the fight ended under the finger
    w.Frame(perp, false);

    EXPECT_FALSE(w.fight.hero->currentMove);
    EXPECT_FALSE(w.Slot(0)->isSelected);
    EXPECT_FALSE(w.decks->cardHeld);
    // The flags are already clear at the release; the card's place is checked one frame later.
    w.fight.engine->RunFrame();
    EXPECT_EQ(w.Slot(0)->transform()->position(), place);
    EXPECT_TRUE(log.Contains("goes back to its slot"));
}

TEST(CardInput, NoCardIsTakenWhileTheHerosMoveIsUnderWay) {
    HandWorld w(DamageDeck());
    // The fight is not run on between the two drags, so the first move is still pending when the
    // second begins. Running until idle here would finish it.
    w.DragSlotTo(0, *w.perps[0]->gameObject());
    const auto first = w.fight.hero->currentMove;
    ASSERT_TRUE(first);
    ASSERT_TRUE(w.fight.manager->korvanPlayedCard);
    w.DragSlotTo(1, *w.perps[1]->gameObject());
    EXPECT_EQ(w.fight.hero->currentMove, first);
    EXPECT_FALSE(w.Slot(1)->isSelected);
    EXPECT_FALSE(w.decks->cardHeld);
}

TEST(CardInput, SlotsDarkenWhileTheHerosMoveIsUnderWayAndAFrozenOneShowsCyan) {
    HandWorld w(DamageDeck());
    CardManager* slot = w.Slot(1);
    // The scene's disabled colour takes half of each channel off the white face.
    w.DragSlotTo(0, *w.perps[0]->gameObject());
    w.fight.engine->RunFrame();
    EXPECT_EQ(slot->cardTrim->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(slot->background->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    ASSERT_TRUE(w.fight.RunUntilIdle());
    // One more frame after the fight falls idle gives the slot time to take its colours back.
    w.fight.engine->RunFrame();
    EXPECT_EQ(slot->cardTrim->color, (engine::Color{1, 1, 1, 1})) << "its own colours are back";

    // Set by hand with no move under way, so the cyan is not mixed with the darkening checked
    // above.
    w.Slot(2)->isFrozen = true;
    w.fight.engine->RunFrame();
    EXPECT_EQ(w.Slot(2)->background->color, (engine::Color{0, 1, 1, 1}));
}

namespace {

// The front end's key for what shows this object; empty when none does.
std::string KeyOf(app::ScreenCollector& screen, const engine::GameObject* object) {
    // The screen is collected anew on each call and its elements are matched by object identity;
    // the first match gives the key.
    for (const app::ScreenElement& e : screen.Collect().elements)
        if (e.object == object) return e.key;
    return "";
}

}  // namespace

// By keys, as the terminal plays it: the card's key, then each target's, a target again in a row.
TEST(CardInput, ASpreadShotByKeysPicksItsTargetsInTheirOrder) {
    std::vector<CardPtr> deck = DamageDeck();
    // Every card gets the same spread, as slot 0 may hold any of them. Three damages allow the
    // three picks the command makes.
    for (auto& card : deck) {
        card->areaOfEffect = AreaOfEffect::Drag;
        card->CurrentLevelRow()->mainEffect->draggingDamage = std::vector<int32_t>{5, 6, 7};
    }
    HandWorld w(deck);
    app::ScreenCollector screen;
    // The runner works on the same collector that gives out the keys, so both speak of the same
    // elements.
    app::CommandRunner runner(screen);
    const std::string card = KeyOf(screen, w.Slot(0)->gameObject());
    const std::string first = KeyOf(screen, w.perps[2]->gameObject()),
                      second = KeyOf(screen, w.perps[0]->gameObject());
    // An empty key would vanish from the command and shift its words, so a missing element stops
    // the test here.
    ASSERT_FALSE(card.empty() || first.empty() || second.empty());
    // The repeated key asks for perp 0 twice in a row, so the move must list perps 2, 0 and 0.
    const app::CommandResult r = runner.Run("drag " + card + " to " + first + " " + second + " " + second);
    ASSERT_TRUE(r.ok) << r.error;
    const auto move = w.fight.hero->currentMove;
    ASSERT_TRUE(move && move->selectedPerps);
    ASSERT_EQ(move->selectedPerps->size(), 3u);
    EXPECT_EQ((*move->selectedPerps)[0].TryGet(), w.perps[2]);
    EXPECT_EQ((*move->selectedPerps)[1].TryGet(), w.perps[0]);
    EXPECT_EQ((*move->selectedPerps)[2].TryGet(), w.perps[0]);
}
