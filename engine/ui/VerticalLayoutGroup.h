#pragma once
#include "engine/object/Behaviour.h"

namespace engine {

// Stacks the active children of its object in sibling order, each keeping its own height and its x:
// from the top edge down, or with reverseArrangement from the bottom edge up (the first child lowest).
// spacing lies between two children. With fitHeight the object's own height becomes the stack's, so a
// scroll view's content grows with its list. Children whose destruction is pending take no room.
// Arranges in LateUpdate, so a list built during a frame is in place when the frame is drawn.
class VerticalLayoutGroup : public Behaviour {
public:
    float spacing = 0;
    bool reverseArrangement = false;
    bool fitHeight = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("spacing", spacing);
        v("reverseArrangement", reverseArrangement);
        v("fitHeight", fitHeight);
    }

    void Arrange();
    void LateUpdate() override { Arrange(); }
};

}  // namespace engine
