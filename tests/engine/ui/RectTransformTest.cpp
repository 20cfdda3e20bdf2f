/*
 * Checks how rectangles take their size and place from a canvas, their parent and their anchors,
 * and how screen points map back onto them. Expected values are worked out by hand for a screen of
 * 1080 x 1920, whose centre lies at (540, 960), except where the first test sets another
 * resolution. The tests that vary the screen or the hierarchy build a fresh Engine for each case,
 * while the anchor cases add one child after another to a shared panel. Geometry is read straight
 * after it is set, and a frame is run only where a component has been destroyed.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;

namespace {

// Compares axis by axis within an absolute 0.001, so rounding in rotations and scales does not
// matter and a failure shows which axis is off.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

TEST(RectTransform, CanvasScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // The scale blends the width and height ratios to 1080 x 1920. A 1080 x 1080 screen has ratios
    // 1 and 0.5625: match 0 takes the first, match 1 the second, and 0.5 gives sqrt(1 * 0.5625) =
    // 0.75, where a plain average would give 0.78125.
    const std::vector<Case> cases = {
        {1080, 1920, 0.5f, 1},    {540, 960, 0, 0.5f},       {1080, 1080, 0, 1},
        {1080, 1080, 1, 0.5625f}, {1080, 1080, 0.5f, 0.75f},  // the geometric mean of the two
    };
    for (const Case& c : cases) {
        Engine engine;
        ASSERT_TRUE(Screen::SetResolution(c.width, c.height));
        auto* canvasObject = uitest::MakeCanvas();
        auto* canvas = canvasObject->GetComponent<Canvas>();
        canvas->matchHeight = c.match;
        // No frame is run here, so the canvases are updated by hand, after both the resolution and
        // matchHeight are in place.
        Canvas::UpdateAll();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5) << c.width << "x" << c.height << " " << c.match;
        // The canvas size is in canvas units: at 540 pixels wide and scale 0.5 it must still be
        // 1080.
        EXPECT_NEAR(canvas->size().x * c.scale, c.width, 1e-2);
        // World positions under an overlay canvas are pixels.
        auto* item = uitest::MakeImage("Item", canvasObject, {100, -40}, {20, 20});
        // At 540 x 960 the item's offset of (100, -40) shrinks to (50, -20), which puts it at
        // pixel (320, 460).
        ExpectNear(item->transform()->position(),
                   {c.width / 2.0f + 100 * c.scale, c.height / 2.0f - 40 * c.scale, 0}, "item");
        auto hits = EventSystem::Current().RaycastAll(
            {c.width / 2.0f + 100 * c.scale, c.height / 2.0f - 40 * c.scale});
        // Exactly one hit means that the canvas object does not answer the ray itself; the
        // assertion also guards the index below.
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].gameObject.Get(), item);
    }
}

TEST(RectTransform, AnchorsStretchTheSizeAndPlaceTheAnchoredPosition) {
    Engine engine;
    auto* canvas = uitest::MakeCanvas();
    auto* panel = uitest::MakeRect("Panel", canvas, {0, 0}, {400, 300});
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeOffset, anchored;
        Vector2 size;
        Vector2 localPosition;
    };
    // The size is the parent's size times the anchor span, plus sizeOffset: 400 * 1 - 20 = 380 for
    // the margin case. The local position counts from the panel's centre: the top-right anchor is
    // at (200, 150), and less 10 each way gives (190, 140). The bottom edge is at -150, so 5 above
    // it is -145.
    const std::vector<Case> cases = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 60}, {10, 20}, {50, 60}, {10, 20}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {380, 280}, {0, 0}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {40, 40}, {-10, -10}, {40, 40}, {190, 140}},
        {"stretched along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 5}, {400, 30}, {0, -145}},
    };
    for (const Case& c : cases) {
        auto* child = uitest::MakeRect(c.name, panel, {0, 0}, c.sizeOffset);
        auto* rt = child->GetComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        // Given after the anchors and pivot, because the same anchored position means another
        // local position under other anchors.
        rt->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(rt->size(), c.size) << c.name;
        EXPECT_EQ((Vector2{child->transform()->localPosition.x, child->transform()->localPosition.y}),
                  c.localPosition)
            << c.name;
        EXPECT_EQ(rt->anchoredPosition(), c.anchored) << c.name;
        // SetSize takes the final size, not the offset: the margin case must go from 380 to 390
        // although its anchors alone already span 400.
        rt->SetSize({c.size.x + 10, c.size.y});
        EXPECT_EQ(rt->size().x, c.size.x + 10) << c.name;
    }
}

// What sizes an element is kept with it; each change to the components or parents that size it is seen.
TEST(RectTransform, TheSizeFollowsWhatSizesTheElement) {
    // The members create their objects in the order declared, parents before children, so an
    // Engine must exist before a Scene is made.
    struct Scene {
        GameObject* canvas = uitest::MakeCanvas();
        GameObject* panel = uitest::MakeRect("Panel", canvas, {0, 0}, {400, 300});
        GameObject* other = uitest::MakeRect("Other", canvas, {0, 0}, {200, 100});
        GameObject* item = uitest::MakeRect("Item", panel, {0, 0}, {-20, -20});
        RectTransform& rt() { return *item->GetComponent<RectTransform>(); }
    };
    // The item's expected sizes are, in order, 380 x 280, 180 x 80, 1060 x 1900, -20 x -20 and
    // 1080 x 1920.
    const std::vector<std::pair<std::string, std::function<void(Scene&)>>> changes = {
        {"nothing", [](Scene&) {}},
        {"moved under another panel", [](Scene& s) { s.item->transform()->SetParent(s.other->transform(), false); }},
        {"moved under the canvas", [](Scene& s) { s.item->transform()->SetParent(s.canvas->transform(), false); }},
        {"its parent's rectangle destroyed",
         [](Scene& s) {
             Destroy(s.panel->GetComponent<RectTransform>());
             Engine::Current().RunFrame();
         }},
        {"made a canvas of its own, the one above destroyed",
         [](Scene& s) {
             // The item's canvas becomes a root only once no canvas is left above it, so both
             // steps are needed to size it to the screen.
             s.item->AddComponent<Canvas>();
             Destroy(s.canvas->GetComponent<Canvas>());
             Engine::Current().RunFrame();
         }},
    };
    // A root canvas of its own sizes it to the screen; else it is stretched to its parent less 20 each
    // way: the parent's size less 20, or -20 for a parent with none.
    const auto expected = [](Scene& s) {
        if (const auto* own = s.item->GetComponent<Canvas>(); own && own->isRootCanvas()) return own->size();
        const GameObject* parent = s.item->parent();
        const auto* rect = parent->GetComponent<RectTransform>();
        Vector2 p = rect ? rect->size() : Vector2{};
        // The canvas component is dereferenced only when the item hangs directly under it, which
        // is not so in the case that destroys it.
        if (parent == s.canvas) p = s.canvas->GetComponent<Canvas>()->size();
        return Vector2{p.x - 20, p.y - 20};
    };
    for (const auto& [name, change] : changes) {
        Engine engine;
        Scene s;
        s.rt().anchorMin = {0, 0};
        s.rt().anchorMax = {1, 1};
        (void)s.rt().size();  // read first, so that what is kept must be let go
        (void)s.rt().rect();
        change(s);
        EXPECT_EQ(s.rt().size(), expected(s)) << name;
        EXPECT_EQ(s.rt().rect().width, expected(s).x) << name;
    }
}

TEST(RectTransform, CornersFollowTheTransform) {
    Engine engine;
    auto* canvas = uitest::MakeCanvas();
    auto* go = uitest::MakeRect("Bar", canvas, {0, 0}, {100, 20});
    auto* rt = go->GetComponent<RectTransform>();
    // The pivot at the middle of the left edge stays at (540, 960) while the bar scales and turns
    // around it. Bottom-left is (0, -10) from it, and a quarter turn makes that (10, 0). Top-right
    // is (100, 10), scaled to (50, 10) and turned to (-10, 50).
    rt->pivot = {0, 0.5f};
    go->transform()->localScale = {0.5f, 1, 1};  // a bar filled half way by its x scale
    go->transform()->localEulerAngles = {0, 0, 90};
    Vector3 corners[4];
    rt->WorldCorners(corners);
    ExpectNear(corners[0], {550, 960, 0}, "bottom-left");
    ExpectNear(corners[2], {530, 1010, 0}, "top-right");
    std::optional<Vector2> centre = rt->ScreenCenter();
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 540, 1e-3);
    EXPECT_NEAR(centre->y, 985, 1e-3);
}

TEST(RectTransform, ScreenPointMeetsTheRectanglesPlane) {
    Engine engine;
    auto* canvas = uitest::MakeCanvas();
    auto* card = uitest::MakeRect("Card", canvas, {0, 0}, {200, 300});
    // Moved off the canvas plane, so that a hit on z = 0 could not pass for a hit on the card.
    card->transform()->localPosition = {0, 0, 50};
    card->transform()->localEulerAngles = {0, 45, 0};
    auto* rt = card->GetComponent<RectTransform>();

    Vector3 world;
    ASSERT_TRUE(rt->ScreenPointToWorldPoint(uitest::OnScreen(60, 10), world));
    // Straight into the screen: x and y are the pixel, z lies on the turned plane.
    ExpectNear(world, {600, 970, 50 - 60}, "tilted plane");  // turning about y takes +x towards -z
    Vector2 local;
    ASSERT_TRUE(rt->ScreenPointToLocalPoint(uitest::OnScreen(60, 10), local));
    // Measured along the turned card, 60 pixels become 60 / cos 45, about 84.85, which is still
    // inside the half width of 100.
    EXPECT_NEAR(local.x, 60 * std::sqrt(2.0f), 1e-2);
    EXPECT_NEAR(local.y, 10, 1e-3);
    EXPECT_TRUE(rt->ContainsScreenPoint(uitest::OnScreen(60, 10)));
    EXPECT_FALSE(rt->ContainsScreenPoint(uitest::OnScreen(80, 10)));  // 80 * sqrt 2 > 100

    // Edge on, the line never meets the plane.
    card->transform()->localEulerAngles = {0, 90, 0};
    EXPECT_FALSE(rt->ScreenPointToWorldPoint(uitest::OnScreen(0, 0), world));
}

}  // namespace
