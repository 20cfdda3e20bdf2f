/*
 * Holds a value within two limits and sets it from the pointer's place along the rectangle. The
 * limits are open fields, so the value is constrained again at each read; pointer input passes
 * through SetNormalizedValue to SetValue, which raises the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Constrain(float value) const {
    // std::clamp needs ordered limits and lets NaN through, so swapped limits are sorted and NaN
    // becomes the lower one.
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    float v = std::isnan(value) ? lo : std::clamp(value, lo, hi);
    return wholeNumbers ? std::nearbyint(v) : v;
}

void Slider::SetValue(float value) {
    // Compared as read: a stored 8 under a limit lowered to 5 counts as 5, so setting 5 raises
    // nothing.
    float before = this->value();
    value_ = Constrain(value);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueSilently(float value) {
    value_ = Constrain(value);
}

float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0;
    return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(value, 0.0f, 1.0f));
}

bool Slider::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractionAllowed(*gameObject());
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    auto* rt = GetComponent<RectTransform>();
    Vector2 local;
    if (!IsInteractable() || !rt || !rt->ScreenPointToLocalPoint(eventData.position, local)) return;
    Rect r = rt->rect();
    if (r.width == 0) return;
    // With a left edge at -100 and a width of 200, a local x of 50 gives 0.75.
    SetNormalizedValue((local.x - r.xMin()) / std::fabs(r.width));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

}  // namespace engine
