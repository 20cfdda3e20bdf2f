#pragma once
// Analytics events as lines of the event log (service "analytics"); nothing is written while disabled.
#include <string>

#include "engine/platform/services/Analytics.h"
#include "engine/platform/services/EventLog.h"

namespace engine {

class LocalAnalytics : public Analytics {
public:
    struct Config {
        std::string dataFolder;
        bool enabled = true;
        // The data folder and "analyticsEnabled".
        static Config FromSettings();
    };

    explicit LocalAnalytics(Config config);

    void CustomEvent(const std::string& name, const EventParameters& parameters) override;
    void SetEnabled(bool enabled) { enabled_ = enabled; }

private:
    EventLog log_;
    bool enabled_;
};

}  // namespace engine
