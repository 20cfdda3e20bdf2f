#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// How one axis of a dragged object tilts with its motion and springs back.
class DragRotatorAxisInfo : public engine::Behaviour {
public:
    float forceMultiplier = 0;  // degrees per world unit of motion
    float minDegrees = 0;
    float maxDegrees = 0;
    float resetSeconds = 0;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("forceMultiplier", forceMultiplier);
        v("minDegrees", minDegrees);
        v("maxDegrees", maxDegrees);
        v("resetSeconds", resetSeconds);
    }
};

}  // namespace game
