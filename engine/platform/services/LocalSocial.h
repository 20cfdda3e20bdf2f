#pragma once
// Social app events as lines of the event log (service "social"); an activation is the line
// "activateApp" with no parameters.
#include <string>

#include "engine/platform/services/CallbackQueue.h"
#include "engine/platform/services/EventLog.h"
#include "engine/platform/services/Social.h"

namespace engine {

class LocalSocial : public Social {
public:
    struct Config {
        std::string dataFolder;
        std::string appId;
        // The data folder and "socialAppId".
        static Config FromSettings();
    };

    LocalSocial(Engine& engine, Config config);

    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, const StringParameters& parameters) override;

private:
    EventLog log_;
    std::string appId_;
    CallbackQueue queue_;
    bool initialized_ = false;
};

}  // namespace engine
