#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A UI component told when the touching pointer comes over its object or a child.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine
