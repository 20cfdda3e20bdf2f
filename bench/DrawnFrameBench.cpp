// The frame the player sees, as the terminal makes it: the game's frame, the screen read and, when it
// changed, laid out. In a fight of six perps: the time and the heap allocations of a frame in which
// nothing on the screen changed, against the 66 µs a frame may take. And the screen read and layout of
// screens of 10 to 10,000 things and 0 to 1,000 buttons, whose time per thing must not grow.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/SceneView.h"
#include "app/ScreenCollector.h"
#include "app/ScreenLayout.h"
#include "bench/support/AllocationCount.h"
#include "bench/support/SixPerpFight.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using benchsupport::FightOfSixPerps;

constexpr double kFrameBudgetMicroseconds = 66;

// Frames of the running fight as the terminal draws them: the game's frame, the read and, where the
// screen changed, the layout. Most frames change nothing on the screen.
void BM_DrawnFrameSixPerps(benchmark::State& state) {
    auto w = FightOfSixPerps();
    app::ScreenCollector collector;
    app::SceneView view(collector);
    const app::LayoutOptions options;
    view.Update(80, 22, options);
    const int layoutsBefore = view.layouts();
    const uint64_t from = benchsupport::Allocations();
    for (auto _ : state) {
        w->engine->RunFrame();
        benchmark::DoNotOptimize(view.Update(80, 22, options));
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = static_cast<double>(benchsupport::Allocations() - from) / frames;
    state.counters["laid_out_share"] = (view.layouts() - layoutsBefore) / frames;
    state.counters["budget_us"] = kFrameBudgetMicroseconds;
}
BENCHMARK(BM_DrawnFrameSixPerps)->Unit(benchmark::kMicrosecond);

// The same frames when the screen did change: the layout made again every frame.
void BM_DrawnFrameSixPerpsLaidOut(benchmark::State& state) {
    auto w = FightOfSixPerps();
    app::ScreenCollector collector;
    app::ScreenSnapshot snapshot;
    for (auto _ : state) {
        w->engine->RunFrame();
        collector.Collect(snapshot);
        benchmark::DoNotOptimize(app::ScreenLayout::LayOut(snapshot, 80, 22));
    }
    state.counters["frame_us_budget"] = kFrameBudgetMicroseconds;
}
BENCHMARK(BM_DrawnFrameSixPerpsLaidOut)->Unit(benchmark::kMicrosecond);

// A screen of `texts` labels and `buttons` buttons spread over an overlay canvas.
struct ManyThings {
    engine::Engine engine;
    explicit ManyThings(int texts, int buttons) {
        engine::RegisterEngineTypes();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto place = [&](engine::GameObject* o, int i, int of) {
            auto* rt = o->AddComponent<engine::RectTransform>();
            rt->sizeOffset = {200, 40};
            o->transform()->SetParent(canvas->transform());
            const int columns = 5;
            o->transform()->localPosition = {static_cast<float>((i % columns) * 200 - 400),
                                             900.0f - 1800.0f * static_cast<float>(i / columns) / static_cast<float>(of / columns + 1), 0};
        };
        for (int i = 0; i < texts; ++i) {
            engine::GameObject* o = engine::GameObject::Create("Text");
            place(o, i, texts);
            o->AddComponent<engine::Text>()->text = "Label number " + std::to_string(i);
        }
        for (int i = 0; i < buttons; ++i) {
            engine::GameObject* o = engine::GameObject::Create("Button");
            place(o, i, buttons);
            o->AddComponent<engine::Image>();
            o->AddComponent<engine::Button>();
            engine::GameObject* label = engine::GameObject::Create("Label");
            label->transform()->SetParent(o->transform());
            label->AddComponent<engine::RectTransform>()->sizeOffset = {200, 40};
            label->AddComponent<engine::Text>()->text = "Button " + std::to_string(i);
        }
        engine.RunFrame();
    }
};

void BM_ScreenReadAndLayOut(benchmark::State& state) {
    const int texts = static_cast<int>(state.range(0)), buttons = static_cast<int>(state.range(1));
    ManyThings screen(texts, buttons);
    app::ScreenCollector collector;
    app::ScreenSnapshot snapshot;
    const int rows = (texts + buttons) / 2 + 50;
    for (auto _ : state) {
        collector.Collect(snapshot);
        benchmark::DoNotOptimize(app::ScreenLayout::LayOut(snapshot, 120, rows));
    }
    const double things = texts + buttons;
    state.counters["things"] = things;
    state.counters["ns_per_thing"] = benchmark::Counter(things, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScreenReadAndLayOut)
    ->Args({10, 0})->Args({100, 0})->Args({1000, 0})->Args({10000, 0})
    ->Args({100, 100})->Args({1000, 1000})->Args({0, 1000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
