/*
 * Times whole engine frames over a flat scene in which each object's per-frame work is two bare
 * increments, so the engine's own dispatch dominates the result.
 */
#include <benchmark/benchmark.h>

#include "engine/loop/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/scene/World.h"

namespace {

struct Ticker : engine::Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

engine::Routine Forever(Ticker* t) {
    while (true) {
        ++t->ticks;
        // Without this suspension the loop would never hand control back to the frame.
        co_await engine::NextFrame{};
    }
}

// One frame of a busy scene: 1,000 behaviours updating and 1,000 routines resuming.
void BM_Frame1000BehavioursAnd1000Routines(benchmark::State& state) {
    engine::Engine e;
    auto* root = engine::GameObject::Create("root");
    for (int i = 0; i < 1000; ++i) {
        auto* t =
            engine::GameObject::Create("t" + std::to_string(i), root->transform())->AddComponent<Ticker>();
        t->StartCoroutine(Forever(t));
    }
    e.RunFrame();  // the Starts
    for (auto _ : state) e.RunFrame();
    // Items are callbacks, not frames: 1000 updates plus 1000 resumes per iteration.
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Frame1000BehavioursAnd1000Routines);

}  // namespace
