/*
 * Runs interstitial adverts, which carry no reward and so report no outcome to the game. Awake
 * starts the ad service if needed, sets the listener and requests the first advert.
 * ShowInterstitial silences the sound before showing, and the listener restores it when the advert
 * is hidden or fails to show.
 */
#include "game/services/FyberInterstitialInitialization.h"

#include "engine/platform/Settings.h"
#include "game/services/AdvertSound.h"
#include "game/services/ServiceEvents.h"

namespace game {

engine::AdListener FyberInterstitialInitialization::MyInterstitialListener::Make() {
    engine::AdListener listener;
    listener.onHidden = [](const std::string&) { AdvertSound::Restore(); };
    // A failed advert needs its own Restore, since the sound was already silenced before Show was
    // called.
    listener.onShowFailed = [](const std::string&, const std::string&) { AdvertSound::Restore(); };
    return listener;
}

void FyberInterstitialInitialization::Awake() {
    engine::Ads& ads = engine::Ads::Current();
    // One start serves both placements.
    if (!ads.IsStarted()) ads.Start(engine::Settings::GetString("adsAppId"), engine::Settings::GetBool("adsConsent"));
    placementId = engine::Settings::GetString("adsInterstitialPlacementId");
    ads.SetListener(engine::AdKind::Interstitial, MyInterstitialListener::Make());
    ads.Request(engine::AdKind::Interstitial, placementId);
}

void FyberInterstitialInitialization::OnDestroy() {
    engine::Ads::Current().SetListener(engine::AdKind::Interstitial, {});
    MonoSingleton<FyberInterstitialInitialization>::OnDestroy();
}

bool FyberInterstitialInitialization::isAdAvailable() const {
    return engine::Ads::Current().IsAvailable(engine::AdKind::Interstitial, placementId);
}

void FyberInterstitialInitialization::ShowInterstitial() {
    engine::Ads& ads = engine::Ads::Current();
    if (!isAdAvailable()) {
        ads.Request(engine::AdKind::Interstitial, placementId);
        return;
    }
    AdvertSound::Silence();
    // Reported twice on purpose: this is the analytics custom event, and Send below covers the
    // social and attribution services.
    ServiceEvents::InterstitialAdvert();
    ServiceEvents::Send(ServiceEvents::Pair::InterstitialAdvert);
    ads.Show(engine::AdKind::Interstitial, placementId);
}

}  // namespace game
