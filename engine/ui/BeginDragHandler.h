#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A UI component told when a press on it has moved beyond the drag threshold.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
