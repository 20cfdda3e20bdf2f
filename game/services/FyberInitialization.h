#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"
#include "game/services/AdRequestLocation.h"

namespace game {

class AdDroneController;
class CodeAlertSetup;
class Encounter;

// The rewarded advert placement: whether an advert is ready, showing one for a request location, and
// the outcome handed to the object that asked. The sound the player has on is silenced while it plays.
// The continue after a defeat, the code alerts' double rewards and the menu's advert drone ask for one.
class FyberInitialization : public MonoSingleton<FyberInitialization> {
public:
    AdRequestLocation currentRequestLocation = AdRequestLocation::NotSet;
    engine::Ref<Encounter> currentEncounter;
    engine::Ref<CodeAlertSetup> currentCodeAlert;  // the briefing that asked for double rewards
    engine::Ref<AdDroneController> adDroneController;  // the drone of the last drone request
    std::string placementId;

    // Starts the service and requests the first advert.
    void Awake() override;
    void OnDestroy() override;

    bool isAdAvailable() const;
    // No advert ready: logged, a new one requested, and nothing else happens.
    void SetupAndPlayAd(AdRequestLocation newLocation, Encounter* encounter);
    void SetupAndPlayAd(AdRequestLocation newLocation, CodeAlertSetup* codeAlert);
    void SetupAndPlayAd(AdRequestLocation newLocation, AdDroneController* droneController);

private:
    // Shows the advert once the caller is recorded; false when none was ready.
    bool PlayIfAvailable(AdRequestLocation newLocation);
    void OnShowFailed();
    void OnCompleted(bool rewarded);
    static void SilenceSound();
    static void RestoreSound();
};

}  // namespace game
