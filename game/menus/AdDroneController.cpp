/*
 * Runs the menu drone's cycle of offer, advert, reward and rest. InitDrone picks Eagles or credits
 * from the player record, TriggerDrone shows that offer, and AdWatchedSuccessfully pays it and
 * arms the next one. When the credit adverts are used up, the rest's start is stored in the record
 * and packTimer is worked out from it; Update then counts down while timerReady is set and brings
 * the offer back at the end.
 */
#include "game/menus/AdDroneController.h"

#include "engine/loop/Time.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "game/core/GameTimeManager.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/menus/ClockSetBack.h"
#include "game/menus/Countdown.h"
#include "game/menus/MenuSound.h"
#include "game/services/FyberInitialization.h"
#include "game/services/ServiceEvents.h"

namespace game {

namespace {
// Kept with the drone's day, so that a clock set back does not pay the day's Eagles again.
constexpr const char* kDroneDayStartedAt = "DroneDayStartedAt";

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void AdDroneController::Start() {
    // OnEnable's own call does nothing if the save has not loaded by then; this one tries again a
    // second later.
    Invoke("InitDrone", 1);
}

void AdDroneController::OnEnable() {
    InitDrone();
}

void AdDroneController::InitDrone() {
    const SaveAndLoadManager* saver = SaveAndLoadManager::Instance();
    Player* player = Player::Instance();
    if (!saver || !saver->hasLoaded || !player) return;
    // Done before the claim is read below, so that a new day offers Eagles again; it also drops a
    // rest left over from the day before.
    if (ClockSetBack::DayHasChanged(player->hasSetDroneAdvertDate, kDroneDayStartedAt, "the drone's day")) {
        player->hasClaimedDailyDroneEagle = false;
        player->numberOfCreditAds = 0;
        player->SetDroneTimerStartTime(0);
        SetActive(adDroneButtonNoAdTimer, false);
    }
    if (player->hasClaimedDailyDroneEagle) {
        droneSetting = DroneSetting::Credits;
        // Picks up a rest that was already running when the menu was left.
        GetDealTimer();
    } else {
        player->SetDroneAdvertStartDate();
        ClockSetBack::MarkDay(kDroneDayStartedAt);
        droneSetting = DroneSetting::Eagles;
    }
    TriggerDrone();
}

void AdDroneController::ShowOffer() {
    const int amount = droneSetting == DroneSetting::Eagles ? eaglesRewardAmount : creditsRewardAmount;
    if (droneText) droneText->SetText(engine::Format("For {0} ", amount));
}

void AdDroneController::TriggerDrone() {
    Player* player = Player::Instance();
    // The count rises by one per credit advert, so equality is enough. With a maximum of 3, the
    // third advert starts the rest and sets the count back to 0.
    if (player && player->numberOfCreditAds == maxNumberOfCreditAds) {
        player->SetDroneTimerStartTime(GameTimeManager::GetEpochTime());
        player->numberOfCreditAds = 0;
        GetDealTimer();
    }
    if (droneSetting != DroneSetting::Eagles && droneSetting != DroneSetting::Credits) return;
    // Also runs when a rest has just begun; the next Update writes the countdown over the offer.
    ShowOffer();
    if (droneAnim) droneAnim->SetBool(droneSetting == DroneSetting::Eagles ? "Eagles" : "Credits", true);
    SetActive(adDroneButtonNoAdTimer, false);
}

void AdDroneController::GetDealTimer() {
    Player* player = Player::Instance();
    if (!player) return;
    timerReady = true;
    // A start of 0 means that no rest is running and is left alone. The time left then comes out
    // far below zero, and the next Update goes straight to the offer.
    if (player->GetDroneTimerStartTime() != 0)
        player->SetDroneTimerStartTime(
            ClockSetBack::NotAfterNow(player->GetDroneTimerStartTime(), "the drone's rest"));
    // Summed in double because a float cannot hold present epoch seconds exactly; only the small
    // result is narrowed. A rest of 1200 begun 300 seconds ago leaves 900.
    packTimer = static_cast<float>(static_cast<double>(adWaitTimeInSecondsUntilReset) +
                                   player->GetDroneTimerStartTime() - GameTimeManager::GetEpochTime());
}

void AdDroneController::Update() {
    if (!timerReady) return;
    if (packTimer > 0) {
        packTimer -= engine::Time::deltaTime();
        const Countdown left = Countdown::Of(packTimer);
        if (droneText) droneText->SetText(engine::Format("{0}:{1:D2}", left.minutes, left.seconds));
        SetActive(adDroneButtonNoAdTimer, true);
        return;
    }
    // The stored start is cleared with the count, or a later GetDealTimer would still work from
    // the finished rest.
    if (Player* player = Player::Instance()) {
        player->numberOfCreditAds = 0;
        player->SetDroneTimerStartTime(0);
    }
    SetActive(adDroneButtonNoAdTimer, false);
    ShowOffer();
    timerReady = false;
}

void AdDroneController::LateUpdate() {
    const FyberInitialization* adverts = FyberInitialization::Instance();
    // Asked anew each frame, as an advert can become ready or run out at any time; no service
    // counts as no advert.
    adAvailable = adverts && adverts->isAdAvailable();
    SetActive(adDroneButtonNoAd, !adAvailable);
}

void AdDroneController::OnApplicationPause(bool paused) {
    // Frame time does not cover the time spent away, so the rest is worked out again from its
    // stored start.
    if (!paused) GetDealTimer();
}

void AdDroneController::OnApplicationFocus(bool focused) {
    if (focused) GetDealTimer();
}

void AdDroneController::WatchDroneAdvert() {
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
    if (FyberInitialization* adverts = FyberInitialization::Instance())
        adverts->SetupAndPlayAd(AdRequestLocation::Drone, nullptr, nullptr, nullptr, this);
    else
        engine::Log::Error("AdDroneController: no advert service is loaded; no advert plays");
}

void AdDroneController::AdWatchedSuccessfully() {
    Player* player = Player::Instance();
    if (!player) return;
    PlayMenuSound(&AudioManager::PlayMainMenuPurchaseConfirmed);
    player->SetInterstitialStartTime(GameTimeManager::GetEpochTime());
    if (droneSetting == DroneSetting::Eagles) {
        if (droneRewardAnim) droneRewardAnim->SetTrigger("EaglesReward");
        player->hasClaimedDailyDroneEagle = true;
        player->judgeJewels += eaglesRewardAmount;
        if (droneAnim) droneAnim->SetBool("Eagles", false);
        // Switched before the routine starts, so that its TriggerDrone arms the credits offer and
        // not the Eagles just paid.
        droneSetting = DroneSetting::Credits;
        SetActive(adDroneButtonNoAdTimer, true);
        StartCoroutine(DelayTriggerDroneRoutine());
        ServiceEvents::Send(ServiceEvents::Pair::EagleDroneAdvert);
    } else if (droneSetting == DroneSetting::Credits) {
        if (droneRewardAnim) droneRewardAnim->SetTrigger("CreditsReward");
        player->credits += creditsRewardAmount;
        // Raised before TriggerDrone, which compares it with the maximum to decide whether the
        // rest begins.
        player->numberOfCreditAds += 1;
        SetActive(adDroneButtonNoAdTimer, true);
        TriggerDrone();
        ServiceEvents::Send(ServiceEvents::Pair::CreditDroneAdvert);
    }
}

engine::Routine AdDroneController::DelayTriggerDroneRoutine() {
    // Without the drone's animation nothing would ever reach its resting state: it is armed at once.
    while (droneAnim && droneAnim->Controller() && droneAnim->GetCurrentStateName() != "ad_drone_wait")
        co_await engine::NextFrame{};
    TriggerDrone();
}

}  // namespace game
