/*
 * Shrinks a button when pressed and enlarges it on release, provided it was interactable at the
 * press and isDragging is unset.
 */
#include "game/menus/ButtonBounce.h"

namespace game {

void ButtonBounce::OnPointerDown(engine::PointerEventData&) {
    interactable = button && button->interactable;
    if (interactable && buttonAnim) buttonAnim->SetTrigger("Shrink");
}

void ButtonBounce::OnPointerUp(engine::PointerEventData&) {
    if (interactable && !isDragging && buttonAnim) buttonAnim->SetTrigger("Enlarge");
    isDragging = false;
}

}  // namespace game
