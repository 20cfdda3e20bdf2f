/*
 * Chooses the local implementation behind each service interface. Services::Get calls one of these
 * overloads when the slot is still empty; the pointer it passes is null and only selects the
 * overload by its type, so it must not be read. Configurations are therefore put together at the
 * first Get of a service, not when Services is made.
 */
#include "engine/platform/services/Services.h"

#include "engine/platform/Application.h"
#include "engine/platform/services/LocalAds.h"
#include "engine/platform/services/LocalAnalytics.h"
#include "engine/platform/services/LocalAttribution.h"
#include "engine/platform/services/LocalGamesServices.h"
#include "engine/platform/services/LocalNotifications.h"
#include "engine/platform/services/LocalSocial.h"

namespace engine {

std::unique_ptr<CloudStorage> Services::MakeLocal(CloudStorage*) {
    // Here the interface picks its own implementation; the other overloads name a Local class.
    return CloudStorage::FromSettings(engine_);
}

std::unique_ptr<Ads> Services::MakeLocal(Ads*) {
    return std::make_unique<LocalAds>(engine_, LocalAds::Config::FromSettings());
}

std::unique_ptr<Analytics> Services::MakeLocal(Analytics*) {
    return std::make_unique<LocalAnalytics>(LocalAnalytics::Config::FromSettings());
}

std::unique_ptr<Attribution> Services::MakeLocal(Attribution*) {
    return std::make_unique<LocalAttribution>(Application::persistentDataPath());
}

std::unique_ptr<Social> Services::MakeLocal(Social*) {
    return std::make_unique<LocalSocial>(engine_, LocalSocial::Config::FromSettings());
}

std::unique_ptr<Notifications> Services::MakeLocal(Notifications*) {
    return std::make_unique<LocalNotifications>(engine_, Application::persistentDataPath());
}

std::unique_ptr<GamesServices> Services::MakeLocal(GamesServices*) {
    return std::make_unique<LocalGamesServices>(engine_, LocalGamesServices::Config::FromSettings());
}

}  // namespace engine
