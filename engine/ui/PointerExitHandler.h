#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A UI component told when the touching pointer leaves its object and children, or lifts.
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
