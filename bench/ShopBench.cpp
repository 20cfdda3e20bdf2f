// The shop as the player opens it: each showing, resume and purchase takes its tiles down and builds
// them again (with the daily deals and their count badges), and a frame of the open shop, over the
// shipped content. Read beside the story list's rebuild in MenuBench.
#include <benchmark/benchmark.h>

#include "bench/support/MenuAfterTutorial.h"
#include "engine/scene/World.h"
#include "game/core/Player.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/ShopManager.h"

namespace {

// "Data" and "MainMenu" after the tutorial, at level 10 so that every deal and gift tile shows.
struct ShopScreen : benchsupport::MenuAfterTutorial {
    game::MainMenuCanvas* menu = nullptr;
    ShopScreen() {
        game::Player::Instance()->level = 10;
        menu = game::MainMenuCanvas::Instance();
        menu->ShowShop(false);
        engine.RunFrame();
    }
};

void BM_ShopScreenFrame(benchmark::State& state) {
    ShopScreen s;
    for (auto _ : state) s.engine.RunFrame();
    state.counters["tiles"] = static_cast<double>(s.menu->shopManager->shopItems.size());
}
BENCHMARK(BM_ShopScreenFrame);

// The shop shown again: every tile destroyed and made anew, and the frame that finishes it.
void BM_ShopRebuild(benchmark::State& state) {
    ShopScreen s;
    for (auto _ : state) {
        s.menu->ShowShop(false);
        s.engine.RunFrame();
    }
}
BENCHMARK(BM_ShopRebuild);

}  // namespace
