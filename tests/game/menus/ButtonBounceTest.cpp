// A button bounces on its press and release only while it can be pressed.
#include "game/menus/ButtonBounce.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"

namespace {

TEST(ButtonBounce, ShrinksAndSpringsBackOnlyForAButtonThatCanBePressed) {
    engine::Engine e;
    for (bool interactable : {true, false}) {
        SCOPED_TRACE(interactable);
        // Each pass builds a fresh object, so its animator starts with an empty record and the
        // disabled pass can't pick up triggers from the enabled one.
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
        // The whole record is compared, so order and count matter: Shrink on the press, then
        // Enlarge on the release. A disabled button must leave nothing, not even an Enlarge
        // without its Shrink.
        const std::vector<std::string> expected =
            interactable ? std::vector<std::string>{"SetTrigger Shrink", "SetTrigger Enlarge"} : std::vector<std::string>{};
        EXPECT_EQ(anim->calls(), expected);
    }
}

}  // namespace
