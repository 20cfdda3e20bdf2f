#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "tests/support/FightWorld.h"
#include "tests/support/SignalAfterFrames.h"
#include "tests/support/StagedAttackPerp.h"

using namespace game;
using testsupport::FightWorld;
using testsupport::HeroCard;
using testsupport::PerpAttackCard;

namespace {

using Shown = std::tuple<std::string, std::string, std::string>;

// The counts the plates show, once per frame, each change recorded once.
std::vector<Shown> Watch(FightWorld& w, const NameplateManager& a, const NameplateManager& b,
                         double seconds) {
    std::vector<Shown> seen;
    for (double t = 0; t < seconds && w.manager->korvanPlayedCard; t += 1.0 / 30) {
        Shown now{w.MoveCountShown(*w.heroPlate), w.MoveCountShown(a), w.MoveCountShown(b)};
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        w.engine->RunFrame();
    }
    Shown last{w.MoveCountShown(*w.heroPlate), w.MoveCountShown(a), w.MoveCountShown(b)};
    if (seen.back() != last) seen.push_back(last);
    return seen;
}

auto Damage = CardEffect::EffectType::Damage;

}  // namespace

// The hero 3, perp A 2 and perp B 4, A's next pick 3: A acts at the second tick, the hero at the third,
// where B (1) and A's new move (2) are counted but not resolved, and the routine ends with "?".
TEST(CoreRoutine, WorkedExampleTickByTick) {
    FightWorld w;
    auto* a = w.AddPerp<testsupport::StagedAttackPerp>(50, 0, {PerpAttackCard(1, 5)});
    auto* b = w.AddPerp(10, 0, {PerpAttackCard(1, 5)});
    w.QueuePerpMove(a, 2);
    w.QueuePerpMove(b, 4);
    w.PlayHeroCard(HeroCard(1, 3, Damage, 1), b);

    const std::vector<Shown> expected = {
        {"3", "2", "4"},  // queued
        {"2", "1", "3"},  // tick 1
        {"1", "0", "2"},  // tick 2: A's attack plays
        {"1", "3", "2"},  // A's attack over, its next move queued at the end
        {"0", "2", "1"},  // tick 3: the hero acts
        {"?", "2", "1"},  // the pass ends and with it the routine
    };
    EXPECT_EQ(Watch(w, *a->nameplate, *b->nameplate, 30), expected);
    EXPECT_FALSE(w.manager->korvanPlayedCard);
    EXPECT_LT(w.FindLog("--- Perp 0 move triggered ---"), w.FindLog("--- Players move triggered ---"));
    EXPECT_EQ(w.CountLog("--- Perp 1 move triggered ---"), 0);
    EXPECT_EQ(w.heroPlate->healthCount, 95);
    EXPECT_EQ(b->nameplate->healthCount, 9);
    ASSERT_EQ(w.manager->moves.size(), 2u);
    EXPECT_EQ(w.manager->moves[0]->originPerp.TryGet(), b);
    EXPECT_EQ(w.manager->moves[0]->moveCount, 1);
    EXPECT_EQ(w.manager->moves[1]->originPerp.TryGet(), a);
    EXPECT_EQ(w.manager->moves[1]->moveCount, 2);
}

// A's first move resolves at tick 1 and queues its next at the end of the queue, where it reaches 0
// in the same tick as the hero's: the hero still acts first.
TEST(CoreRoutine, HeroActsFirstOnATie) {
    FightWorld w;
    auto* a = w.AddPerp(50, 0, {PerpAttackCard(0, 5)});
    w.QueuePerpMove(a, 1);
    w.PlayHeroCard(HeroCard(1, 3, Damage, 1), a);
    ASSERT_TRUE(w.RunUntilIdle());
    const int firstPerpTurn = w.FindLog("--- Perp 0 move triggered ---");
    const int heroTurn = w.FindLog("--- Players move triggered ---");
    const int secondPerpTurn = w.FindLog("--- Perp 0 move triggered ---", firstPerpTurn + 1);
    ASSERT_GE(secondPerpTurn, 0);
    EXPECT_LT(firstPerpTurn, heroTurn);
    EXPECT_LT(heroTurn, secondPerpTurn);
}

// A perp's move appended after the sort sits above the hero's; both are at 0. The hero acts first and
// leaves the queue, the pass goes on from the perp's move's new place, and every entry is met once:
// the fallen perp's move, which its turn leaves queued, is not met a second time.
TEST(CoreRoutine, PassMeetsEveryEntryOnce) {
    FightWorld w;
    auto* dead = w.AddPerp(5, 0, {PerpAttackCard(1, 7)});
    w.AddPerp(50, 0, {PerpAttackCard(1, 7)});  // keeps the fight going
    dead->isDead = true;
    const MovePtr aimless = w.PlayHeroCard(HeroCard(1, 0, Damage, 1), dead);
    aimless->targetPerp = nullptr;
    const MovePtr late = w.QueuePerpMove(dead, 0);
    ASSERT_TRUE(w.RunUntilIdle());
    EXPECT_LT(w.FindLog("--- Players move triggered ---"), w.FindLog("--- Perp 0 move triggered ---"));
    EXPECT_EQ(w.CountLog("--- Perp 0 move triggered ---"), 1);
    EXPECT_EQ(w.manager->IndexOfMove(late.get()), 0);
}

// The attack of a perp knocked out is dropped at the next tick; its revive keeps counting, resolves
// twelve ticks later and the perp is back on its feet.
TEST(CoreRoutine, KnockedOutPerpKeepsOnlyItsRevive) {
    FightWorld w;
    auto* a = w.AddPerp(50, 0, {PerpAttackCard(20, 1)});
    w.AddPerp(50, 0, {PerpAttackCard(20, 1)});  // keeps the fight going
    const MovePtr attack = w.QueuePerpMove(a, 5);
    w.PlayHeroCard(HeroCard(1, 14, Damage, 1), a);
    a->KnockOutPerp();
    w.engine->RunFor(1.1);
    EXPECT_LT(w.manager->IndexOfMove(attack.get()), 0);
    ASSERT_EQ(w.manager->moves.size(), 2u);
    EXPECT_TRUE(w.manager->moves[1]->isKnockedOut);
    EXPECT_EQ(w.manager->moves[1]->moveCount, 11);
    ASSERT_TRUE(w.RunUntilIdle());
    EXPECT_FALSE(a->isKnockedOut);
    EXPECT_EQ(w.CountLog("Perp 0 has recovered"), 1);
    EXPECT_EQ(a->nameplate->healthCount, 9);  // 0 + 10 from the revive, then the hero's 1
}

// The hero kills a perp whose own move is at 0 in the same pass: its turn does nothing and leaves the
// move queued, and the next tick drops it.
TEST(CoreRoutine, PerpKilledInThePassSkipsItsMove) {
    FightWorld w;
    auto* a = w.AddPerp(5, 0, {PerpAttackCard(1, 7)});
    auto* b = w.AddPerp(50, 0, {PerpAttackCard(1, 7)});  // keeps the fight going
    const MovePtr doomed = w.QueuePerpMove(a, 1, 7);
    w.PlayHeroCard(HeroCard(1, 1, Damage, 10), a);
    ASSERT_TRUE(w.RunUntilIdle());
    EXPECT_TRUE(a->isDead);
    EXPECT_EQ(w.heroPlate->healthCount, 100);
    EXPECT_GE(w.FindLog("--- Perp 0 move triggered ---"), 0);
    EXPECT_EQ(w.CountLog("Player affected by move"), 0);
    EXPECT_EQ(w.manager->IndexOfMove(doomed.get()), 0);

    w.PlayHeroCard(HeroCard(2, 1, Damage, 1), b);
    ASSERT_TRUE(w.RunUntilIdle());
    EXPECT_LT(w.manager->IndexOfMove(doomed.get()), 0);
}

// A hero's move that did not act leaves the queue: it must not count below 0 for ever nor stand in the
// way of the next card.
TEST(CoreRoutine, HeroMoveThatDidNotActIsDropped) {
    FightWorld w;
    auto* a = w.AddPerp(50, 0, {PerpAttackCard(9, 1)});
    const MovePtr aimless = w.PlayHeroCard(HeroCard(1, 1, Damage, 1), a);
    aimless->targetPerp = nullptr;
    ASSERT_TRUE(w.RunUntilIdle());
    EXPECT_LT(w.manager->IndexOfMove(aimless.get()), 0);

    w.PlayHeroCard(HeroCard(2, 1, Damage, 4), a);
    ASSERT_TRUE(w.RunUntilIdle(3));
    EXPECT_EQ(a->nameplate->healthCount, 46);
    EXPECT_TRUE(w.manager->moves.empty());
}

// The first tick comes tickTimer seconds after the routine starts, so a half-second timer halves it.
TEST(CoreRoutine, TickTimerSetsTheTickLength) {
    for (float tick : {1.0f, 0.5f}) {
        FightWorld w;
        w.core->tickTimer = tick;
        auto* a = w.AddPerp(50, 0);
        w.PlayHeroCard(HeroCard(1, 2, Damage, 1), a);
        const double start = engine::Time::timeAsDouble();
        ASSERT_TRUE(w.engine->RunUntil([&] { return a->nameplate->healthCount < 50; }, 10));
        EXPECT_NEAR(engine::Time::timeAsDouble() - start, 2 * tick, 0.1) << "tick " << tick;
    }
}

// The routine waits while the hero's model moves into the card's ready stance; without a model to
// take it the wait ends at once, with one log line.
TEST(CoreRoutine, WaitsForTheReadyStance) {
    {
        FightWorld w;
        w.AddFirstPersonModel();
        auto* a = w.AddPerp(50, 0);
        w.PlayHeroCard(HeroCard(1, 1, Damage, 1), a);
        w.manager->waitingOnKorvanToBeReady = true;
        testsupport::SignalAfterFrames::Start(15, [&] { w.manager->waitingOnKorvanToBeReady = false; });
        w.engine->RunFor(1.2);
        EXPECT_EQ(a->nameplate->healthCount, 50);  // 15 frames of stance, then a whole tick
        w.engine->RunFor(0.5);
        EXPECT_EQ(a->nameplate->healthCount, 49);
    }
    {
        FightWorld w;
        engine::LogCapture log;
        auto* a = w.AddPerp(50, 0);
        w.PlayHeroCard(HeroCard(1, 1, Damage, 1), a);
        w.manager->waitingOnKorvanToBeReady = true;
        ASSERT_TRUE(w.RunUntilIdle(3));
        EXPECT_EQ(a->nameplate->healthCount, 49);
        EXPECT_EQ(log.Count("no first-person model takes the ready stance"), 1);
    }
}
