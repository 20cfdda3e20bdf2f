#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerClickHandler.h"

namespace game {

// The close control of a perp's inspection: a tap closes the panel and the close-up.
class BodyCamTurnOff : public engine::Behaviour, public engine::PointerClickHandler {
public:
    engine::Ref<engine::GameObject> bodyCamera;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("bodyCamera", bodyCamera);
    }

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace game
