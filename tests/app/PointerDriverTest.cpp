#include <gtest/gtest.h>

#include "app/PointerDriver.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::OnScreen;

namespace {

// A tap meant for a UI element goes to its centre where a tap there reaches it, else where the screen
// shows the element.
TEST(PointerDriver, ATapGoesWhereItReachesTheElementElseWhereTheScreenShowsIt) {
    Engine engine;
    GameObject* canvas = MakeCanvas();
    GameObject* back = MakeImage("Back", canvas, {0, 0}, {600, 600});
    GameObject* front = MakeImage("Front", canvas, {0, 0}, {200, 200});  // drawn over Back's centre
    GameObject* plain = GameObject::Create("Plain");
    const Vector2 shown = OnScreen(250, 250);
    EXPECT_EQ(app::TapPointOr(*front, shown), OnScreen(0, 0));
    EXPECT_EQ(app::TapPointOr(*back, shown), shown);
    EXPECT_EQ(app::TapPointOr(*back, OnScreen(0, 0)), OnScreen(0, 0));
    EXPECT_EQ(app::TapPointOr(*plain, shown), shown);
    front->SetActive(false);
    EXPECT_EQ(app::TapPointOr(*back, shown), OnScreen(0, 0));
}

}  // namespace
