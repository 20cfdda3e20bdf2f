#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"

namespace {

// Start-up on the shipped scenes at simulated speed, from "Init" until the menu has taken over; a later
// start (the save exists after the first iteration).
void BM_StartupToMenu(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() / "korvan-bench-startup";
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    engine::Settings::OpenDefaults();
    engine::Preferences::OpenInMemory();
    engine::Preferences::SetInt("Tutorial", 1);
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    engine::LogCapture quiet;
    int frames = 0;
    for (auto _ : state) {
        engine::Engine e;
        e.Scenes().LoadScene("Init");
        e.RunUntil([&e] { return !e.Scenes().GetSceneByName("Init"); }, 30);
        frames = e.GetTime().frameCount;
    }
    state.counters["frames"] = frames;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartupToMenu)->Unit(benchmark::kMillisecond);

}  // namespace
