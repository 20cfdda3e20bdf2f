#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"

namespace engine {

class Canvas;
class RectTransform;

// A drawn UI element. While enabled on an active object under an enabled canvas, with raycastTarget
// set and a RectTransform beside it, the pointer hits it inside its rectangle.
class Graphic : public Behaviour {
public:
    Color color;
    bool raycastTarget = true;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

    RectTransform* rectTransform() const;
    // The nearest canvas above (its own object included); null when none.
    Canvas* canvas() const;
};

}  // namespace engine
