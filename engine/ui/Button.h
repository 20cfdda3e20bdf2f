#pragma once
#include "engine/object/Behaviour.h"
#include "engine/ui/ClickEvent.h"
#include "engine/ui/PointerClickHandler.h"

namespace engine {

// Runs onClick when the pointer clicks it (a press and release over it) or when pressed from code.
// It needs a Graphic that takes rays on its object or a child for the pointer to reach it.
class Button : public Behaviour, public PointerClickHandler {
public:
    bool interactable = true;
    ClickEvent onClick;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("interactable", interactable);
        v("onClick", onClick);
    }
    // Interactable, enabled on an active object, and no canvas group above says otherwise.
    bool IsInteractable() const;
    // A press as the player makes it: ignored (false) when the button is not interactable.
    bool Press();
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
