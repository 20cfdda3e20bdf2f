#include "game/services/FyberInitialization.h"

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/platform/services/Ads.h"
#include "engine/platform/services/Analytics.h"
#include "game/core/Player.h"
#include "game/encounter/CodeAlertSetup.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterManager.h"
#include "game/menus/AdDroneController.h"
#include "game/presentation/AudioManager.h"

namespace game {

namespace {

int PlayerLevel() {
    const Player* player = Player::Instance();
    return player ? player->level : 1;
}

}  // namespace

void FyberInitialization::Awake() {
    engine::Ads& ads = engine::Ads::Current();
    ads.SetConsent(engine::Settings::GetBool("adsConsent"));
    ads.Start(engine::Settings::GetString("adsAppId"), engine::Settings::GetBool("adsConsent"));
    placementId = engine::Settings::GetString("adsRewardedPlacementId");
    // The service outlives this component; each answer checks that it is still there.
    engine::Ref<FyberInitialization> self(this);
    engine::AdListener listener;
    listener.onShown = [](const std::string& id) { engine::Log::Error("Place ment ID Show: " + id); };
    listener.onHidden = [](const std::string& id) {
        RestoreSound();
        engine::Log::Error("Place ment ID Hide: " + id);
    };
    listener.onShowFailed = [self](const std::string& id, const std::string&) {
        engine::Log::Error("Placement ID failed: " + id);
        if (FyberInitialization* fyber = self.TryGet()) fyber->OnShowFailed();
        RestoreSound();
    };
    listener.onCompleted = [self](const std::string& id, bool rewarded) {
        engine::Log::Error("Placement ID complete: " + id +
                           "and is user rewarded: " + (rewarded ? "True" : "False"));
        RestoreSound();
        if (FyberInitialization* fyber = self.TryGet()) fyber->OnCompleted(rewarded);
    };
    ads.SetListener(engine::AdKind::Rewarded, std::move(listener));
    ads.Request(engine::AdKind::Rewarded, placementId);
}

void FyberInitialization::OnDestroy() {
    engine::Ads::Current().SetListener(engine::AdKind::Rewarded, {});
    MonoSingleton<FyberInitialization>::OnDestroy();
}

bool FyberInitialization::isAdAvailable() const {
    return engine::Ads::Current().IsAvailable(engine::AdKind::Rewarded, placementId);
}

bool FyberInitialization::PlayIfAvailable(AdRequestLocation newLocation) {
    engine::Ads& ads = engine::Ads::Current();
    if (!isAdAvailable()) {
        engine::Log::Error("No Reward ad");
        ads.Request(engine::AdKind::Rewarded, placementId);
        return false;
    }
    SilenceSound();
    currentRequestLocation = newLocation;
    return true;
}

void FyberInitialization::SetupAndPlayAd(AdRequestLocation newLocation, CodeAlertSetup* codeAlert) {
    if (!PlayIfAvailable(newLocation)) return;
    currentCodeAlert = engine::Ref<CodeAlertSetup>(codeAlert);
    engine::Ads::Current().Show(engine::AdKind::Rewarded, placementId);
}

void FyberInitialization::SetupAndPlayAd(AdRequestLocation newLocation, AdDroneController* droneController) {
    if (!PlayIfAvailable(newLocation)) return;
    if (newLocation == AdRequestLocation::Drone && droneController) {
        adDroneController = engine::Ref<AdDroneController>(droneController);
        engine::Analytics::Current().CustomEvent("Drone Advert Occured",
                                                 {{"AdLocation", "Drone Button"}, {"PlayerLevel", PlayerLevel()}});
    }
    engine::Ads::Current().Show(engine::AdKind::Rewarded, placementId);
}

void FyberInitialization::SetupAndPlayAd(AdRequestLocation newLocation, Encounter* encounter) {
    if (!PlayIfAvailable(newLocation)) return;
    if (newLocation == AdRequestLocation::Continue && encounter) {
        currentEncounter = engine::Ref<Encounter>(encounter);
        if (encounter->isPlayingScenario) {
            if (encounter->scenarioSelected)
                engine::Analytics::Current().CustomEvent("Continue Advert Occured",
                                                         {{"AdLocation", "Varnel"},
                                                          {"EncounterID", encounter->scenarioSelected->id},
                                                          {"PlayerLevel", PlayerLevel()}});
        } else {
            engine::Analytics::Current().CustomEvent(
                "Continue Advert Occured", {{"AdLocation", "Code Alert"},
                                            {"CodeAlertOffence", encounter->currentCodeDetails.offence},
                                            {"PlayerLevel", PlayerLevel()}});
        }
    }
    engine::Ads::Current().Show(engine::AdKind::Rewarded, placementId);
}

void FyberInitialization::OnShowFailed() {
    if (currentRequestLocation != AdRequestLocation::Continue) return;
    const EncounterManager* manager = EncounterManager::Instance();
    if (Encounter* encounter = manager ? manager->encounter.TryGet() : nullptr)
        encounter->OnBackButtonPressed();
}

void FyberInitialization::OnCompleted(bool rewarded) {
    if (currentRequestLocation == AdRequestLocation::Drone) {
        // An advert closed before its end earns nothing, from the drone as from every other offer.
        if (AdDroneController* drone = adDroneController.TryGet(); drone && rewarded) drone->AdWatchedSuccessfully();
        return;
    }
    if (currentRequestLocation == AdRequestLocation::DoubleRewards) {
        if (CodeAlertSetup* codeAlert = currentCodeAlert.TryGet(); codeAlert && rewarded)
            codeAlert->AdWatchedSuccessfully();
        return;
    }
    if (currentRequestLocation != AdRequestLocation::Continue) return;
    Encounter* encounter = currentEncounter.TryGet();
    if (!encounter) return;
    if (rewarded)
        encounter->Continue();
    else
        encounter->OnBackButtonPressed();
}

void FyberInitialization::SilenceSound() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (engine::Preferences::GetInt("MusicAudio") == 1) audio->MusicAudioOff(false);
    if (engine::Preferences::GetInt("SFXAudio") == 1) audio->SFXAudioOff(false);
}

void FyberInitialization::RestoreSound() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (engine::Preferences::GetInt("MusicAudio") == 1) audio->MusicAudioOn(false);
    if (engine::Preferences::GetInt("SFXAudio") == 1) audio->SFXAudioOn(false);
}

}  // namespace game
