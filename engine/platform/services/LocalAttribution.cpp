/*
 * Writes attribution events to the event log once Start has been given both a developer key and an
 * app id; earlier events are dropped, not held back.
 */
#include "engine/platform/services/LocalAttribution.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace engine {

LocalAttribution::LocalAttribution(std::string dataFolder) : log_(std::move(dataFolder)) {}

void LocalAttribution::Start(const std::string& devKey, const std::string& appId) {
    // The developer key is a secret: logs only say whether it is there.
    if (devKey.empty() || appId.empty()) {
        Log::Error("Attribution: cannot start (developer key " + Settings::Masked(devKey) + ", app id " +
                   Settings::Masked(appId) + ")");
        // A failed call leaves started_ as it was, so an earlier good start stays in force and a
        // first one can be tried again.
        return;
    }
    started_ = true;
    Log::Info("Attribution: started (developer key " + Settings::Masked(devKey) + ", app id " +
              Settings::Masked(appId) + ")");
}

void LocalAttribution::SendRichEvent(const std::string& name, const StringParameters& parameters) {
    if (!started_) {
        Log::Warning("Attribution: \"" + name + "\" sent before Start was dropped");
        return;
    }
    log_.Append("attribution", name, parameters);
}

}  // namespace engine
