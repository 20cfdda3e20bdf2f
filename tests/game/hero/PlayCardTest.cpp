/*
 * Follows a card from PlayCard to its effect on the hero. PlayCard takes the card, a perp or null
 * and an optional selection, copies the card's effect and cost into a Move, queues it with the
 * fight manager and keeps it as the hero's currentMove. Tests that play again first run the fight
 * until it is idle, so that the earlier move is resolved. The HeroEffects tests skip the queue:
 * they call the hero's effect methods directly and read the nameplate, the hand or the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpManager.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/CardManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/presentation/PerspectiveCameraHandler.h"
#include "tests/support/HandWorld.h"

using namespace game;
using testsupport::ActionCard;
using testsupport::HandWorld;
using Effect = CardEffect::EffectType;

namespace {

using CardPtr = std::shared_ptr<BaseCard>;
using Selection = std::optional<std::vector<engine::Ref<PerpManager>>>;

std::vector<CardPtr> Deck(Effect effect, int value) {
    std::vector<CardPtr> deck;
    for (int id = 1; id <= 8; ++id) deck.push_back(ActionCard(id, effect, value));
    return deck;
}

}  // namespace

TEST(PlayCard, ADiscountedCardQueuesItsReducedCostAndLogsItsFullOne) {
    HandWorld w(Deck(Effect::Damage, 12));
    auto card = ActionCard(50, Effect::Damage, 12, 5);
    card->cardName = "JAB";
    card->hasReducedMoveCost = true;
    card->reducedMoveCost = 4;
    w.fight.hero->PlayCard(card, w.perps[1], std::nullopt);

    const MovePtr move = w.fight.hero->currentMove;
    ASSERT_TRUE(move);
    // Both counts start from the reduced cost 4, not the card's 5; the full cost appears only in
    // the log line.
    EXPECT_EQ(move->moveCount, 4);
    EXPECT_EQ(move->originalMoveCount, 4);
    // The queue holds the same Move object as the hero, so a later change through currentMove also
    // reaches the queued move.
    EXPECT_EQ(w.fight.manager->moves.back(), move);
    EXPECT_GE(w.fight.FindLog("Player played card JAB with a move cost of 5"), 0);
    EXPECT_GE(w.fight.FindLog("Card does 12 Damage"), 0);
    EXPECT_GE(w.fight.FindLog("Attack is against Perp 1"), 0);
    EXPECT_EQ(w.fight.MoveCountShown(*w.fight.heroPlate), "4");
    EXPECT_TRUE(w.fight.manager->korvanPlayedCard);
}

TEST(PlayCard, TheTargetIsTheHeroWithoutAPerpAndASelectionWinsOverAPerp) {
    HandWorld w(Deck(Effect::Damage, 5));
    w.fight.hero->PlayCard(ActionCard(51, Effect::Armour, 5), nullptr, std::nullopt);
    EXPECT_EQ(w.fight.hero->currentMove->targetPlayer.TryGet(), w.fight.hero);
    EXPECT_FALSE(w.fight.hero->currentMove->targetPerp.IsSet());
    ASSERT_TRUE(w.fight.RunUntilIdle());

    const Selection both =
        std::vector<engine::Ref<PerpManager>>{engine::Ref(w.perps[2]), engine::Ref(w.perps[0])};
    // Perp 1 is passed along with a selection of perps 2 and 0. The selection wins, both single
    // targets stay unset, and its order is kept, so entry 0 is perp 2.
    w.fight.hero->PlayCard(ActionCard(52, Effect::Damage, 5), w.perps[1], both);
    const MovePtr move = w.fight.hero->currentMove;
    EXPECT_FALSE(move->targetPerp.IsSet());
    EXPECT_FALSE(move->targetPlayer.IsSet());
    ASSERT_TRUE(move->selectedPerps);
    EXPECT_EQ((*move->selectedPerps)[0].TryGet(), w.perps[2]);
}

TEST(PlayCard, AMoveKeepsTheValuesItsCardHadWhenPlayed) {
    HandWorld w(Deck(Effect::Damage, 12));
    const CardPtr card = w.decks->cardsOnDisplay[0];
    // This method takes a fraction: 12 and a quarter more is 15. The hero's
    // AttackUpFromSecondaryEffect takes a percentage instead.
    w.decks->AttackUpFromSecondary(0.25f);
    ASSERT_EQ(card->CurrentLevelRow()->mainEffect->effectValue, 15);
    w.DragSlotTo(0, *w.perps[0]->gameObject());

    // The bonus leaves the card as it leaves the hand, not the move made from it.
    const MovePtr first = w.fight.hero->currentMove;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->moveEffect->effectValue, 15);
    EXPECT_EQ(card->CurrentLevelRow()->mainEffect->effectValue, 12);
    // A separate effect object is what keeps the two apart: were it shared, removing the bonus
    // would lower the queued move, and weakening the move would lower the card.
    EXPECT_NE(first->moveEffect, card->CurrentLevelRow()->mainEffect);

    // Weakening the move leaves the card as it is for its next play.
    w.fight.hero->WeakenPlayerMove(50);
    // Half of 15 is 7.5, and the move is left with 7.
    EXPECT_EQ(first->moveEffect->effectValue, 7);
    EXPECT_EQ(card->CurrentLevelRow()->mainEffect->effectValue, 12);
    ASSERT_TRUE(w.fight.RunUntilIdle());
    w.fight.hero->PlayCard(card, w.perps[0], std::nullopt);
    EXPECT_EQ(w.fight.hero->currentMove->moveEffect->effectValue, 12);
}

TEST(PlayCard, ConfusionAndThiefCountDownBeforeTheMoveIsBuilt) {
    HandWorld w(Deck(Effect::Damage, 5));
    engine::LogCapture log;
    // Both effects last for one play. The play counts each from 1 to 0 and ends it before the move
    // is built, so the stolen slot 3 comes back at once.
    w.fight.hero->Confusion(1);
    w.fight.hero->Thief(1);
    EXPECT_FALSE(w.Slot(3)->gameObject()->activeSelf());
    // Played as a confused hero plays: the countdown ends the confusion first, so only one slot is drawn for.
    const auto hand = w.decks->cardsOnDisplay;
    w.DragSlotTo(0, *w.perps[0]->gameObject());
    EXPECT_FALSE(w.fight.hero->isConfused);
    EXPECT_TRUE(log.Contains("Confusion on Korvan has ended!"));
    EXPECT_EQ(w.decks->cardsOnDisplay[1], hand[1]);
    EXPECT_FALSE(w.fight.hero->isCardStolen);
    EXPECT_TRUE(w.Slot(3)->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("Thief on Korvan has ended!"));
}

TEST(PlayCard, TheReadyStanceIsWaitedForOnlyWhenTheFirstPersonModelCanEndIt) {
    HandWorld w(Deck(Effect::Damage, 5));
    engine::LogCapture log;
    auto punch = ActionCard(53, Effect::Damage, 5);
    punch->korvanReadyStance = KorvanReadyStance::Fists;
    // Without the first-person model nothing could end the wait, so none is started and the fight
    // can run on until it is idle.
    w.fight.hero->PlayCard(punch, w.perps[0], std::nullopt);
    EXPECT_FALSE(w.fight.manager->waitingOnKorvanToBeReady);
    ASSERT_TRUE(w.fight.RunUntilIdle());

    w.fight.AddFirstPersonModel();
    w.fight.hero->PlayCard(punch, w.perps[0], std::nullopt);
    EXPECT_TRUE(w.fight.manager->waitingOnKorvanToBeReady);
    w.fight.manager->waitingOnKorvanToBeReady = false;  // as the ready animation's hook does
    ASSERT_TRUE(w.fight.RunUntilIdle());

    auto plain = ActionCard(54, Effect::Damage, 5);
    plain->cardName = "Plain";
    w.fight.hero->PlayCard(plain, w.perps[0], std::nullopt);
    EXPECT_FALSE(w.fight.manager->waitingOnKorvanToBeReady);
    EXPECT_TRUE(log.Contains("No Korvan ready stance is set for: Plain, ID = 54"));
}

TEST(PlayCard, TheCardsWaitsGoToTheCamera) {
    HandWorld w(Deck(Effect::Damage, 5));
    engine::LogCapture log;
    PerspectiveCameraHandler* camera = w.fight.camera;
    auto melee = ActionCard(55, Effect::Damage, 5);
    melee->meleeWaits = {0.1f, 0.2f, 0.3f};
    w.fight.hero->PlayCard(melee, w.perps[0], std::nullopt);
    EXPECT_FLOAT_EQ(camera->firstWait, 0.1f);
    EXPECT_FLOAT_EQ(camera->thirdWait, 0.3f);
    ASSERT_TRUE(w.fight.RunUntilIdle());

    auto shot = ActionCard(56, Effect::Damage, 5);
    shot->isProjectile = true;
    shot->projectileWait = 0.7f;
    // One card carries both kinds of wait, and the targets choose: a single perp takes
    // projectileWait, 0.7, and a selection takes the list, here two waits for two perps.
    shot->multiShotWait = std::vector<float>{0.4f, 0.5f};
    w.fight.hero->PlayCard(shot, w.perps[0], std::nullopt);
    EXPECT_FLOAT_EQ(camera->projectileWait, 0.7f);
    ASSERT_TRUE(w.fight.RunUntilIdle());
    w.fight.hero->PlayCard(
        shot, nullptr,
        std::vector<engine::Ref<PerpManager>>{engine::Ref(w.perps[0]), engine::Ref(w.perps[1])});
    EXPECT_EQ(camera->multiShotWaits, shot->multiShotWait);
    ASSERT_TRUE(w.fight.RunUntilIdle());

    // A card short of melee waits leaves the camera's own for the rest.
    auto shortWaits = ActionCard(57, Effect::Damage, 5);
    // Only the first wait is replaced. The second stays at 0.2, which the melee card at the start
    // of the test left there, since the camera keeps its waits from one play to the next.
    shortWaits->meleeWaits = {0.9f};
    w.fight.hero->PlayCard(shortWaits, w.perps[0], std::nullopt);
    EXPECT_FLOAT_EQ(camera->firstWait, 0.9f);
    EXPECT_FLOAT_EQ(camera->secondWait, 0.2f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "fewer than three"));
}

TEST(PlayCard, ACardWithoutALevelRowPlaysNothing) {
    HandWorld w(Deck(Effect::Damage, 5));
    engine::LogCapture log;
    auto broken = ActionCard(58, Effect::Damage, 5);
    // Here the list of levels itself is gone, not just empty. PlayCard must stop before it makes a
    // move, so neither the hero nor the queue gets one.
    broken->cardLevel.reset();
    w.fight.hero->PlayCard(broken, w.perps[0], std::nullopt);
    EXPECT_FALSE(w.fight.hero->currentMove);
    EXPECT_TRUE(w.fight.manager->moves.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "card 58 has no level row"));
}

TEST(HeroEffects, AResolvedMoveActsOnTheHeroByItsEffect) {
    struct Case {
        Effect effect;
        bool fromPerp;
        int health, armour;  // after the effect, from 60 and 10; damage takes armour first
        bool dodging;
        const char* line;
    };
    // Where the move comes from matters as well as its effect: a Special from a perp takes armour
    // from 10 to 5, as damage does, while the hero's own Special changes nothing. A CharacterCard
    // move is logged but leaves the plate as it was.
    const Case cases[] = {
        {Effect::Armour, false, 60, 15, false, "Player adding 5 armour"},
        {Effect::Damage, true, 60, 5, false, "Player taking damage of 5"},
        {Effect::Health, false, 65, 10, false, "Player healing for 5"},
        {Effect::Dodge, false, 60, 10, true, "Player dodging for 5"},
        {Effect::Special, true, 60, 5, false, nullptr},
        {Effect::Special, false, 60, 10, false, nullptr},
        {Effect::Daze, true, 60, 10, false, nullptr},
        {Effect::CharacterCard, true, 60, 10, false, "Player attacked by Character card"},
    };
    for (const Case& c : cases) {
        testsupport::FightWorld f(7, 100, 20);
        f.heroPlate->healthCount = 60;
        f.heroPlate->armourCount = 10;
        auto move = std::make_shared<Move>();
        move->moveEffect->effectType = c.effect;
        move->moveEffect->effectValue = 5;
        if (c.fromPerp) move->originPerp = engine::Ref(f.AddPerp(10, 0));
        f.hero->TriggerCardEffect(move);
        const std::string name = engine::EnumName(c.effect) + (c.fromPerp ? " from a perp" : "");
        EXPECT_EQ(f.heroPlate->healthCount, c.health) << name;
        EXPECT_EQ(f.heroPlate->armourCount, c.armour) << name;
        EXPECT_EQ(f.heroPlate->isDodging, c.dodging) << name;
        EXPECT_GE(f.FindLog("Player affected by move"), 0) << name;
        if (c.line) {
            EXPECT_GE(f.FindLog(c.line), 0) << name;
        }
    }
}

TEST(HeroEffects, DamageFromAPerpOrAFailedArrestIsTakenAndNamed) {
    testsupport::FightWorld f;
    auto* perp = f.AddPerp(10, 0);
    auto move = std::make_shared<Move>();
    move->originPerp = engine::Ref(perp);
    f.hero->TakeDamage(10, move);
    // A move without an originPerp is put down to a failed arrest. The two hits of 10 together
    // leave 80, so both are taken in full.
    f.hero->TakeDamage(10, std::make_shared<Move>());
    EXPECT_GE(f.FindLog("Player taking damage from Perp 0"), 0);
    EXPECT_GE(f.FindLog("Player taking damage from failed arrest"), 0);
    EXPECT_EQ(f.heroPlate->healthCount, 80);
}

TEST(HeroEffects, AttackUpRaisesTheDamageCardsInHandOnceUntilEachIsPlayed) {
    std::vector<CardPtr> deck = Deck(Effect::Damage, 12);
    deck[0]->CurrentLevelRow()->mainEffect->draggingDamage = std::vector<int32_t>{5, 8};
    for (int i = 1; i < 8; i += 2) deck[static_cast<size_t>(i)] = ActionCard(i + 1, Effect::Armour, 12);
    HandWorld w(deck);
    w.fight.hero->AttackUpFromSecondaryEffect(20);
    // Raising 14 by another 20 percent would give about 17; hasAttackUpFromSecondary marks a card
    // as already raised.
    w.fight.hero->AttackUpFromSecondaryEffect(20);  // a second effect adds nothing more
    for (size_t i = 0; i < 4; ++i) {
        const CardPtr& card = w.decks->cardsOnDisplay[i];
        const auto& effect = *card->CurrentLevelRow()->mainEffect;
        const bool raised = effect.effectType == Effect::Damage;
        // 20 percent on 12 gives 14.4, kept as 14, and on a drag value of 8 gives 9.6, kept as 10:
        // the raised values are rounded, not cut.
        EXPECT_EQ(effect.effectValue, raised ? 14 : 12) << i;
        EXPECT_EQ(w.Slot(static_cast<int>(i))->attackUpEffect->activeSelf(), raised) << i;
    }
    // The deal decides whether the drag card is in the hand, so the expected list depends on where
    // it is: {5, 8} becomes {6, 10} only in the hand.
    const bool dragCardInHand =
        std::count(w.decks->cardsOnDisplay.begin(), w.decks->cardsOnDisplay.end(), deck[0]) > 0;
    EXPECT_EQ(*deck[0]->CurrentLevelRow()->mainEffect->draggingDamage,
              dragCardInHand ? (std::vector<int32_t>{6, 10}) : (std::vector<int32_t>{5, 8}));
    for (const CardPtr& card : w.decks->shuffledDeck)
        EXPECT_EQ(card->CurrentLevelRow()->mainEffect->effectValue, 12);

    for (int slot = 0; slot < 4; ++slot) {
        // The card is kept before the draw, because afterwards the slot shows another one. Leaving
        // the hand is what takes the bonus off, and the newly drawn card has none, so the slot's
        // effect is switched off.
        const CardPtr card = w.decks->cardsOnDisplay[static_cast<size_t>(slot)];
        w.decks->DrawNewCard(w.Slot(slot));
        EXPECT_EQ(card->CurrentLevelRow()->mainEffect->effectValue, 12) << slot;
        EXPECT_FALSE(card->hasAttackUpFromSecondary);
        EXPECT_FALSE(w.Slot(slot)->attackUpEffect->activeSelf());
    }
    EXPECT_EQ(*deck[0]->CurrentLevelRow()->mainEffect->draggingDamage, (std::vector<int32_t>{5, 8}));
}

TEST(HeroEffects, InterruptAndWeakenWithoutAMoveChangeNothing) {
    testsupport::FightWorld f;
    game::DebugManager::Instance()->debug = true;
    engine::LogCapture log;
    // With no move to act on, both calls only write to the debug log; the fight's own log stays
    // empty.
    f.hero->InterruptPlayerMove();
    f.hero->WeakenPlayerMove(20);
    EXPECT_TRUE(log.Contains("Interrupt player move failed, no current move"));
    EXPECT_TRUE(log.Contains("Weaken player move failed, no current move"));
    EXPECT_TRUE(f.Log().empty());
}
