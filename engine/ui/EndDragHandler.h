#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A UI component told when its drag ends with the release of the pointer.
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
