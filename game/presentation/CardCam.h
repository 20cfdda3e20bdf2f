#pragma once
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "game/core/MonoSingleton.h"

namespace game {

// Holds the camera through which the fight's cards are drawn and dragged.
class CardCam : public MonoSingleton<CardCam> {
public:
    engine::Ref<engine::Camera> cardCam;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("cardCam", cardCam);
    }
};

}  // namespace game
