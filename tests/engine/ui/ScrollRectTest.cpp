#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/PointerHandlers.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;
using uitest::OnScreen;
using uitest::Step;

namespace {

// A card that hands its drags on to the scroll view, as a card in a list does when the drag is a scroll.
struct ForwardingCard : Behaviour, BeginDragHandler, DragHandler, EndDragHandler {
    Ref<ScrollRect> scroll;
    void OnBeginDrag(PointerEventData& e) override { scroll->OnBeginDrag(e); }
    void OnDrag(PointerEventData& e) override { scroll->OnDrag(e); }
    void OnEndDrag(PointerEventData& e) override { scroll->OnEndDrag(e); }
};

// A 400 x 400 vertical list (viewport, centred) whose 400 x 1000 content starts with its top at the
// viewport's top: its pivot at y = -300, so 600 units are hidden below.
struct List {
    Engine engine;
    GameObject* canvas = MakeCanvas();
    GameObject* view = MakeImage("View", canvas, {0, 0}, {400, 400});
    GameObject* content = MakeRect("Content", view, {0, -300}, {400, 1000});
    ScrollRect* scroll = view->AddComponent<ScrollRect>();
    List() {
        view->AddComponent<ClipRect>();
        scroll->content = content->GetComponent<RectTransform>();
        scroll->horizontal = false;
    }
    float ContentY() const { return content->transform()->localPosition.y; }
};

TEST(ScrollRect, ForwardedDragMovesTheContentWithThePointer) {
    List list;
    auto* card = MakeImage("Card", list.content, {0, 400}, {300, 100})->AddComponent<ForwardingCard>();
    card->scroll = list.scroll;
    EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1);  // top shown

    Step(list.engine, OnScreen(0, 100), true);
    Step(list.engine, OnScreen(0, 120), true);  // the drag begins here; the content follows from now on
    EXPECT_TRUE(list.scroll->isDragging());
    EXPECT_FLOAT_EQ(list.ContentY(), -300);
    Step(list.engine, OnScreen(30, 220), true);  // sideways movement is not allowed
    EXPECT_FLOAT_EQ(list.ContentY(), -200);
    EXPECT_FLOAT_EQ(list.content->transform()->localPosition.x, 0);
    EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 500.0f / 600.0f, 1e-5);
    Step(list.engine, OnScreen(30, 220), false);
    EXPECT_FALSE(list.scroll->isDragging());
}

TEST(ScrollRect, ContentStopsAtItsEdges) {
    struct Case {
        const char* name;
        float dragBy;  // upwards, after the drag has begun
        float contentY;
        float normalized;
    };
    for (const Case& c : {Case{"pulled down past the top", -150, -300, 1}, Case{"within", 300, 0, 0.5f},
                          Case{"pushed up past the bottom", 2000, 300, 0}}) {
        List list;
        Step(list.engine, OnScreen(0, 0), true);
        Step(list.engine, OnScreen(0, c.dragBy > 0 ? 20 : -20), true);
        Step(list.engine, OnScreen(0, (c.dragBy > 0 ? 20 : -20) + c.dragBy), true);
        EXPECT_FLOAT_EQ(list.ContentY(), c.contentY) << c.name;
        EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), c.normalized, 1e-5) << c.name;
        Step(list.engine, OnScreen(0, 0), false);
    }
}

// Without a finger the list steps a viewport at a time, stopping at its ends; its page buttons can be
// pressed only while there is more to see their way.
TEST(ScrollRect, PagesStepAViewportAndStopAtTheEnds) {
    List list;
    auto button = [&](const char* name) {
        return Ref<Button>(MakeImage(name, list.canvas, {300, 0}, {50, 50})->AddComponent<Button>());
    };
    list.scroll->previousPageButton = button("Earlier");
    list.scroll->nextPageButton = button("More");
    struct Case {
        int pages;
        float contentY;
        bool earlier, more;
    };
    const Case cases[] = {
        {0, -300, false, true},  // the top shown
        {1, 100, true, true},    // a viewport on
        {1, 300, true, false},   // the last 200 only
        {1, 300, true, false},   // nothing further
        {-1, -100, true, true}, {-5, -300, false, true},
    };
    for (const Case& c : cases) {
        list.scroll->ScrollPage(c.pages);
        list.scroll->LateUpdate();
        EXPECT_FLOAT_EQ(list.ContentY(), c.contentY) << c.pages;
        EXPECT_EQ(list.scroll->previousPageButton->interactable, c.earlier) << c.contentY;
        EXPECT_EQ(list.scroll->nextPageButton->interactable, c.more) << c.contentY;
    }

    // Scrolled to its end, the list is made shorter than the viewport: it comes back into view, top first.
    list.scroll->ScrollPage(2);
    list.scroll->LateUpdate();
    list.content->GetComponent<RectTransform>()->sizeOffset.y = 200;
    list.scroll->LateUpdate();
    EXPECT_FLOAT_EQ(list.ContentY(), 100);  // its top at the viewport's
    EXPECT_FALSE(list.scroll->previousPageButton->interactable);
    EXPECT_FALSE(list.scroll->nextPageButton->interactable);
}

TEST(ScrollRect, DisabledScrollViewIgnoresDrags) {
    List list;
    list.scroll->SetEnabled(false);
    Step(list.engine, OnScreen(0, 0), true);
    Step(list.engine, OnScreen(0, 50), true);
    Step(list.engine, OnScreen(0, 150), true);
    EXPECT_FLOAT_EQ(list.ContentY(), -300);
    EXPECT_FALSE(list.scroll->isDragging());
}

TEST(ScrollRect, NormalizedPositionPlacesTheContent) {
    List list;
    list.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(list.ContentY(), 300);
    list.scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(list.ContentY(), 150);
    list.scroll->SetVerticalNormalizedPosition(7);  // clamped
    EXPECT_FLOAT_EQ(list.ContentY(), -300);
    // Content no larger than the viewport does not scroll.
    list.content->GetComponent<RectTransform>()->sizeOffset = {400, 300};
    list.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(list.ContentY(), -300);
}

TEST(ScrollRect, DraggingOverAButtonScrollsInsteadOfClicking) {
    List list;
    auto* button = MakeImage("Item", list.content, {0, 400}, {300, 100})->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Step(list.engine, OnScreen(0, 100), true);
    Step(list.engine, OnScreen(0, 130), true);
    Step(list.engine, OnScreen(0, 180), true);
    Step(list.engine, OnScreen(0, 180), false);  // still over the button, which moved along
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(list.ContentY(), -250);

    Step(list.engine, OnScreen(0, 150), true);
    Step(list.engine, OnScreen(0, 150), false);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
