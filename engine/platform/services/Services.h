#pragma once
// The online services of one engine. Each service is an interface; on first use this makes its local
// implementation from the settings and the data folder. The services live and die with their engine,
// answers still on their way included, so a test that makes a fresh engine gets fresh services.
// A test may install its own implementation (a scripted LocalAds, a failing LocalCloudStorage...).
#include <concepts>
#include <memory>
#include <tuple>

#include "engine/loop/Engine.h"
#include "engine/platform/services/Ads.h"
#include "engine/platform/services/Analytics.h"
#include "engine/platform/services/Attribution.h"
#include "engine/platform/services/CloudStorage.h"
#include "engine/platform/services/GamesServices.h"
#include "engine/platform/services/Notifications.h"
#include "engine/platform/services/Social.h"

namespace engine {

class Services : public EngineSystem {
public:
    explicit Services(Engine& engine) : engine_(engine) {}

    // The current engine's services.
    static Services& Current() { return Engine::Current().GetSystem<Services>(); }

    // S is one of the interfaces: CloudStorage, Ads, Analytics, Attribution, Social, Notifications,
    // GamesServices.
    template <class S>
    S& Get() {
        auto& slot = std::get<std::unique_ptr<S>>(slots_);
        if (!slot) slot = MakeLocal(static_cast<S*>(nullptr));
        return *slot;
    }

    // Replaces the service of S's interface, dropping the old one and whatever it still owed; not from
    // inside one of the old service's callbacks.
    template <class S>
    S& Install(std::unique_ptr<S> service) {
        S& installed = *service;
        SlotFor<S>() = std::move(service);
        return installed;
    }

private:
    template <class S>
    auto& SlotFor() {
        if constexpr (std::derived_from<S, CloudStorage>)
            return std::get<std::unique_ptr<CloudStorage>>(slots_);
        else if constexpr (std::derived_from<S, Ads>)
            return std::get<std::unique_ptr<Ads>>(slots_);
        else if constexpr (std::derived_from<S, Analytics>)
            return std::get<std::unique_ptr<Analytics>>(slots_);
        else if constexpr (std::derived_from<S, Attribution>)
            return std::get<std::unique_ptr<Attribution>>(slots_);
        else if constexpr (std::derived_from<S, Social>)
            return std::get<std::unique_ptr<Social>>(slots_);
        else if constexpr (std::derived_from<S, Notifications>)
            return std::get<std::unique_ptr<Notifications>>(slots_);
        else
            return std::get<std::unique_ptr<GamesServices>>(slots_);
    }

    std::unique_ptr<CloudStorage> MakeLocal(CloudStorage*);
    std::unique_ptr<Ads> MakeLocal(Ads*);
    std::unique_ptr<Analytics> MakeLocal(Analytics*);
    std::unique_ptr<Attribution> MakeLocal(Attribution*);
    std::unique_ptr<Social> MakeLocal(Social*);
    std::unique_ptr<Notifications> MakeLocal(Notifications*);
    std::unique_ptr<GamesServices> MakeLocal(GamesServices*);

    Engine& engine_;
    std::tuple<std::unique_ptr<CloudStorage>, std::unique_ptr<Ads>, std::unique_ptr<Analytics>,
               std::unique_ptr<Attribution>, std::unique_ptr<Social>, std::unique_ptr<Notifications>,
               std::unique_ptr<GamesServices>>
        slots_;
};

}  // namespace engine
