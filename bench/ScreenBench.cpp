// Reading the screen as the front end and the fight policy do, in a running fight of six shipped perps:
// one collection of the whole screen, and the tap point of a perp.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/PointerDriver.h"
#include "app/ScreenCollector.h"
#include "tests/game/encounter/EncounterTestWorld.h"
#include "tests/support/FightPolicy.h"

namespace {

using encountertest::EncounterWorld;

// A fight of six perps on Hard, under way: the hero has played a card and the perps stand.
std::unique_ptr<EncounterWorld> FightOfSixPerps() {
    auto w = std::make_unique<EncounterWorld>();
    for (auto& row : w->player->korvanLevel) row.health = 1000000;
    std::vector<game::NumberOfPerps> perps;
    for (int record : {0, 1, 2, 3, 4, 5}) perps.push_back(encountertest::StoryPerp(record, 500, 50, 100));
    auto chapter = w->Add(encountertest::TestChapter(990, {perps}, 0));
    testsupport::StartStoryChapter(chapter, 2);
    testsupport::FightPolicy policy(7);
    policy.PlayUntil([&] { return w->manager->isPlaying && w->manager->korvanPlayedCard; }, 60);
    return w;
}

void BM_CollectDuringAFightOfSixPerps(benchmark::State& state) {
    auto w = FightOfSixPerps();
    app::ScreenCollector collector;
    size_t elements = 0;
    for (auto _ : state) {
        app::ScreenSnapshot screen = collector.Collect();
        elements = screen.elements.size();
        benchmark::DoNotOptimize(screen);
    }
    state.counters["elements"] = static_cast<double>(elements);
    state.counters["perps"] = static_cast<double>(w->Perps().size());
}
BENCHMARK(BM_CollectDuringAFightOfSixPerps)->Unit(benchmark::kMicrosecond);

void BM_TapPointOfAPerp(benchmark::State& state) {
    auto w = FightOfSixPerps();
    const auto perps = w->Perps();
    if (perps.empty()) {
        state.SkipWithError("no perp stands");
        return;
    }
    const engine::GameObject& perp = *perps.back()->gameObject();
    if (!app::TapPointOf(perp)) state.SkipWithError("the perp cannot be touched");
    for (auto _ : state) benchmark::DoNotOptimize(app::TapPointOf(perp));
}
BENCHMARK(BM_TapPointOfAPerp)->Unit(benchmark::kMicrosecond);

}  // namespace
