/*
 * Hands custom events to the event log while enabled and drops them otherwise; the starting state
 * comes from the config, and SetEnabled changes it for the events that follow.
 */
#include "engine/platform/services/LocalAnalytics.h"

#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"

namespace engine {

LocalAnalytics::Config LocalAnalytics::Config::FromSettings() {
    return {Application::persistentDataPath(), Settings::GetBool("analyticsEnabled")};
}

LocalAnalytics::LocalAnalytics(Config config)
    : log_(std::move(config.dataFolder)), enabled_(config.enabled) {}

void LocalAnalytics::CustomEvent(const std::string& name, const EventParameters& parameters) {
    if (enabled_) log_.Append("analytics", name, parameters);
}

}  // namespace engine
