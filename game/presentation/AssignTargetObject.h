#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// Makes its object the one the menu's view orbits.
class AssignTargetObject : public engine::Behaviour {
public:
    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
    }

    void Awake() override;
};

}  // namespace game
