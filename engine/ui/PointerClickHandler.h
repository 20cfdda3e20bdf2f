#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A UI component told of a press and release over the same object.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
