#pragma once
#include "engine/object/Behaviour.h"
#include "engine/ui/ClickEvent.h"

namespace engine {

class Button : public Behaviour {
public:
    bool interactable = true;
    ClickEvent onClick;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("interactable", interactable);
        v("onClick", onClick);
    }
    // A press as the player makes it: ignored when the button is switched off or not interactable.
    bool Press();
};

}  // namespace engine
