// The main menu as the player stays on it: a frame of the story screen (the tab bar's two card checks,
// the list's layout and its panels), and a rebuild of the story list, over the shipped content.
#include <benchmark/benchmark.h>

#include "bench/support/MenuAfterTutorial.h"
#include "engine/scene/World.h"
#include "game/core/CardDatabase.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/TarvosMap.h"

namespace {

// "Data" and "MainMenu" after the tutorial and the first chapter, a third of the cards unlocked, the
// story screen open.
struct StoryScreen : benchsupport::MenuAfterTutorial {
    game::TarvosMap* map = nullptr;
    StoryScreen() {
        auto& cards = game::CardDatabase::Instance()->cards;
        for (size_t i = 0; i < cards.size(); i += 3) cards[i]->isUnlocked = true;
        game::EncounterDatabase::Instance()->FindByID(6)->scenario.hasPurchasedStoryEasy = true;
        game::MainMenuCanvas::Instance()->ShowStoryDefault(true);
        engine.RunFrame();
        map = game::TarvosMap::Instance();
    }
};

void BM_StoryScreenFrame(benchmark::State& state) {
    StoryScreen s;
    for (auto _ : state) s.engine.RunFrame();
    state.counters["entries"] =
        static_cast<double>(s.map->chapterObjects.size() + s.map->storyObjects.size());
}
BENCHMARK(BM_StoryScreenFrame);

// A tab change: the list destroyed and made again, and the frame that finishes it.
void BM_StoryListRebuild(benchmark::State& state) {
    StoryScreen s;
    for (auto _ : state) {
        s.map->SetupScenarios();
        s.engine.RunFrame();
    }
}
BENCHMARK(BM_StoryListRebuild);

}  // namespace
