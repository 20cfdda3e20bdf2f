// Reading the screen as the front end and the fight policy do, in a running fight of six shipped perps:
// one collection of the whole screen, and the tap point of a perp.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/PointerDriver.h"
#include "app/ScreenCollector.h"
#include "bench/support/SixPerpFight.h"

namespace {

using benchsupport::FightOfSixPerps;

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
