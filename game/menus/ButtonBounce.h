#pragma once
#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

namespace game {

// A button's press and release: it shrinks while pressed and springs back on release, only while the
// button can be pressed.
class ButtonBounce : public engine::Behaviour, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Animator> buttonAnim;  // triggers "Shrink" and "Enlarge"
    bool shopButton = false;
    bool interactable = true;  // the button's state at the last press
    bool isDragging = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("button", button);
        v("buttonAnim", buttonAnim);
        v("shopButton", shopButton);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace game
