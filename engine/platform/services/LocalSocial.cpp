/*
 * Writes social app events to the event log, but only once initialisation has gone through.
 * Initialize queues its work rather than doing it in the call, so initialized_ is still false when
 * it returns, and events sent before the queued step has run are dropped with a warning.
 */
#include "engine/platform/services/LocalSocial.h"

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace engine {

namespace {
constexpr const char* kOwner = "Social";
}  // namespace

LocalSocial::Config LocalSocial::Config::FromSettings() {
    return {Application::persistentDataPath(), Settings::GetString("socialAppId")};
}

LocalSocial::LocalSocial(Engine& engine, Config config)
    : log_(std::move(config.dataFolder)), appId_(std::move(config.appId)), queue_(engine, kOwner) {}

void LocalSocial::Initialize(std::function<void()> onInitialized) {
    queue_.After(0, [this, onInitialized = std::move(onInitialized)] {
        if (!initialized_) {
            if (appId_.empty()) {
                Log::Error(std::string(kOwner) + ": cannot initialise without an app id");
            } else {
                // Nothing sets this back, so a second Initialize skips this block and still gets
                // its callback.
                initialized_ = true;
                Log::Info(std::string(kOwner) + ": initialised (app id " + Settings::Masked(appId_) + ")");
            }
        }
        // Reached without an app id too. An empty function is skipped, as calling one would throw.
        if (onInitialized) onInitialized();
    });
}

void LocalSocial::ActivateApp() {
    if (!initialized_) {
        Log::Warning(std::string(kOwner) + ": ActivateApp before initialisation was dropped");
        return;
    }
    log_.Append("social", "activateApp", EventParameters{});
}

void LocalSocial::LogAppEvent(const std::string& name, const StringParameters& parameters) {
    if (!initialized_) {
        Log::Warning(std::string(kOwner) + ": \"" + name + "\" before initialisation was dropped");
        return;
    }
    log_.Append("social", name, parameters);
}

}  // namespace engine
