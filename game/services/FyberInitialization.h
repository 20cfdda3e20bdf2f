#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/platform/services/Ads.h"
#include "engine/platform/services/KeptAdAvailability.h"
#include "game/core/MonoSingleton.h"
#include "game/services/AdRequestLocation.h"

namespace game {

class ChapterButton;
class CodeAlertSetup;
class DroneAdvertHandler;
class Encounter;

// The rewarded advert placement: whether an advert is ready, showing one for a request location, and
// the outcome handed to the object that asked: a chapter entry or a code alert's briefing (double
// credits), the lost encounter (continue), the menu's drone. The sound the player has on is silenced
// while it plays. An asker destroyed meanwhile (a rebuilt list) is found gone and told nothing.
class FyberInitialization : public MonoSingleton<FyberInitialization> {
public:
    AdRequestLocation currentRequestLocation = AdRequestLocation::NotSet;
    engine::Ref<ChapterButton> currentChapter;
    engine::Ref<CodeAlertSetup> currentCodeAlert;
    engine::Ref<Encounter> currentEncounter;
    engine::Ref<DroneAdvertHandler> adDroneController;
    std::string placementId;  // from the settings

    // The listener the service tells of the placement's adverts.
    class FyberRewardedListener {
    public:
        static engine::AdListener For(engine::Ref<FyberInitialization> fyber);
    };

    // Starts the service and requests the first advert.
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    bool isAdAvailable() const;
    // The caller passes the one object of its location and null for the others. No advert ready: logged,
    // a new one requested, and nothing else happens.
    void SetupAndPlayAd(AdRequestLocation newLocation, ChapterButton* cbutton, CodeAlertSetup* codeAlert,
                        Encounter* encounter, DroneAdvertHandler* droneController);

    void OnShowFailed();
    void OnCompleted(bool userRewarded);

private:
    // Asked every frame by the offers on screen.
    mutable engine::KeptAdAvailability available_{engine::AdKind::Rewarded};
};

}  // namespace game
