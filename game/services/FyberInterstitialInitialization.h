#pragma once
#include <string>

#include "engine/platform/services/Ads.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The interstitial advert placement: shown, when one is ready, without the player asking for it, with
// the sound silenced while it plays. PostRewardScreenInterstitial decides when.
class FyberInterstitialInitialization : public MonoSingleton<FyberInterstitialInitialization> {
public:
    std::string placementId;  // from the settings

    class MyInterstitialListener {
    public:
        static engine::AdListener Make();
    };

    // Starts the service (once for both placements) and requests the first interstitial.
    void Awake() override;
    void OnDestroy() override;

    bool isAdAvailable() const;
    // Not ready: a new one is requested and nothing else happens.
    void ShowInterstitial();
};

}  // namespace game
