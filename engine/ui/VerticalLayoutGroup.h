#pragma once
#include "engine/object/Behaviour.h"

namespace engine {

// Stacks the active children of its object in sibling order from its top edge down, each keeping its
// own height and its x, with spacing between two children. With fitHeight the object's own height becomes the
// stack's, so a scroll view's content grows with its list. Children whose destruction is pending take no
// room. Arranges in LateUpdate, so a list built during a frame is in place when the frame is drawn.
class VerticalLayoutGroup : public Behaviour {
public:
    float spacing = 0;
    bool fitHeight = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("spacing", spacing);
        v("fitHeight", fitHeight);
    }

    void Arrange();
    void LateUpdate() override { Arrange(); }
};

}  // namespace engine
