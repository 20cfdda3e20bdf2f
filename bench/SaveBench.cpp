// A save and a start-up load over the shipped tables, as the player meets them: after every reward,
// deck change and purchase, and once per start.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/EngineTypes.h"
#include "game/GameTypes.h"
#include "game/core/CardDatabase.h"
#include "game/core/SaveAndLoad.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/core/SaveFileText.h"
#include "game/encounter/EncounterDatabase.h"

namespace {

// The shipped "Data" scene in a data folder of its own, with every card and chapter carrying progress.
struct ShippedGame {
    std::string folder;
    engine::Engine engine;
    game::SaveAndLoadManager* saver = nullptr;
    engine::Log::Sink previousSink;

    ShippedGame() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvan-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data()) ? pattern : std::string();
        engine::Application::SetPersistentDataPath(folder);
        engine::Settings::OpenDefaults();
        engine::Preferences::OpenInMemory();
        engine::Preferences::SetInt("Tutorial", 1);
        engine::Preferences::SetInt("UnlockGrenades", 1);
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        engine.Scenes().LoadScene("Data");
        previousSink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        saver = game::SaveAndLoadManager::Instance();
        auto* cards = game::CardDatabase::Instance();
        for (size_t i = 0; i < cards->cards.size(); ++i) {
            cards->cards[i]->isUnlocked = i % 2 == 0;
            cards->cards[i]->currentLevel = static_cast<int32_t>(i % 5 + 1);
            cards->cards[i]->currentXpCount = static_cast<int32_t>(i * 37);
        }
        auto* chapters = game::EncounterDatabase::Instance();
        for (size_t i = 0; i < chapters->encounters.size(); ++i) {
            chapters->encounters[i]->isStoryUnlockedEasy = true;
            chapters->encounters[i]->scenario.clueCardsTally = static_cast<int32_t>(i);
        }
    }
    ~ShippedGame() {
        engine::Log::SetSink(previousSink);
        engine::Application::SetPersistentDataPath("");
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
    void Describe(benchmark::State& state) const {
        state.counters["cards"] = static_cast<double>(game::CardDatabase::Instance()->cards.size());
        state.counters["chapters"] =
            static_cast<double>(game::EncounterDatabase::Instance()->encounters.size());
        state.counters["fileBytes"] = static_cast<double>(
            std::filesystem::file_size(folder + std::string(game::SaveAndLoad::kSaveFileName)));
    }
};

double CpuSeconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// Rebuilding the record, then the new file written, flushed and swapped in with a backup. Its user CPU
// is what the goal of 100 µs judges; the rest is the kernel's and the disk's.
void BM_SaveKorvanDeck(benchmark::State& state) {
    ShippedGame game;
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    for (auto _ : state)
        if (!game.saver->SaveKorvanDeck()) state.SkipWithError("the save failed");
    getrusage(RUSAGE_SELF, &after);
    const double saves = static_cast<double>(state.iterations());
    state.counters["user_us"] = (CpuSeconds(after.ru_utime) - CpuSeconds(before.ru_utime)) * 1e6 / saves;
    state.counters["system_us"] = (CpuSeconds(after.ru_stime) - CpuSeconds(before.ru_stime)) * 1e6 / saves;
    state.counters["user_goal_us"] = 100;
    game.Describe(state);
}
BENCHMARK(BM_SaveKorvanDeck)->Unit(benchmark::kMicrosecond);

// The start-up load: the file read and checked, and the record given back to the tables, over its
// two frames.
void BM_LoadKorvanDeck(benchmark::State& state) {
    ShippedGame game;
    game.saver->SaveKorvanDeck();
    for (auto _ : state) {
        game.saver->hasLoaded = false;
        game.saver->LoadKorvanDeck();
        game.engine.RunFrames(2);
        if (!game.saver->hasLoaded) state.SkipWithError("the load did not finish");
    }
    game.Describe(state);
}
BENCHMARK(BM_LoadKorvanDeck)->Unit(benchmark::kMicrosecond);

// The file's text alone, without the disk: what the two above spend on JSON, scramble and hash.
void BM_SaveFileTextWriteAndRead(benchmark::State& state) {
    ShippedGame game;
    game.saver->SaveKorvanDeck();
    const game::SaveData record = game.saver->saveData;
    for (auto _ : state) {
        const std::optional<std::string> text = game::SaveFileText::Write(record);
        benchmark::DoNotOptimize(game::SaveFileText::Read(*text, "bench"));
    }
    game.Describe(state);
}
BENCHMARK(BM_SaveFileTextWriteAndRead)->Unit(benchmark::kMicrosecond);

}  // namespace
