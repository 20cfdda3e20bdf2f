// The title screen of a run's first menu: the interface out until a quick tap brings it in; a press held
// longer passes nothing; later menus of the run skip it.
#include "game/menus/MainMenuController.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "tests/game/menus/MenuTestWorld.h"

namespace {

using menutest::Active;
using menutest::MenuWorld;

struct Title : MenuWorld {
    game::MainMenuController* title = engine::FindObjectOfType<game::MainMenuController>();
    engine::CanvasGroup* interface = menu->GetComponent<engine::CanvasGroup>();

    Title() : MenuWorld(1, true) { engine->RunFrames(2); }
    bool InterfaceShown() const { return !interface->enabled(); }
    bool TitleShown() const { return title->tapToStart->gameObject()->activeInHierarchy(); }
    // A press on the title held for that many frames.
    void Press(int frames) {
        const auto point = engine::EventSystem::Current().ScreenPointOf(*title->tapToStart->gameObject());
        ASSERT_TRUE(point);
        engine::Input::SetPointer(*point, true);
        engine->RunFrames(frames);
        engine::Input::SetPointer(*point, false);
        engine->RunFrames(2);
    }
};

TEST(MainMenuController, AQuickTapPassesTheTitleAndAHeldPressDoesNot) {
    Title w;
    ASSERT_NE(w.title, nullptr);
    EXPECT_TRUE(w.TitleShown());
    EXPECT_FALSE(w.InterfaceShown());
    const engine::GameObject& settings =
        *w.menu->korvanStatsObjects.front()->transform()->Find("SettingsButton")->gameObject();
    EXPECT_FALSE(engine::CanvasGroup::RaycastsReach(settings));  // the menu cannot be touched meanwhile
    w.Press(6);  // 0.2 s: a drag on the title, not a tap
    EXPECT_TRUE(w.TitleShown());
    EXPECT_FALSE(w.title->hasStarted);
    w.Press(1);
    EXPECT_TRUE(w.title->hasStarted);
    EXPECT_FALSE(w.TitleShown());
    EXPECT_TRUE(w.InterfaceShown());
    EXPECT_FALSE(w.title->enabled());  // it takes no more presses
}

TEST(MainMenuController, LaterMenusOfTheRunSkipTheTitle) {
    MenuWorld w;  // a menu of the run after its first
    auto* title = engine::FindObjectOfType<game::MainMenuController>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->hasStarted);
    EXPECT_FALSE(title->tapToStart->gameObject()->activeInHierarchy());
    EXPECT_FALSE(w.menu->GetComponent<engine::CanvasGroup>()->enabled());
}

}  // namespace
