#pragma once
// Install attribution: started with a developer key and an app id, then told of rich events.
#include <string>

#include "engine/platform/services/EventValue.h"

namespace engine {

class Attribution {
public:
    virtual ~Attribution() = default;
    // The current engine's service (see Services).
    static Attribution& Current();

    // Events sent before a successful start are dropped.
    virtual void Start(const std::string& devKey, const std::string& appId) = 0;
    virtual bool IsStarted() const = 0;
    virtual void SendRichEvent(const std::string& name, const StringParameters& parameters) = 0;
};

}  // namespace engine
