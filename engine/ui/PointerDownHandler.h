#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A UI component that takes the press of the pointer over its object or a child.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
