/*
 * Checks that a slider keeps its value within its limits, raises its event only on a real change,
 * and turns a pointer's place into a value. Listeners collect the raised values in a vector, so
 * the tests see both how often the event fired and what it carried.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;

namespace {

TEST(Slider, SetValueClampsRoundsAndReportsChanges) {
    struct Case {
        const char* name;
        float min, max;
        bool whole;
        float start, set;
        float expected;
        bool raised;
    };
    const std::vector<Case> cases = {
        {"within", 0, 100, false, 10, 42.5f, 42.5f, true},
        {"above the maximum", 0, 100, false, 10, 150, 100, true},
        {"below the minimum", 0, 100, false, 10, -5, 0, true},
        {"the same value again", 0, 100, false, 10, 10, 10, false},
        {"clamped to where it already is", 0, 100, false, 100, 120, 100, false},
        {"whole numbers, half to even down", 0, 10, true, 0, 2.5f, 2, true},
        {"whole numbers, half to even up", 0, 10, true, 0, 3.5f, 4, true},
        {"not a number goes to the minimum", 1, 5, false, 3, NAN, 1, true},
        {"limits given the wrong way round", 10, 0, false, 5, 20, 10, true},
    };
    for (const Case& c : cases) {
        Engine engine;
        auto* s = GameObject::Create("S")->AddComponent<Slider>();
        s->minValue = c.min;
        s->maxValue = c.max;
        s->wholeNumbers = c.whole;
        // The start value goes in after the limits, which would otherwise clamp it, and silently,
        // so that only SetValue below can raise the event.
        s->SetValueSilently(c.start);
        std::vector<float> raised;
        s->onValueChanged.AddListener([&](float v) { raised.push_back(v); });
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.expected) << c.name;
        // The event must carry the value kept, not the one asked for: setting 150 raises 100,
        // once.
        EXPECT_EQ(raised, c.raised ? std::vector<float>{c.expected} : std::vector<float>{}) << c.name;
    }
}

TEST(Slider, ValueFollowsLimitsChangedLater) {
    Engine engine;
    auto* s = GameObject::Create("S")->AddComponent<Slider>();
    s->maxValue = 100;
    s->SetValue(80);
    // The limit is a plain field, so the stored 80 has to be clamped when it is read.
    s->maxValue = 50;
    EXPECT_FLOAT_EQ(s->value(), 50);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 1);
    s->minValue = s->maxValue = 50;
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0);  // no range, no division by zero
}

TEST(Slider, PointerPressAndDragSetTheValueAlongTheSlider) {
    Engine engine;
    auto* canvas = uitest::MakeCanvas();
    auto* go = uitest::MakeImage("Volume", canvas, {0, 0}, {200, 40});
    auto* s = go->AddComponent<Slider>();
    s->maxValue = 100;
    std::vector<float> raised;
    s->onValueChanged.AddListener([&](float v) { raised.push_back(v); });

    // The slider spans -100 to 100 around the centre, so 50 is (50 + 100) / 200 = 0.75 of the way,
    // or 75.
    uitest::Step(engine, uitest::OnScreen(50, 0), true);
    EXPECT_FLOAT_EQ(s->value(), 75);
    uitest::Step(engine, uitest::OnScreen(-150, 10), true);  // dragged beyond the left end
    EXPECT_FLOAT_EQ(s->value(), 0);
    uitest::Step(engine, uitest::OnScreen(-150, 10), false);
    // One entry for the press and one for the drag; the release adds none.
    EXPECT_EQ(raised, (std::vector<float>{75, 0}));

    // A press at the right end would give 100, so a value still at 0 shows that the group blocks
    // it.
    go->AddComponent<CanvasGroup>()->interactable = false;
    uitest::Step(engine, uitest::OnScreen(100, 0), true);
    uitest::Step(engine, uitest::OnScreen(100, 0), false);
    EXPECT_FLOAT_EQ(s->value(), 0);
}

}  // namespace
