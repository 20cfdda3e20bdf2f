/*
 * Looks up the current engine's storage service, and makes a new one of the kind the settings ask
 * for. Whichever transport is made reads its own configuration from the settings at that moment.
 */
#include "engine/platform/services/CloudStorage.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/services/HttpCloudStorage.h"
#include "engine/platform/services/LocalCloudStorage.h"
#include "engine/platform/services/Services.h"

namespace engine {

CloudStorage& CloudStorage::Current() {
    return Services::Current().Get<CloudStorage>();
}

std::unique_ptr<CloudStorage> CloudStorage::FromSettings(Engine& engine) {
    const std::string transport = Settings::GetString("cloudTransport");
    if (transport == "http")
        return std::make_unique<HttpCloudStorage>(engine, HttpCloudStorage::Config::FromSettings());
    // Any other name, a misspelt one included, costs a warning but still gives a working choice.
    if (transport != "local")
        Log::Warning("CloudStorage: the transport \"" + transport +
                     "\" is unknown; the local folder is used");
    return std::make_unique<LocalCloudStorage>(engine, LocalCloudStorage::Config::FromSettings());
}

}  // namespace engine
