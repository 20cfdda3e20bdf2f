#pragma once
// Attribution events as lines of the event log (service "attribution").
#include <string>

#include "engine/platform/services/Attribution.h"
#include "engine/platform/services/EventLog.h"

namespace engine {

class LocalAttribution : public Attribution {
public:
    explicit LocalAttribution(std::string dataFolder);

    void Start(const std::string& devKey, const std::string& appId) override;
    bool IsStarted() const override { return started_; }
    void SendRichEvent(const std::string& name, const StringParameters& parameters) override;

private:
    EventLog log_;
    bool started_ = false;
};

}  // namespace engine
