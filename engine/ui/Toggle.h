#pragma once
#include "engine/object/Behaviour.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

// An on/off switch: a pointer click flips it while interactable; a change raises onValueChanged.
class Toggle : public Behaviour, public PointerClickHandler {
public:
    bool interactable = true;
    ValueEvent<bool> onValueChanged;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("interactable", interactable);
        v("isOn", isOn_);
        v("onValueChanged", onValueChanged);
    }

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnSilently(bool value) { isOn_ = value; }
    bool IsInteractable() const;

    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool isOn_ = false;
};

}  // namespace engine
