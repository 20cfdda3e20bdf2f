/*
 * Flips an on/off state on clicks while interactable; setting the state it already has raises no
 * event.
 */
#include "engine/ui/Toggle.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (isOn_ == value) return;
    // Stored before the event, so listeners find the new state.
    isOn_ = value;
    onValueChanged.Invoke(value);
}

bool Toggle::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractionAllowed(*gameObject());
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
