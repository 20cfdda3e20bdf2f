#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/core/BaseCard.h"
#include "tests/support/ShippedFight.h"

namespace {

using game::CardEffect;
using game::EffectType;
using game::KorvanReadyStance;
using testsupport::HeroCard;
using testsupport::ShippedFight;

// The hero cards whose turns are measured: a baton blow, a pistol shot, a frag grenade.
std::shared_ptr<game::BaseCard> Card(int variant) {
    const EffectType effect = variant == 0   ? EffectType::Melee
                              : variant == 1 ? EffectType::Bullet
                                             : EffectType::Grenade;
    auto card = HeroCard(1, 1, CardEffect::EffectType::Damage, 5, effect);
    card->korvanReadyStance = variant == 0   ? KorvanReadyStance::Nightstick
                              : variant == 1 ? KorvanReadyStance::HandGun
                                             : KorvanReadyStance::FragGrenade;
    card->modelAnimState = game::ModelAnimationState::Anim1;
    card->isProjectile = variant != 0;
    card->meleeWaits = {0.2f, 0.4f, 0.4f};
    card->projectileWait = 0.2f;
    return card;
}

// One hero turn in a fight the shipped scenes present, from the card's release to the end of the
// core routine's pass: the ready stance, a tick, the presentation and the pause after the move. The
// rate is frames per second of wall time; a simulated second is 30 frames.
void BM_HeroTurnPresentation(benchmark::State& state) {
    ShippedFight f;
    const auto card = Card(static_cast<int>(state.range(0)));
    int64_t frames = 0;
    for (auto _ : state) {
        f.w.PlayHeroCard(card, f.perps[1]);
        while (f.w.manager->korvanPlayedCard) {
            f.w.engine->RunFrame();
            ++frames;
        }
        state.PauseTiming();
        // Keep the fight as it was: the perps' queued moves far off, everyone standing.
        for (auto* perp : f.perps) perp->nameplate->healthCount = 100000;
        for (const auto& move : f.w.manager->moves) move->moveCount = 50;
        f.w.heroPlate->healthCount = 100;
        f.w.output->ClearLogs();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(frames);
    state.counters["frames_per_turn"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeroTurnPresentation)->Arg(0)->Arg(1)->Arg(2);

// One frame of the shipped fight with six perps on the standard rig, as the hero's turns follow one
// another (a baton blow, a pistol shot, a frag grenade, each at another perp): every presenter runs,
// whatever part of a turn is playing. The rate is frames per second of wall time.
void BM_FightFramePresentedSixPerps(benchmark::State& state) {
    ShippedFight f;
    for (int i = 0; i < 3; ++i) {
        auto* perp = f.w.AddPerp(100000, 0, {testsupport::PerpAttackCard(50, 1)});
        perp->transform()->SetPosition({-9.0f + 6.0f * static_cast<float>(i), 0, 46});
        f.w.AddRig(perp, false, "Idle3_Parts Off");
        perp->PickCard(true);
        f.perps.push_back(perp);
    }
    const std::vector<std::shared_ptr<game::BaseCard>> cards = {Card(0), Card(1), Card(2)};
    f.w.engine->RunFrame();
    size_t turn = 0;
    for (auto _ : state) {
        if (!f.w.manager->korvanPlayedCard) {
            state.PauseTiming();
            // Everyone standing, the perps' moves far off and their courage whole, so none surrenders.
            for (auto* perp : f.perps) {
                perp->nameplate->healthCount = 100000;
                perp->currentCourageCount = perp->maxCourageCount;
            }
            for (const auto& move : f.w.manager->moves) move->moveCount = 50;
            f.w.heroPlate->healthCount = 100;
            f.w.output->ClearLogs();
            const auto& card = cards[turn % cards.size()];
            state.ResumeTiming();
            f.w.PlayHeroCard(card, f.perps[turn % f.perps.size()]);
            ++turn;
        }
        f.w.engine->RunFrame();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_turn"] =
        static_cast<double>(state.iterations()) / static_cast<double>(std::max<size_t>(turn, 1));
}
BENCHMARK(BM_FightFramePresentedSixPerps);

// One perp turn on the standard rig: its knife attack lands at the rig's event, ends with the animation,
// the perp picks again and the turn pauses after the move.
void BM_PerpTurnPresentation(benchmark::State& state) {
    ShippedFight f;
    auto* perp = f.w.AddPerp(100000, 0, {testsupport::PerpAttackCard(50, 1)});
    f.w.AddRig(perp, false, "Knife_Idle");
    f.w.engine->RunFrame();
    int64_t frames = 0;
    for (auto _ : state) {
        const game::MovePtr move = f.w.QueuePerpMove(perp, 0);
        bool done = false;
        f.w.core->StartCoroutine(
            [](game::EncounterCore* core, game::MovePtr m, bool* flag) -> engine::Routine {
                co_await core->PerpToActRoutine(m);
                *flag = true;
            }(f.w.core, move, &done));
        while (!done) {
            f.w.engine->RunFrame();
            ++frames;
        }
        state.PauseTiming();
        f.w.heroPlate->healthCount = 100;
        f.w.manager->moves.clear();
        f.w.output->ClearLogs();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(frames);
    state.counters["frames_per_turn"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PerpTurnPresentation);

}  // namespace
