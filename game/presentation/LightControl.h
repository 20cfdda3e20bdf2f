#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// A scene light that replaces the main light while it is enabled; its angles are set by scene controls.
class LightControl : public engine::Behaviour {
public:
    float xRotation = 0;  // degrees
    float yRotation = 0;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("xRotation", xRotation);
        v("yRotation", yRotation);
    }

    void OnEnable() override;
    void OnDisable() override;
    void ChangeXRotation(float value);
    void ChangeYRotation(float value);
};

}  // namespace game
