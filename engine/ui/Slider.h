#pragma once
#include "engine/object/Behaviour.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

// A value between minValue and maxValue, rounded half to even when wholeNumbers is set. Setting a
// different value raises onValueChanged with it; so does the pointer, pressing or dragging along the
// slider's rectangle from left (min) to right (max).
class Slider : public Behaviour, public PointerDownHandler, public DragHandler {
public:
    bool interactable = true;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    ValueEvent<float> onValueChanged;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("interactable", interactable);
        v("minValue", minValue);
        v("maxValue", maxValue);
        v("wholeNumbers", wholeNumbers);
        v("value", value_);
        v("onValueChanged", onValueChanged);
    }

    // Always within the current limits, even when they changed after the value was set.
    float value() const { return Constrain(value_); }
    void SetValue(float value);
    void SetValueSilently(float value);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    float Constrain(float value) const;
    void SetFromPointer(const PointerEventData& eventData);
    float value_ = 0;
};

}  // namespace engine
