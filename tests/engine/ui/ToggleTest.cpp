/*
 * Checks that a full click, press then release, flips a toggle and reports its new state, while
 * silent, unchanged or blocked input raises nothing.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiTestScene.h"

using namespace engine;

namespace {

TEST(Toggle, ClickFlipsItAndReportsTheNewState) {
    Engine engine;
    auto* canvas = uitest::MakeCanvas();
    auto* t = uitest::MakeImage("Music", canvas, {0, 0}, {80, 80})->AddComponent<Toggle>();
    std::vector<bool> raised;
    t->onValueChanged.AddListener([&](bool on) { raised.push_back(on); });
    for (int i = 0; i < 2; ++i) {
        uitest::Step(engine, uitest::OnScreen(0, 0), true);
        uitest::Step(engine, uitest::OnScreen(0, 0), false);
    }
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));

    t->SetIsOn(false);  // unchanged: nothing raised
    t->SetIsOnSilently(true);
    // The toggle is on now, so a click that got through would turn it off and add a third entry.
    t->interactable = false;
    uitest::Step(engine, uitest::OnScreen(0, 0), true);
    uitest::Step(engine, uitest::OnScreen(0, 0), false);
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(raised.size(), 2u);
}

}  // namespace
