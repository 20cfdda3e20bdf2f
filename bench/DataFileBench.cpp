// The largest shipped data file, the hero card table: read, and read and applied to the shipped card
// table, beside the baseline of parsing that table's JSON with nlohmann. Goal: no slower than it.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "game/GameTypes.h"
#include "game/core/CardCostAndAmountHandler.h"
#include "game/core/CardDatabase.h"
#include "game/data/CSVReader.h"
#include "game/data/KorvanCardImporter.h"

namespace {

std::string Content(const std::string& path) {
    std::ifstream in(std::string(KORVAN_CONTENT_DIR) + "/" + path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void BM_CardTableJsonParseBaseline(benchmark::State& state) {
    const std::string text = Content("tables/cards.json");
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CardTableJsonParseBaseline);

void BM_HeroCardFileRead(benchmark::State& state) {
    const std::string text = Content("data/KorvansActionCards.csv");
    for (auto _ : state) benchmark::DoNotOptimize(game::CSVReader::Read(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_HeroCardFileRead);

// Read and applied over the shipped scene's cards, as a downloaded newer file is.
void BM_HeroCardFileReadAndApplied(benchmark::State& state) {
    engine::Engine engine;
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    engine.Scenes().LoadScene("Data");
    game::CardDatabase* cards = game::CardDatabase::Instance();
    const game::CardCostAndAmountHandler* costs = game::CardCostAndAmountHandler::Instance();
    const std::string text = Content("data/KorvansActionCards.csv");
    // The import's own lines are not what is measured.
    engine::Log::Sink previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    for (auto _ : state) game::KorvanCardImporter::Import(game::CSVReader::Read(text), *cards, costs);
    engine::Log::SetSink(previous);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_HeroCardFileReadAndApplied);

}  // namespace
