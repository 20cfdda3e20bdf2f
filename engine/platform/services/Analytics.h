#pragma once
// Custom events for the game's analytics: a name and ordered parameters.
#include <string>

#include "engine/platform/services/EventValue.h"

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;
    // The current engine's service (see Services).
    static Analytics& Current();

    virtual void CustomEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace engine
