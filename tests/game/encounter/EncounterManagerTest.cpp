#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/hero/KorvanDeckManager.h"
#include "tests/support/FightWorld.h"

using namespace game;
using testsupport::FightWorld;
using testsupport::HeroCard;

namespace {
auto Damage = CardEffect::EffectType::Damage;
}

// A card play counts the turn, shows it, ends a one-card discount and starts the clock; during an
// interrogation the count stays but the text is still written.
TEST(EncounterManager, PlayerPickedCardCountsTheTurn) {
    FightWorld w;
    auto* perp = w.AddPerp(50, 0);
    auto* decks = engine::GameObject::Create("DeckData")->AddComponent<KorvanDeckManager>();
    auto discounted = HeroCard(5, 2, Damage, 1);
    discounted->hasReducedMoveCost = true;
    decks->cardsOnDisplay = {discounted};
    w.manager->didDecreaseMoveCost = true;

    w.PlayHeroCard(HeroCard(1, 4, Damage, 1), perp);
    EXPECT_TRUE(w.manager->korvanPlayedCard);
    EXPECT_EQ(w.manager->korvansMoveCount, 4);
    EXPECT_EQ(w.manager->playerCardPlays, 1);
    EXPECT_EQ(w.encounter->turnCounterText->text, "Turn: 1");
    EXPECT_FALSE(w.manager->didDecreaseMoveCost);
    EXPECT_FALSE(discounted->hasReducedMoveCost);
    EXPECT_TRUE(w.core->HasKorvanPlayedMove());
    EXPECT_TRUE(w.core->coreRoutine.IsRunning());

    w.manager->isInterrogating = true;
    w.encounter->turnCounterText->text.clear();
    w.manager->PlayerPickedCard();
    EXPECT_EQ(w.manager->playerCardPlays, 1);
    EXPECT_EQ(w.encounter->turnCounterText->text, "Turn: 1");
}

TEST(EncounterManager, MoveWithoutEffectIsNotQueued) {
    FightWorld w;
    engine::LogCapture log;
    auto move = std::make_shared<Move>();
    move->moveEffect = nullptr;
    w.manager->AddMove(move, true);
    EXPECT_TRUE(w.manager->moves.empty());
    EXPECT_FALSE(w.manager->korvanPlayedCard);
    EXPECT_EQ(log.Count("a move without an effect is not queued"), 1);
}

// The daze raises the perp's last-queued move only (its revive, not its attack); the line is written
// also when the perp has nothing queued. An interrupt then puts the count back, dropping the daze.
TEST(EncounterManager, DazeAndInterruptFindTheLastQueuedMove) {
    FightWorld w;
    auto* a = w.AddPerp(50, 0);
    auto* idle = w.AddPerp(50, 0);
    const MovePtr attack = w.QueuePerpMove(a, 4);
    const MovePtr revive = w.QueuePerpMove(a, 12);

    EXPECT_EQ(w.manager->IncreaseMoveCount(a, 3), 15);
    EXPECT_EQ(attack->moveCount, 4);
    EXPECT_EQ(w.Log().back(), "Perp 0 has been dazed for 3 of turns");
    EXPECT_EQ(w.manager->IncreaseMoveCount(idle, 2), 0);
    EXPECT_EQ(w.Log().back(), "Perp 1 has been dazed for 2 of turns");

    w.manager->InterruptMove(attack);
    EXPECT_EQ(revive->moveCount, 12);
    EXPECT_EQ(w.Log().back(), "Interrupting perp move count from 15 back to move count 12");
    w.manager->InterruptMove(std::make_shared<Move>());  // no origin: nothing to find
    EXPECT_EQ(w.Log().back(), "Encounter Manager: Interrupting move");
}

// Weakening lowers value × (100 − percent) / 100 in whole numbers, once per move: a second weaken goes
// on to the origin's earlier unweakened move, or does nothing.
TEST(EncounterManager, WeakenLowersEachMoveOnce) {
    FightWorld w;
    auto* a = w.AddPerp(50, 0);
    const MovePtr first = w.QueuePerpMove(a, 4, 10);
    const MovePtr second = w.QueuePerpMove(a, 6, 10);
    struct Case {
        int percent;
        const MovePtr* weakened;
        int value;
        const char* line;
    } cases[] = {
        {25, &second, 7, "Weakening perp move damage by 25%, means damage goes from 10 to 7"},
        {100, &first, 0, "Weakening perp move damage by 100%, means damage goes from 10 to 0"},
        {50, nullptr, 0, "Encounter Manager: Weakening move"},
    };
    for (const Case& c : cases) {
        w.manager->WeakenMove(first, c.percent);
        EXPECT_EQ(w.Log().back(), c.line);
        if (c.weakened) {
            EXPECT_EQ((*c.weakened)->moveEffect->effectValue, c.value);
        }
    }
    EXPECT_EQ(first->moveEffect->effectValue, 0);
    EXPECT_EQ(second->moveEffect->effectValue, 7);
}

// A perp's weaken on the hero's move lowers that move only: the card it came from keeps its value for
// the plays to come.
TEST(EncounterManager, WeakeningTheHerosMoveSparesTheCard) {
    FightWorld w;
    auto* perp = w.AddPerp(50, 0);
    auto card = HeroCard(1, 3, Damage, 10);
    const MovePtr move = w.PlayHeroCard(card, perp);
    w.hero->WeakenPlayerMove(25);
    EXPECT_EQ(move->moveEffect->effectValue, 7);
    EXPECT_EQ(card->CurrentLevelRow()->mainEffect->effectValue, 10);
    EXPECT_EQ(w.Log().back(), "Weakening player move damage by 25%, means damage goes from 10 to 7");
}
