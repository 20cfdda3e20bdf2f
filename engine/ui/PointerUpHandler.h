#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A UI component told when the press it took ends, wherever the pointer is.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
