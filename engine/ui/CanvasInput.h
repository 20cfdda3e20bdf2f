#pragma once
#include "engine/object/Behaviour.h"

namespace engine {

// Lets a canvas be taken out of the pointer's reach: while this component on a canvas's object is
// disabled, the event system casts no rays at that canvas. A canvas without one is always cast at.
class CanvasInput : public Behaviour {
public:
    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
    }
};

}  // namespace engine
