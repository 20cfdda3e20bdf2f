// A button bounces on its press and release only while it can be pressed; on a shop tile a press that
// slides off before its release buys nothing.
#include "game/menus/ButtonBounce.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "tests/game/menus/ShopWorld.h"

namespace {

TEST(ButtonBounce, ShrinksAndSpringsBackOnlyForAButtonThatCanBePressed) {
    engine::Engine e;
    for (bool interactable : {true, false}) {
        SCOPED_TRACE(interactable);
        engine::GameObject* go = engine::GameObject::Create("Button");
        auto* button = go->AddComponent<engine::Button>();
        auto* anim = go->AddComponent<engine::Animator>();  // no controller: it records the calls
        auto* bounce = go->AddComponent<game::ButtonBounce>();
        bounce->button = button;
        bounce->buttonAnim = anim;
        button->interactable = interactable;
        engine::PointerEventData data;
        bounce->OnPointerDown(data);
        bounce->OnPointerUp(data);
        const std::vector<std::string> expected =
            interactable ? std::vector<std::string>{"SetTrigger Shrink", "SetTrigger Enlarge"} : std::vector<std::string>{};
        EXPECT_EQ(anim->calls(), expected);
    }
}

// The shipped shop tile's press, slid off the tile (as a scroll of the list does) and released there:
// the click that follows buys nothing. The next press makes clicks count again.
TEST(ButtonBounce, APressThatSlidesOffAShopTileBuysNothing) {
    shoptest::ShopWorld w;
    w.Funds(100000, 1000);
    w.Open();
    game::ShopItem* tile = nullptr;
    for (const auto& object : w.shop->shopItems)
        if (auto* candidate = object ? object->GetComponent<game::ShopItem>() : nullptr;
            candidate && candidate->cost > 0 && shoptest::ShopWorld::Pressable(*candidate)) {
            tile = candidate;
            break;
        }
    ASSERT_NE(tile, nullptr);
    auto* bounce = tile->GetComponent<game::ButtonBounce>();
    ASSERT_NE(bounce, nullptr);
    auto* button = tile->GetComponent<engine::Button>();
    engine::PointerEventData data;
    bounce->OnPointerDown(data);
    bounce->OnPointerExit(data);
    bounce->OnPointerUp(data);
    button->onClick.Invoke();
    EXPECT_EQ(w.shop->itemToPurchase, nullptr);
    bounce->OnPointerDown(data);
    bounce->OnPointerUp(data);
    button->onClick.Invoke();
    bounce->OnPointerExit(data);  // a touch leaves as it lifts, after its click
    ASSERT_NE(w.shop->itemToPurchase, nullptr);
    EXPECT_EQ(w.shop->itemToPurchase->id, tile->id);
}

}  // namespace
