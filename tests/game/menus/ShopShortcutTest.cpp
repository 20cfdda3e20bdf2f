// The shop's shortcuts: each shows the shop with its area at the top of the list.
#include "game/menus/ShopShortcut.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "tests/game/menus/ShopWorld.h"

using namespace game;
using shoptest::ShopWorld;

TEST(ShopShortcut, AShortcutShowsTheShopWithItsAreaAtTheTop) {
    ShopWorld w;
    auto* kit = w.menu->shopObjects.front()->transform()->Find("KitShortcut")->GetComponent<ShopShortcut>();
    // Leaves the shop closed, so the shortcut itself has to switch the screen.
    w.menu->ShowKorvanStats(false);
    kit->OnShortcutButtonPressed();
    w.engine->RunFrame();
    EXPECT_EQ(w.menu->screenState, MainMenuCanvas::MainMenuScreenState::Shop);
    // The area's top meets the list's top.
    const engine::Vector3 at = kit->content->transform()->localPosition;
    EXPECT_FLOAT_EQ(at.x, 23.9f);
    // The content moves up by as much as the area lies below the content's origin, so the two
    // offsets cancel out.
    EXPECT_FLOAT_EQ(at.y, -kit->target->transform()->localPosition.y);
    // World positions are compared here, because area and list have different parents and their
    // local positions do not share an origin.
    EXPECT_FLOAT_EQ(kit->target->transform()->position().y, kit->scrollRect->transform()->position().y);
}

// Repeats the snap on a hierarchy built by hand, with round numbers and no shipped layout
// involved.
TEST(ShopShortcut, TheSnapPutsTheChildWhereTheViewportBegins) {
    ShopWorld w;
    auto* scroll = engine::GameObject::Create("Scroll");
    scroll->AddComponent<engine::RectTransform>();
    auto* rect = scroll->AddComponent<engine::ScrollRect>();
    auto* viewport =
        engine::GameObject::Create("Viewport", scroll->transform())->AddComponent<engine::RectTransform>();
    auto* content =
        engine::GameObject::Create("Content", viewport->transform())->AddComponent<engine::RectTransform>();
    auto* target =
        engine::GameObject::Create("Target", content->transform())->AddComponent<engine::RectTransform>();
    rect->viewport = engine::Ref<engine::RectTransform>(viewport);
    rect->content = engine::Ref<engine::RectTransform>(content);
    // The y of -400 is answered by a content y of 400. The x of 250 must have no effect: the
    // content's x is 23.9 here just as in the shipped shop.
    target->transform()->localPosition = {250, -400, 0};
    ShopShortcut::SnapToTarget(rect, content, target);
    EXPECT_EQ(content->transform()->localPosition, (engine::Vector3{23.9f, 400, 0}));
}
