#pragma once
#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerExitHandler.h"
#include "engine/ui/PointerUpHandler.h"

namespace game {

class DailyDealItem;
class ShopItem;

// A button's press and release: it shrinks while pressed and springs back on release, only while the
// button can be pressed. On a shop tile or a daily deal it also says whether a click counts: a press
// that slides off the tile before its release (a scroll of the list) buys nothing.
class ButtonBounce : public engine::Behaviour,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerExitHandler {
public:
    engine::Ref<ShopItem> item;
    engine::Ref<DailyDealItem> dailyDealItem;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Animator> buttonAnim;  // triggers "Shrink" and "Enlarge"
    bool shopButton = false;
    bool interactable = true;  // the button's state at the last press
    bool isDragging = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("item", item);
        v("dailyDealItem", dailyDealItem);
        v("button", button);
        v("buttonAnim", buttonAnim);
        v("shopButton", shopButton);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    void CountClicks(bool count);
};

}  // namespace game
