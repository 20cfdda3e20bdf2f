/*
 * Carries a rewarded advert from request to outcome. Awake starts the ad service, sets the
 * listener and requests an advert. SetupAndPlayAd then silences the sound, records the location
 * and its asker, and shows the advert. The listener's callbacks restore the sound and call
 * OnShowFailed or OnCompleted, which switch on the recorded location to decide whom to tell.
 * Location and asker must therefore be recorded before the advert is shown.
 */
#include "game/services/FyberInitialization.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "game/core/DebugManager.h"
#include "game/encounter/CodeAlertSetup.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterManager.h"
#include "game/menus/ChapterButton.h"
#include "game/results/ResultHandler.h"
#include "game/services/AdvertSound.h"
#include "game/services/DroneAdvertHandler.h"
#include "game/services/ServiceEvents.h"

namespace game {

// The callbacks that report back capture the Ref by value and resolve it only when they run. After
// the component is destroyed TryGet gives null, so they still log and restore the sound but call
// nothing on it.
engine::AdListener FyberInitialization::FyberRewardedListener::For(engine::Ref<FyberInitialization> fyber) {
    engine::AdListener listener;
    listener.onShown = [](const std::string& id) { engine::Log::Error("Place ment ID Show: " + id); };
    // Restore is called here and in onCompleted too, so if the service reports both for one advert
    // it runs twice.
    listener.onHidden = [](const std::string& id) {
        AdvertSound::Restore();
        engine::Log::Error("Place ment ID Hide: " + id);
    };
    // The service outlives this component; each answer checks that it is still there.
    listener.onShowFailed = [fyber](const std::string& id, const std::string&) {
        engine::Log::Info("Placement ID failed: " + id);
        if (FyberInitialization* f = fyber.TryGet()) f->OnShowFailed();
        AdvertSound::Restore();
    };
    listener.onCompleted = [fyber](const std::string& id, bool rewarded) {
        engine::Log::Info("Placement ID complete: " + id + "and is user rewarded: " + (rewarded ? "True" : "False"));
        // The sound comes back before the outcome is handled, so whatever the asker does next runs
        // with the player's own sound setting.
        AdvertSound::Restore();
        if (FyberInitialization* f = fyber.TryGet()) f->OnCompleted(rewarded);
    };
    return listener;
}

void FyberInitialization::Awake() {
    engine::Ads& ads = engine::Ads::Current();
    ads.SetConsent(engine::Settings::GetBool("adsConsent"));
    ads.Start(engine::Settings::GetString("adsAppId"), engine::Settings::GetBool("adsConsent"));
    placementId = engine::Settings::GetString("adsRewardedPlacementId");
    // The listener is in place before the first request, so no report on this placement arrives
    // without one.
    ads.SetListener(engine::AdKind::Rewarded, FyberRewardedListener::For(engine::Ref<FyberInitialization>(this)));
    ads.Request(engine::AdKind::Rewarded, placementId);
}

void FyberInitialization::OnDestroy() {
    // An empty listener replaces the callbacks, so the service no longer calls into this
    // component's code.
    engine::Ads::Current().SetListener(engine::AdKind::Rewarded, {});
    MonoSingleton<FyberInitialization>::OnDestroy();
}

void FyberInitialization::OnApplicationQuit() {
    // Quitting while an advert plays saves the sound as the player had it, not as the advert left it.
    if (AdvertSound::IsSilenced()) AdvertSound::Restore();
    MonoSingleton<FyberInitialization>::OnApplicationQuit();
}

// available_ is mutable so that this const query can go through it instead of asking the service
// directly.
bool FyberInitialization::isAdAvailable() const {
    return available_.IsAvailable(placementId);
}

// The availability check comes first, so a refused call leaves the sound, the recorded location
// and the askers as they were. Past that check every location ends at the Show call below,
// including those that record no asker.
void FyberInitialization::SetupAndPlayAd(AdRequestLocation newLocation, ChapterButton* cbutton,
                                         CodeAlertSetup* codeAlert, Encounter* encounter,
                                         DroneAdvertHandler* droneController) {
    engine::Ads& ads = engine::Ads::Current();
    if (!isAdAvailable()) {
        engine::Log::Error("No Reward ad");
        // Asks for another advert so that a later attempt may find one ready.
        ads.Request(engine::AdKind::Rewarded, placementId);
        return;
    }
    // Silenced before Show so that the advert never starts over the game's sound. The hidden,
    // failed and completed callbacks each undo it.
    AdvertSound::Silence();
    // The callbacks bring only the placement's id and a result, so this value is what tells
    // OnShowFailed and OnCompleted which offer they belong to.
    currentRequestLocation = newLocation;
    switch (newLocation) {
        case AdRequestLocation::NotSet:
            if (DebugManager::GetDebugState())
                engine::Log::Error(
                    "Incentivized reward called for... but from where we don't know. Set location correctly");
            break;
        case AdRequestLocation::DoubleRewards:
            // The chapter button is tested first: if both objects were passed, the code alert
            // would be ignored.
            if (cbutton) {
                currentChapter = cbutton;
                // OnCompleted rewards both the chapter and the code alert if their Refs are set.
                // Without this clearing, an asker left from an earlier offer would be rewarded
                // along with the new one.
                currentCodeAlert = nullptr;
                currentEncounter = nullptr;
                // A button without a chapter only skips the analytics event; the advert still
                // plays.
                if (const auto& chapter = cbutton->chapterEncounter)
                    ServiceEvents::ChapterDoubleRewardsAdvert(chapter->scenario.scenarioName, chapter->id);
            } else if (codeAlert) {
                currentCodeAlert = codeAlert;
                currentChapter = nullptr;
                currentEncounter = nullptr;
                ServiceEvents::CodeAlertDoubleRewardsAdvert(codeAlert->currentDetails.offence);
                engine::Log::Error("Double rewards from code alert button, button not null");
            }
            break;
        case AdRequestLocation::Continue:
            if (encounter) {
                currentEncounter = encounter;
                currentChapter = nullptr;
                currentCodeAlert = nullptr;
                // A code alert is reported by its offence and a scenario by its encounter id. A
                // scenario fight with nothing selected reports nothing.
                if (!encounter->isPlayingScenario)
                    ServiceEvents::CodeAlertContinueAdvert(encounter->currentCodeDetails.offence);
                else if (encounter->scenarioSelected)
                    ServiceEvents::VarnelContinueAdvert(encounter->scenarioSelected->id);
            }
            break;
        case AdRequestLocation::Drone:
            if (droneController) {
                // The other Refs need no clearing here, because OnCompleted reads only this one
                // for the Drone location.
                adDroneController = droneController;
                ServiceEvents::DroneAdvert();
            }
            break;
        case AdRequestLocation::SpeedHealing:
            break;
    }
    ads.Show(engine::AdKind::Rewarded, placementId);
}

// Runs when the service could not show the advert, so each case settles the offer without a
// reward.
void FyberInitialization::OnShowFailed() {
    switch (currentRequestLocation) {
        case AdRequestLocation::Continue: {
            // Not shown: the fight is given up as on the lose screen.
            const EncounterManager* manager = EncounterManager::Instance();
            // The encounter is taken from the manager, not from currentEncounter. With no manager
            // or no live encounter the pointer is null and nothing happens.
            if (Encounter* encounter = manager ? manager->encounter.TryGet() : nullptr)
                encounter->OnBackButtonPressed();
            break;
        }
        case AdRequestLocation::DoubleRewards:
            // No advert was seen, so the result screen's flag goes back to false.
            if (ResultHandler* results = ResultHandler::Instance()) results->hasWatchedAdvert = false;
            break;
        case AdRequestLocation::Drone:
            if (DroneAdvertHandler* drone = adDroneController.TryGet()) drone->AdFailedToShow();
            break;
        case AdRequestLocation::NotSet:
            if (DebugManager::GetDebugState()) engine::Log::Error("Incentivized reward Failed");
            break;
        case AdRequestLocation::SpeedHealing:
            break;
    }
}

// Reached for finished and for skipped adverts alike; userRewarded tells them apart, and each case
// that gives something checks it.
void FyberInitialization::OnCompleted(bool userRewarded) {
    switch (currentRequestLocation) {
        case AdRequestLocation::NotSet:
            if (DebugManager::GetDebugState())
                engine::Log::Error(
                    "Incentivized reward done, but from where we don't know. Set location correctly");
            break;
        case AdRequestLocation::DoubleRewards:
            if (!userRewarded) {
                engine::Log::Info("Double rewards video skipped, no reward");
                break;
            }
            engine::Log::Info("Double rewards watched");
            // SetupAndPlayAd sets one of these two Refs and clears the other, so a single asker is
            // rewarded.
            if (ChapterButton* chapter = currentChapter.TryGet()) chapter->AdWatchedSuccessfully();
            if (CodeAlertSetup* codeAlert = currentCodeAlert.TryGet()) codeAlert->AdWatchedSuccessfully();
            break;
        case AdRequestLocation::Continue:
            // A skipped advert ends the fight through the same call as one that failed to show;
            // only a rewarded one continues it.
            if (Encounter* encounter = currentEncounter.TryGet()) {
                if (userRewarded)
                    encounter->Continue();
                else
                    encounter->OnBackButtonPressed();
            }
            break;
        case AdRequestLocation::Drone:
            // An advert closed before its end earns nothing, from the drone as from every other offer.
            if (DroneAdvertHandler* drone = adDroneController.TryGet(); drone && userRewarded)
                drone->AdWatchedSuccessfully();
            break;
        case AdRequestLocation::SpeedHealing:
            break;
    }
}

}  // namespace game
