#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// While its object is shown, the menu's hero and bike models are off screen.
class MoveModelOnEnable : public engine::Behaviour {
public:
    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
    }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
