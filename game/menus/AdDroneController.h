#pragma once
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/Text.h"
#include "game/services/DroneAdvertHandler.h"

namespace game {

// What the drone's next advert pays.
enum class DroneSetting : int32_t { Credits = 0, Eagles = 1 };

// The main menu's advert drone: once a day the first rewarded advert pays Eagles, then each pays credits,
// up to a number of credit adverts after which the drone rests for a while. Its day and rest live in the
// player record.
class AdDroneController : public DroneAdvertHandler {
public:
    engine::Ref<engine::Animator> droneAnim;        // bools "Eagles", "Credits"; state "ad_drone_wait"
    engine::Ref<engine::Animator> droneRewardAnim;  // triggers "EaglesReward", "CreditsReward"
    DroneSetting droneSetting = DroneSetting::Eagles;
    int32_t eaglesRewardAmount = 5;
    int32_t creditsRewardAmount = 80;
    engine::Ref<engine::Text> droneText;
    engine::Ref<engine::GameObject> adDroneButtonNoAd;  // shown while no advert is ready
    int32_t maxNumberOfCreditAds = 3;
    int32_t adWaitTimeInSecondsUntilReset = 1200;
    engine::Ref<engine::GameObject> adDroneButtonNoAdTimer;
    bool adAvailable = false;
    float packTimer = 0;
    bool timerReady = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("droneAnim", droneAnim);
        v("droneRewardAnim", droneRewardAnim);
        v("droneSetting", droneSetting);
        v("eaglesRewardAmount", eaglesRewardAmount);
        v("creditsRewardAmount", creditsRewardAmount);
        v("droneText", droneText);
        v("adDroneButtonNoAd", adDroneButtonNoAd);
        v("maxNumberOfCreditAds", maxNumberOfCreditAds);
        v("adWaitTimeInSecondsUntilReset", adWaitTimeInSecondsUntilReset);
        v("adDroneButtonNoAdTimer", adDroneButtonNoAdTimer);
    }

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void InitDrone();
    // Arms the drone for the next advert.
    void TriggerDrone();
    // The rest's time left.
    void GetDealTimer();
    // The drone's button.
    void WatchDroneAdvert();
    // The advert service: the drone's advert was watched to its end.
    void AdWatchedSuccessfully() override;

private:
    engine::Routine DelayTriggerDroneRoutine();
    void ShowOffer();
};

}  // namespace game

ENGINE_ENUM_NAMES(game::DroneSetting, {game::DroneSetting::Credits, "Credits"},
                  {game::DroneSetting::Eagles, "Eagles"});
