#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

// A list 400 units tall (pivot at its centre) holding rows of 100, 50 and 80 units, the middle one
// with its pivot at its bottom edge.
struct Stack {
    Engine engine;
    GameObject* canvas = MakeCanvas();
    GameObject* list = MakeRect("List", canvas, {0, 0}, {300, 400});
    std::vector<GameObject*> rows{MakeRect("A", list, {7, 0}, {300, 100}),
                                  MakeRect("B", list, {0, 0}, {300, 50}),
                                  MakeRect("C", list, {0, 0}, {300, 80})};
    VerticalLayoutGroup* layout = list->AddComponent<VerticalLayoutGroup>();
    Stack() { rows[1]->GetComponent<RectTransform>()->pivot = {0.5f, 0}; }
    float Y(int row) const { return rows[row]->transform()->localPosition.y; }
};

TEST(VerticalLayoutGroup, StacksRowsFromTheTopEdgeDown) {
    Stack s;
    s.layout->spacing = 10;
    s.engine.RunFrame();
    // A's top at 200; B's bottom at 200 - 100 - 10 - 50; C's centre 10 + 40 below B.
    EXPECT_FLOAT_EQ(s.Y(0), 150);
    EXPECT_FLOAT_EQ(s.Y(1), 40);
    EXPECT_FLOAT_EQ(s.Y(2), -10);
    EXPECT_FLOAT_EQ(s.rows[0]->transform()->localPosition.x, 7);  // x is the row's own
}

TEST(VerticalLayoutGroup, HiddenAndDyingRowsTakeNoRoomAndFitHeightSizesTheList) {
    Stack s;
    s.layout->fitHeight = true;
    s.rows[0]->SetActive(false);
    Destroy(s.rows[2]);
    s.layout->Arrange();
    EXPECT_FLOAT_EQ(s.list->GetComponent<RectTransform>()->size().y, 50);
    EXPECT_FLOAT_EQ(s.Y(1), -25);  // B alone fills the list, its pivot at the bottom edge
}

// A row stretched to the list's height, 20 short of it, is measured again in the fitted list.
TEST(VerticalLayoutGroup, AStretchedRowTakesItsHeightFromTheFittedList) {
    Stack s;
    s.layout->fitHeight = true;
    auto* c = s.rows[2]->GetComponent<RectTransform>();
    c->anchorMin.y = 0;
    c->anchorMax.y = 1;
    c->sizeOffset.y = -20;
    s.layout->Arrange();
    // 100 + 50 + (400 - 20) fits the list to 530, in which C is 510 tall: its centre 255 below B's bottom.
    EXPECT_FLOAT_EQ(s.list->GetComponent<RectTransform>()->size().y, 530);
    EXPECT_FLOAT_EQ(s.Y(1), 115);
    EXPECT_FLOAT_EQ(s.Y(2), -140);
}

}  // namespace
