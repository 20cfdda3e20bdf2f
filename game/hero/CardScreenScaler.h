#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"

namespace game {

// Fits the hand to very tall screens: one of two scales and places, chosen by the screen's aspect.
class CardScreenScaler : public engine::Behaviour {
public:
    float appleIphoneXScale = 1;
    float defaultScale = 1;
    engine::Vector3 appleIphoneXPos;
    engine::Vector3 defaultPos;
    float aspectRatio = 0;  // width / height, taken when created

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("appleIphoneXScale", appleIphoneXScale);
        v("defaultScale", defaultScale);
        v("appleIphoneXPos", appleIphoneXPos);
        v("defaultPos", defaultPos);
    }

    void Awake() override;
};

}  // namespace game
