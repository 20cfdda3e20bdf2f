// A story chapter as the player feels it, at simulated speed: the whole first chapter played by the fight
// policy through the shipped scenes, and one frame of a fight of six perps with every presenter running.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/loop/Time.h"
#include "tests/game/encounter/EncounterTestWorld.h"
#include "tests/support/FightPolicy.h"

namespace {

using encountertest::Active;
using encountertest::EncounterWorld;

constexpr int kFirstChapter = 6;

// The test worlds' data folders go to a memory file system while it lives, where the machine has one, so
// that the figure is the game's and not a shared disk's; the saves still sync as they do on a disk.
class DataFoldersInMemory {
public:
    DataFoldersInMemory() {
        std::error_code ec;
        if (!std::filesystem::is_directory("/dev/shm", ec)) return;
        if (const char* was = ::getenv("TMPDIR")) previous_ = was;
        ::setenv("TMPDIR", "/dev/shm", 1);
        set_ = true;
    }
    ~DataFoldersInMemory() {
        if (!set_) return;
        if (previous_)
            ::setenv("TMPDIR", previous_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    DataFoldersInMemory(const DataFoldersInMemory&) = delete;
    DataFoldersInMemory& operator=(const DataFoldersInMemory&) = delete;

private:
    bool set_ = false;
    std::optional<std::string> previous_;
};

// From the map's start to the results screen closed, cutscenes, loading and results included; the
// counter is the wall time per minute of game time.
void BM_StoryChapterPlayedByThePolicy(benchmark::State& state) {
    double wallSeconds = 0;
    double gameSeconds = 0;
    uint64_t seed = 1;
    const DataFoldersInMemory inMemory;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<EncounterWorld>(seed);
        auto chapter = w->chapters->FindByID(kFirstChapter);
        testsupport::FightPolicy policy(seed++);
        const double startedAt = engine::Time::timeAsDouble();
        const auto wallStart = std::chrono::steady_clock::now();
        state.ResumeTiming();
        testsupport::StartStoryChapter(chapter, 0);
        const bool won = policy.PlayUntil(
            [&] {
                return chapter->scenario.hasCompleted &&
                       !Active(game::VarnelsRewardsHandler::Instance()->varnelsRewardObj);
            },
            900);
        state.PauseTiming();
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        gameSeconds += engine::Time::timeAsDouble() - startedAt;
        if (!won) state.SkipWithError("the policy did not finish the chapter");
        w.reset();
        state.ResumeTiming();
    }
    state.counters["ms_per_60s"] = gameSeconds > 0 ? wallSeconds * 1000 * 60 / gameSeconds : 0;
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StoryChapterPlayedByThePolicy)->Unit(benchmark::kMillisecond)->Iterations(5);

// A fight of six shipped perps on Hard (they outlast the benchmark) and a hero who cannot fall: frames of
// the running fight, the hero's cards played by the policy between them.
void BM_FightFrameSixPerps(benchmark::State& state) {
    EncounterWorld w;
    for (auto& row : w.player->korvanLevel) row.health = 1000000;
    std::vector<game::NumberOfPerps> perps;
    for (int record : {0, 1, 2, 3, 4, 5}) perps.push_back(encountertest::StoryPerp(record, 500, 50, 100));
    auto chapter = w.Add(encountertest::TestChapter(990, {perps}, 0));
    testsupport::StartStoryChapter(chapter, 2);
    testsupport::FightPolicy policy(7);
    policy.PlayUntil([&] { return w.manager->isPlaying && w.manager->korvanPlayedCard; }, 60);
    for (auto _ : state) {
        w.engine->RunFrame();
        if (!w.manager->korvanPlayedCard) {
            state.PauseTiming();
            policy.Step();
            state.ResumeTiming();
        }
    }
    state.counters["perps"] = static_cast<double>(w.Perps().size());
    state.counters["cards"] = policy.cardsPlayed;
}
BENCHMARK(BM_FightFrameSixPerps)->Unit(benchmark::kMicrosecond);

}  // namespace
