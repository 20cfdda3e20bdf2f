#include "game/menus/ButtonBounce.h"

#include "game/menus/DailyDealItem.h"
#include "game/menus/ShopItem.h"

namespace game {

void ButtonBounce::OnPointerDown(engine::PointerEventData&) {
    interactable = button && button->interactable;
    if (!interactable) return;
    if (buttonAnim) buttonAnim->SetTrigger("Shrink");
    CountClicks(true);
}

void ButtonBounce::OnPointerUp(engine::PointerEventData&) {
    if (interactable && !isDragging && buttonAnim) buttonAnim->SetTrigger("Enlarge");
    isDragging = false;
}

void ButtonBounce::OnPointerExit(engine::PointerEventData&) {
    CountClicks(false);
}

void ButtonBounce::CountClicks(bool count) {
    if (ShopItem* tile = item.TryGet()) tile->shouldProcessClick = count;
    if (DailyDealItem* deal = dailyDealItem.TryGet()) deal->shouldProcessClick = count;
}

}  // namespace game
