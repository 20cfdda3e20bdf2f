#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A UI component that takes the drag of a press begun over its object or a child.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
