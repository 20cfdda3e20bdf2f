/*
 * Checks how the main menu canvas moves between its screens by reading back which groups are
 * active, which tab was last set, the stored screen state and the sounds played. Two tables drive
 * most of it, each case in a fresh MenuWorld: one opens a screen from home, the other opens a
 * screen, covers it with the settings panel and closes the panel again. Two more tests take the
 * shop shown over another screen's state and the return from a fight.
 */
#include "game/menus/MainMenuCanvas.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/menus/ScreenSelect.h"
#include "game/menus/Settings.h"
#include "tests/game/menus/MenuTestWorld.h"

using namespace engine;
using namespace game;
using menutest::Active;
using menutest::MenuWorld;
using State = MainMenuCanvas::MainMenuScreenState;
using Names = std::vector<std::string>;

namespace {

// The screens of the shipped menu that show, by their group's first object.
Names Shown(const MenuWorld& w) {
    const MainMenuCanvas& m = *w.menu;
    Names shown;
    auto add = [&](const char* name, const engine::Ref<GameObject>& object) {
        if (Active(object)) shown.push_back(name);
    };
    // Names come out in the order of these calls, not in the order the screens opened, and the
    // lists are compared element by element. An expected list must therefore follow it: "story"
    // before "map", "map" before "chapters".
    add("home", m.korvanStatsObjects[0]);
    add("shop", m.shopObjects[0]);
    add("story", m.storyObjects[0]);
    add("patrol", m.patrolObjects[0]);
    add("deck", m.deckBuilderObjects[0]);
    add("profile", m.profileObjects[0]);
    add("orsinax", m.orsinaxObjects[0]);
    add("map", m.tarvos);
    add("settings", game::Settings::Instance()->settingsObj);
    if (TarvosMap* map = w.Map()) add("chapters", map->chapterScrollView);
    return shown;
}

// The tab bar: the tab last switched to, or 0 when it was not touched.
int Tab(const MenuWorld& w) {
    const Animator& tabs = *w.menu->screenSelect->anim;
    // The recorded calls are asked first, so after ClearCalls a 0 means that nothing has driven
    // the tab bar since, whatever value State still holds.
    return tabs.calls().empty() ? 0 : tabs.GetInteger("State");
}

TEST(MainMenuCanvas, EachScreenShowsItsGroupTabStateAndSound) {
    struct Case {
        const char* name;
        std::function<void(MainMenuCanvas&)> show;
        Names shown;
        int tab;
        State state;
        Names clips;
    };
    const std::vector<Case> cases = {
        {"home",
         [](MainMenuCanvas& m) { m.ShowKorvanStats(false); },
         {"home"},
         1,
         State::KorvanStats,
         {"FlagSelect"}},
        {"shop", [](MainMenuCanvas& m) { m.ShowShop(false); }, {"shop"}, 2, State::Shop, {"FlagSelect"}},
        {"story",
         [](MainMenuCanvas& m) { m.ShowStoryDefault(true); },
         {"story", "map"},
         3,
         State::Story,
         {"FlagSelect"}},
        {"patrol",
         [](MainMenuCanvas& m) { m.ShowPatrol(false); },
         {"patrol", "map"},
         4,
         State::Patrol,
         {"FlagSelect", "MissionsAppear"}},
        // The deck screen's collection shows its tab, with the tab's sound, as it is shown.
        {"deck", [](MainMenuCanvas& m) { m.ShowDeck(false); }, {"deck"}, 5, State::Deck, {"TabSelect", "FlagSelect"}},
        // The profile and the settings panel leave the tab bar; the panel also leaves the state.
        {"profile",
         [](MainMenuCanvas& m) { m.ShowKorvanProfile(false); },
         {"profile"},
         0,
         State::KorvanProfile,
         {"GeneralSelect"}},
        {"settings",
         [](MainMenuCanvas& m) { m.ShowSettings(); },
         {"settings"},
         0,
         State::KorvanStats,
         {"GeneralSelect"}},
    };
    for (const Case& c : cases) {
        MenuWorld w;
        w.encounters->encounters.clear();  // no list sounds
        // Each case has to start from home alone; only then does the list after the call prove
        // that the old group was hidden as well as the new one shown.
        ASSERT_EQ(Shown(w), Names{"home"});
        c.show(*w.menu);
        EXPECT_EQ(Shown(w), c.shown) << c.name;
        EXPECT_EQ(Tab(w), c.tab) << c.name;
        EXPECT_EQ(w.menu->screenState, c.state) << c.name;
        // Order and number both count here: the deck must play TabSelect before FlagSelect, and a
        // sound played twice would fail the case.
        EXPECT_EQ(w.Clips(), c.clips) << c.name;
    }
}

TEST(MainMenuCanvas, ClosingTheSettingsPanelReturnsToTheScreenThatWasOpen) {
    struct Case {
        const char* name;
        std::function<void(MainMenuCanvas&)> open;
        Names shown;
        State state;
        Names clips;  // after the panel's close button
    };
    const std::vector<Case> cases = {
        // The shop plays its sound again; the others only the close sound.
        {"shop",
         [](MainMenuCanvas& m) { m.ShowShop(false); },
         {"shop"},
         State::Shop,
         {"GeneralBack", "FlagSelect"}},
        {"story",
         [](MainMenuCanvas& m) { m.ShowStoryDefault(true); },
         {"story", "map"},
         State::Story,
         {"GeneralBack"}},
        {"home with its deal",
         [](MainMenuCanvas& m) {
             // Flag and object are set together, because the check at the end of the loop reads
             // this same object to see the deal back on the home screen.
             m.isFrontPageDealActive = true;
             m.frontPageDeal = GameObject::Create("Deal", m.transform());
         },
         {"home"},
         State::KorvanStats,
         {"GeneralBack"}},
        // Only the map's chapter list comes back; the story group stays hidden.
        {"chapter list",
         [](MainMenuCanvas& m) {
             m.ShowStoryDefault(true);
             // Only the state moves to Chapter, after the story screen was opened, so closing the
             // panel has to go by the stored state and not by the groups shown before.
             m.SetScreenState(State::Chapter);
         },
         {"map", "chapters"},
         State::Chapter,
         {"GeneralBack"}},
        {"orsinax",
         [](MainMenuCanvas& m) { m.SetStateToOrsinax(); },
         {"orsinax"},
         State::Orsinax,
         {"GeneralBack"}},
    };
    for (const Case& c : cases) {
        MenuWorld w;
        w.encounters->encounters.clear();
        c.open(*w.menu);
        w.menu->ShowSettings();
        // Both records are emptied once the panel is open, so what follows measures the closing
        // alone. Without this the chapter case would still read tab 3 from opening the story, and
        // the clips would include the opening sounds.
        w.menu->screenSelect->anim->ClearCalls();
        w.Recorder().Clear();
        w.menu->HideSettings(1);
        EXPECT_EQ(Shown(w), c.shown) << c.name;
        EXPECT_EQ(w.menu->screenState, c.state) << c.name;
        EXPECT_EQ(w.Clips(), c.clips) << c.name;
        if (c.state == State::Chapter) {
            EXPECT_EQ(Tab(w), 0) << c.name;
        }
        // Only the case that sets up a deal ends in this state, so the object is there to be
        // asked.
        if (c.state == State::KorvanStats) {
            EXPECT_TRUE(Active(w.menu->frontPageDeal)) << c.name;
        }
    }
}

TEST(MainMenuCanvas, TheShopReshownFromSettingsKeepsAnotherScreenState) {
    MenuWorld w;
    w.menu->ShowDeck(false);
    // With false this call would set the state to Shop, as in the first table. With true it swaps
    // the groups and leaves Deck stored, so the screen shown and the state differ afterwards.
    w.menu->ShowShop(true);
    EXPECT_EQ(Shown(w), Names{"shop"});
    EXPECT_EQ(w.menu->screenState, State::Deck);
}

TEST(MainMenuCanvas, TheHandBackFromAFightWorksInEitherOrder) {
    for (bool canvasFirst : {true, false}) {
        MenuWorld w;
        w.menu->ShowStoryDefault(true);
        w.menu->HideMainMenuCanvas();
        w.menu->tarvos->SetActive(false);  // as the start of a chapter leaves them
        w.engine->RunFrame();
        if (canvasFirst) w.menu->ShowMainMenuCanvas();
        // The map comes before the story in both rounds; only the canvas call changes place, ahead
        // of these two or after them.
        w.menu->ShowTarvos();
        w.menu->ShowStory(false, false);
        if (!canvasFirst) w.menu->ShowMainMenuCanvas();
        w.engine->RunFrame();
        EXPECT_TRUE(w.menu->mainMenuCanvas->enabled()) << canvasFirst;
        EXPECT_EQ(Shown(w), (Names{"story", "map"})) << canvasFirst;
        // Being active in the hierarchy needs every parent active too, so this also fails if the
        // list is on but something above it stayed hidden.
        EXPECT_TRUE(w.Map()->storyScrollView->activeInHierarchy()) << canvasFirst;
        EXPECT_FALSE(w.Map()->chapterObjects.empty()) << canvasFirst;  // the map rebuilt its list on return
    }
}

}  // namespace
