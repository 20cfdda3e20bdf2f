// The card table's hottest queries over the shipped table (deck loads, shop pools, the collection).
#include <benchmark/benchmark.h>

#include "engine/loop/Engine.h"
#include "engine/reflect/EngineTypes.h"
#include "game/GameTypes.h"
#include "game/core/CardDatabase.h"

namespace {

// The shipped "Data" scene with the starting cards and a third of the rest unlocked, as mid-game.
struct ShippedTable {
    engine::Engine engine;
    game::CardDatabase* db = nullptr;
    ShippedTable() {
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        engine.Scenes().LoadScene("Data");
        db = game::CardDatabase::Instance();
        // Unlocks indices 0, 3, 6 and so on; in a table of ten cards that is four of them.
        for (size_t i = 0; i < db->cards.size(); i += 3) db->cards[i]->isUnlocked = true;
    }
};

void BM_FindByID(benchmark::State& state) {
    ShippedTable t;
    // back() needs a table with at least one card. The id is fetched before the loop, so only the
    // lookup is timed.
    const int32_t last = t.db->cards.back()->id;  // the whole scan
    for (auto _ : state) benchmark::DoNotOptimize(t.db->FindByID(last));
    state.counters["cards"] = static_cast<double>(t.db->cards.size());
}
BENCHMARK(BM_FindByID);

void BM_FindByIDOfADeck(benchmark::State& state) {
    ShippedTable t;
    const int32_t deck[] = {54, 91, 11, 6, 0, 3, 13, 46};
    for (auto _ : state)
        for (int32_t id : deck) benchmark::DoNotOptimize(t.db->FindByID(id));
    // One iteration makes eight lookups, so 1000 iterations count as 8000 items and the rate is
    // per lookup. The 8 has to match the length of `deck`.
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_FindByIDOfADeck);

void BM_GetCardsByType(benchmark::State& state) {
    ShippedTable t;
    for (auto _ : state) benchmark::DoNotOptimize(t.db->GetCardsByType(game::CardType::Action));
}
BENCHMARK(BM_GetCardsByType);

// Asks for the same card type as BM_GetCardsByType, so the two figures can be compared; here the
// unlocks made by ShippedTable bear on the result.
void BM_GetUnlockedCardsByType(benchmark::State& state) {
    ShippedTable t;
    for (auto _ : state) benchmark::DoNotOptimize(t.db->GetUnlockedCardsByType(game::CardType::Action));
}
BENCHMARK(BM_GetUnlockedCardsByType);

// Narrows the same Action query by rarity instead, which sets its figure beside the two above.
void BM_GetCardsByTypeAndRarity(benchmark::State& state) {
    ShippedTable t;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            t.db->GetCardsByTypeAndRarity(game::CardType::Action, game::CardRarity::Common));
}
BENCHMARK(BM_GetCardsByTypeAndRarity);

}  // namespace
