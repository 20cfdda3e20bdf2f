/*
 * Looks up the developer key and starts attribution with it and the app id from the settings, or
 * logs that it is off.
 */
#include "game/services/AppsFlyerInitialization.h"

#include <cstdlib>

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/services/Attribution.h"

namespace game {

std::string AppsFlyerInitialization::DevKey() {
    // A variable that is set but empty counts as unset, and the settings are asked instead.
    if (const char* fromEnvironment = std::getenv(kDevKeyVariable); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return engine::Settings::GetString("attributionDevKey");
}

void AppsFlyerInitialization::Start() {
    const std::string devKey = DevKey();
    if (devKey.empty()) {
        engine::Log::Info(std::string("Attribution is off: no developer key (") + kDevKeyVariable +
                          " or \"attributionDevKey\" in the settings file)");
        return;
    }
    engine::Attribution::Current().Start(devKey, engine::Settings::GetString("attributionAppId"));
}

}  // namespace game
