#include <benchmark/benchmark.h>

#include <climits>
#include <memory>
#include <vector>

#include "tests/support/FightWorld.h"

namespace {

using game::SecondaryEffectType;
using testsupport::FightWorld;
using testsupport::HeroCard;
using testsupport::PerpAttackCard;

constexpr int kFar = INT_MAX / 2;  // a count that never reaches 0 within a run

// Six perps and twenty queued moves (the hero's and nineteen of the perps'), none of which resolves.
void SixPerpsTwentyMoves(FightWorld& w) {
    w.AddFeedback();
    std::vector<game::PerpManager*> perps;
    for (int i = 0; i < 6; ++i) perps.push_back(w.AddPerp(100, 50, {PerpAttackCard(1, 5)}));
    for (int i = 0; i < 19; ++i) w.QueuePerpMove(perps[i % 6], kFar - i);
    w.PlayHeroCard(HeroCard(1, kFar, game::CardEffect::EffectType::Damage, 5), perps[0]);
}

// A fight frame in which the core routine ticks: one tick a frame, every move counted and its origin's
// plate ticked.
void BM_FightFrameWithCoreTick(benchmark::State& state) {
    FightWorld w;
    w.core->tickTimer = 1.0f / 60;
    SixPerpsTwentyMoves(w);
    w.engine->RunFrames(2);
    for (auto _ : state) w.engine->RunFrame();
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_FightFrameWithCoreTick);

// The frames between ticks of the same fight: the plates and the waiting routine.
void BM_FightFrameBetweenTicks(benchmark::State& state) {
    FightWorld w;
    w.core->tickTimer = 1e9f;
    SixPerpsTwentyMoves(w);
    w.engine->RunFrames(2);
    for (auto _ : state) w.engine->RunFrame();
}
BENCHMARK(BM_FightFrameBetweenTicks);

// One hit on a perp whose move carries three secondary effects that apply every time: a bleed that
// joins the plate's list, a courage change heard by six perps and a weakening of the perp's queued move.
void BM_DamageTakenWithThreeSecondaryEffects(benchmark::State& state) {
    FightWorld w;
    w.AddFeedback();
    std::vector<game::PerpManager*> perps;
    for (int i = 0; i < 6; ++i) perps.push_back(w.AddPerp(1000000, 0, {PerpAttackCard(1, 5)}));
    game::PerpManager* target = perps[0];
    const game::MovePtr queued = w.QueuePerpMove(target, kFar);
    auto move = std::make_shared<game::Move>();
    move->originPlayer = engine::Ref<game::PlayerCharacterManager>(w.hero);
    move->targetPerp = engine::Ref<game::PerpManager>(target);
    move->moveEffect->effectType = game::CardEffect::EffectType::Damage;
    move->moveEffect->effectValue = 1;
    move->secondaryEffects = {{SecondaryEffectType::Bleed, 100, 1, 2},
                              {SecondaryEffectType::CourageDown, 100, 0, 0},
                              {SecondaryEffectType::Weaken, 100, 10, 0}};
    game::NameplateManager& plate = *target->nameplate;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plate.DamageTaken(1, move, false));
        // Keep the state from growing: the list, the log, the weakening, the courage.
        plate.effectedList.clear();
        queued->isWeakened = false;
        plate.healthCount = 1000000;
        if (w.output->encounterLogList.size() > 100000) {
            // The hit feedback's routines wait for frames; let them run out.
            state.PauseTiming();
            w.output->ClearLogs();
            w.engine->RunFor(1.5);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_DamageTakenWithThreeSecondaryEffects);

}  // namespace
