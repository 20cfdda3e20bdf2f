#pragma once
#include "engine/object/Behaviour.h"

namespace engine {

// Clips the elements below its object (a scroll view's viewport) to its object's rectangle: the pointer
// hits them only inside it. Needs a RectTransform on the same object.
class ClipRect : public Behaviour {
public:
    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
    }
};

}  // namespace engine
