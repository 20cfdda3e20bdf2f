#pragma once
// The social network's app events: initialised once (answered later), the app activated on each
// start or resume, and app events with text parameters.
#include <functional>
#include <string>

#include "engine/platform/services/EventValue.h"

namespace engine {

class Social {
public:
    virtual ~Social() = default;
    // The current engine's service (see Services).
    static Social& Current();

    virtual bool IsInitialized() const = 0;
    // The callback runs later on the main thread, also when initialising failed: ask IsInitialized.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    // Both are dropped (and logged) before initialisation.
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, const StringParameters& parameters) = 0;
};

}  // namespace engine
