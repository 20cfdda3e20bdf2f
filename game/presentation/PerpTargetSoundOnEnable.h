#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// On a target marker: each time it comes on, the marker-appear sound plays.
class PerpTargetSoundOnEnable : public engine::Behaviour {
public:
    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
    }

    void OnEnable() override;
};

}  // namespace game
