// Save-sized records through the JSON bridge: one record of 100 fields, written and read; and the
// largest shipped scene parsed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/reflect/Json.h"
#include "engine/reflect/JsonParse.h"

namespace {

#define FIVE(X, p) X(p##0) X(p##1) X(p##2) X(p##3) X(p##4)
// 40 ints, 25 floats, 15 bools and 15 strings, then 5 arrays below.
// Kept by hand: the formatter reflows this list differently on each pass.
// clang-format off
#define WIDE_SCALARS(X)                                                                             \
    FIVE(X##_INT, countA) FIVE(X##_INT, countB) FIVE(X##_INT, countC) FIVE(X##_INT, countD)         \
    FIVE(X##_INT, countE) FIVE(X##_INT, countF) FIVE(X##_INT, countG) FIVE(X##_INT, countH)         \
    FIVE(X##_FLOAT, ratioA) FIVE(X##_FLOAT, ratioB) FIVE(X##_FLOAT, ratioC) FIVE(X##_FLOAT, ratioD) \
    FIVE(X##_FLOAT, ratioE)                                                                         \
    FIVE(X##_BOOL, unlockedA) FIVE(X##_BOOL, unlockedB) FIVE(X##_BOOL, unlockedC)                   \
    FIVE(X##_STRING, nameA) FIVE(X##_STRING, nameB) FIVE(X##_STRING, nameC)
// clang-format on

#define DECLARE_INT(n) int32_t n = 0;
#define DECLARE_FLOAT(n) float n = 0;
#define DECLARE_BOOL(n) bool n = false;
#define DECLARE_STRING(n) std::string n;
#define VISIT(n) v(#n, n);
#define VISIT_INT VISIT
#define VISIT_FLOAT VISIT
#define VISIT_BOOL VISIT
#define VISIT_STRING VISIT

struct Wide {
    WIDE_SCALARS(DECLARE)
    std::vector<int32_t> deckIds;
    std::vector<int32_t> levels;
    std::vector<float> times;
    std::vector<std::string> seen;
    std::optional<std::vector<int32_t>> rewards;

    template <class V>
    void Reflect(V& v) {
        WIDE_SCALARS(VISIT)
        v("deckIds", deckIds);
        v("levels", levels);
        v("times", times);
        v("seen", seen);
        v("rewards", rewards);
    }
};

// Varied values, so that numbers and strings are of realistic length.
struct Filler {
    int i = 0;
    void operator()(const char*, int32_t& f) { f = 1000 + 7919 * ++i; }
    void operator()(const char*, float& f) { f = 0.37f * static_cast<float>(++i); }
    void operator()(const char*, bool& f) { f = ++i % 2 == 0; }
    void operator()(const char*, std::string& f) { f = "Commendation " + std::to_string(++i); }
    template <class F>
    void operator()(const char*, F&) {}
};

Wide MakeWide() {
    Wide w;
    Filler fill;
    w.Reflect(fill);
    for (int i = 0; i < 12; ++i) {
        w.deckIds.push_back(100 + i * 13);
        w.levels.push_back(i % 5);
        w.times.push_back(1.25f * static_cast<float>(i));
    }
    w.seen = {"Tutorial", "Chapter 1", "Chapter 2", "Shop"};
    w.rewards = std::vector<int32_t>{5, 10, 25};
    return w;
}

void BM_JsonWrite100Fields(benchmark::State& state) {
    const Wide w = MakeWide();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = engine::ToJson(w);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_JsonWrite100Fields);

// Parse and read, as a save load does.
void BM_JsonRead100Fields(benchmark::State& state) {
    const std::string text = engine::ToJson(MakeWide());
    for (auto _ : state) {
        Wide w;
        engine::JsonReadContext ctx;
        if (!engine::FromJson(text, w, &ctx)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(w);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonRead100Fields);

// The bridge's own share of a read: fields from an already parsed document, strict as content is.
void BM_JsonReadFieldsParsed100Fields(benchmark::State& state) {
    const nlohmann::json parsed = nlohmann::json::parse(engine::ToJson(MakeWide()));
    for (auto _ : state) {
        Wide w;
        engine::JsonReadContext ctx;
        ctx.strict = true;
        engine::ReadJsonFields(parsed, w, ctx);
        if (!ctx.errors.empty()) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(w);
    }
}
BENCHMARK(BM_JsonReadFieldsParsed100Fields);

}  // namespace

namespace {

// The largest shipped scene read as the start-up reads it, beside the reference reader's parse of the
// same text: the counter is the reference's time over ours.
const std::string& ShippedMenuScene() {
    static const std::string text = [] {
        std::ifstream in(std::string(KORVAN_CONTENT_DIR) + "/scenes/MainMenu.json", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    return text;
}

void BM_ParseShippedMenuScene(benchmark::State& state) {
    const std::string& text = ShippedMenuScene();
    double ours = 0, reference = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(engine::ParseJson(text));
        auto middle = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
        auto end = std::chrono::steady_clock::now();
        ours += std::chrono::duration<double, std::milli>(middle - start).count();
        reference += std::chrono::duration<double, std::milli>(end - middle).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / n;
    state.counters["reference_ms"] = reference / n;
    state.counters["speedup"] = ours > 0 ? reference / ours : 0;
}
BENCHMARK(BM_ParseShippedMenuScene)->Unit(benchmark::kMillisecond);

}  // namespace
