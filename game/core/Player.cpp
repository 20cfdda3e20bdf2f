/*
 * Keeps the hero's progress in memory and passes it to and from the save. LoadPlayerData copies
 * the save's fields, applies the change of day on the way and ends in FinishLoading, which raises
 * hasLoadedPlayerData. That flag guards the saves made on pause and on quitting, so values that
 * were never loaded are not written out. Level values come from LevelRow, which answers even when
 * the table is empty or too short.
 */
#include "game/core/Player.h"

#include <string>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/DebugManager.h"
#include "game/core/GameTimeManager.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/core/SaveData.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/ScreenSelect.h"
#include "game/results/DailyRoster.h"
#include "game/results/UnlockPatrols.h"

namespace game {

namespace {
// Without a level table the hero keeps the values it was built with and gets no further level.
constexpr int kNoTableHealth = 100;
constexpr int kNoTableArmour = 100;
}  // namespace

// Level n is row n - 1. With ten rows, level 1 reads index 0 and level 9 index 8; level 10 and
// anything above it, as well as 0 or less, get the last row. An empty table gives a made-up row
// whose xpNextLevel stays 0, which means no further level.
LevelData Player::LevelRow(int forLevel) const {
    const int rows = static_cast<int>(korvanLevel.size());
    if (rows == 0) {
        if (!reportedNoRows_)
            engine::Log::Error("Player: korvanLevel has no rows; using health 100, armour 100 and no level-up");
        reportedNoRows_ = true;
        LevelData fallback;
        fallback.korvanLevel = forLevel;
        fallback.health = kNoTableHealth;
        fallback.armour = kNoTableArmour;
        return fallback;
    }
    // Only the last level reported is remembered, so repeated calls for the same level log once.
    if (!HasLevelRow(forLevel) && reportedLevel_ != forLevel) {
        engine::Log::Warning("Player: level " + std::to_string(forLevel) + " has no row in the level table of " +
                             std::to_string(rows) + " rows; its last row is used");
        reportedLevel_ = forLevel;
    }
    if (forLevel >= 1 && forLevel < rows) return korvanLevel[static_cast<size_t>(forLevel - 1)];
    return korvanLevel.back();
}

// Clears the daily counters, the reward mark and the roster's task marks when the day number
// differs from the stored one, then stores the new number so that a second call the same day does
// nothing.
void Player::ResetDailyTasksIfNewDay() {
    // Only inequality counts: the same day number a month later is not a new day.
    const int today = GameTimeManager::GetDay();
    if (today == dailyTaskDate) return;
    // A clock set back before the counted day began would hand out the day's rewards again.
    const int now = GameTimeManager::GetEpochTime();
    const int dayBegan = engine::Preferences::GetInt(kDailyTaskTimePreference);
    // A stored time of 0 means no day has been recorded yet, and the check is passed over. With a
    // day begun at 5000 and a clock at 1000 the method returns before dailyTaskDate changes, so
    // the next call checks again.
    if (dayBegan > 0 && now < dayBegan) {
        engine::Log::Warning("Player: the device clock reads " + GameTimeManager::GetFormattedStringFromEpochTime(now) +
                             ", before the daily tasks' day began at " +
                             GameTimeManager::GetFormattedStringFromEpochTime(dayBegan) +
                             "; the daily tasks are kept as they are");
        return;
    }
    engine::Preferences::SetInt(kDailyTaskTimePreference, now);
    dailyPerpsArrested = 0;
    dailyCodeAlertsResponded = 0;
    dailyVarnelPlayed = 0;
    dailyCardsReceived = 0;
    dailyPerpsInterrogated = 0;
    dailyTaskDate = today;
    hasClaimedDailyReward = false;
    hasDailyReset = true;
    // The roster keeps its own marks for each task; left alone, they would still show yesterday's
    // tasks as unlocked or claimed.
    if (DailyRoster* roster = DailyRoster::Instance())
        for (DailyTask& task : roster->dailyTasks) {
            task.hasUnlocked = false;
            task.hasClaimed = false;
        }
}

// Runs once all fields are filled, because the shop mark and the roster are refreshed from them.
// From the moment the flag is set, pausing or quitting may save.
void Player::FinishLoading() {
    interstitialTimer = GameTimeManager::GetEpochTime();
    // The golden shop mark reads the free-gift marks just loaded.
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance(); menu && menu->screenSelect)
        menu->screenSelect->CheckForGoldenState();
    if (DailyRoster* roster = DailyRoster::Instance()) roster->UpdateRosterTasks();
    hasLoadedPlayerData = true;
    if (UnlockPatrols* patrols = UnlockPatrols::Instance()) patrols->UnlockPatrol();
}

void Player::LoadPlayerData(const SaveData& saveData) {
    experience = saveData.experience;
    level = saveData.level;
    // Looked up from the table by the level just set, not read from the save, so a changed table
    // takes effect on old saves.
    xpNextLevel = LevelRow(level).xpNextLevel;
    credits = saveData.credits;
    judgeJewels = saveData.judgeJewels;
    // Health and armour start at their maximum on each load; no stored amount is read.
    health = MaxHealth();
    armour = MaxArmour();
    varnels = saveData.varnels;
    dailyPerpsArrested = saveData.dailyPerpsArrested;
    dailyCodeAlertsResponded = saveData.dailyCodeAlertsResponded;
    dailyVarnelPlayed = saveData.dailyVarnelPlayed;
    dailyCardsReceived = saveData.dailyCardsReceived;
    dailyPerpsInterrogated = saveData.dailyPerpsInterrogated;
    dailyTaskDate = saveData.dailyTaskDate;
    hasClaimedDailyReward = saveData.hasClaimedDailyReward;
    hasDailyReset = saveData.hasDailyReset;

    // Must follow the daily fields above: called earlier, its cleared counters would be
    // overwritten by the saved ones, and it would compare today with an old dailyTaskDate.
    ResetDailyTasksIfNewDay();

    completeZephrin = saveData.completeZephrin;
    completeZephrinMedium = saveData.completeZephrinMedium;
    completeZephrinHard = saveData.completeZephrinHard;
    completeUpgraded = saveData.completeUpgraded;
    completeUpgradedMedium = saveData.completeUpgradedMedium;
    completeUpgradedHard = saveData.completeUpgradedHard;
    completeVQZ = saveData.completeVQZ;
    completeVQZMedium = saveData.completeVQZMedium;
    completeVQZHard = saveData.completeVQZHard;
    arrestProgress = saveData.arrestProgress;
    killProgress = saveData.killProgress;
    patrolProgress = saveData.patrolProgress;
    facebookProgress = saveData.facebookProgress;
    twitterProgress = saveData.twitterProgress;
    purchaseProgress = saveData.purchaseProgress;
    // The save's StartTime fields go into the TargetTime fields unchanged, with no duration added.
    healthTimerTargetTime = saveData.healthTimerStartTime;
    armourTimerTargetTime = saveData.armourTimerStartTime;
    storyProgress = saveData.storyProgress;
    hasWatchedAdvertStartTime = saveData.hasWatchedAdvertStartTime;
    hasPurchasedFourHourPackStartTime = saveData.hasPurchasedFourHourPackStartTime;
    hasPurchasedDayPackStartTime = saveData.hasPurchasedDayPackStartTime;
    currentDeck = saveData.currentDeck;
    fourHourPackCardID = saveData.fourHourPackCardID;
    dailyPackItemCardID = saveData.dailyPackItemCardID;
    dailyPackItemCardAmount = saveData.dailyPackItemCardAmount;
    hasShownRateUsPopUp = saveData.hasShownRateUsPopUp;
    hasSetRateAppStartTime = saveData.hasSetRateAppStartTime;
    hasSetFrontPageDealStartTime = saveData.hasSetFrontPageDealStartTime;
    dailyCommonCardID = saveData.dailyCommonCardID;
    dailyUncommonCardID = saveData.dailyUncommonCardID;
    dailyRareCardID = saveData.dailyRareCardID;
    dailyEpicCardID = saveData.dailyEpicCardID;
    dailySpecialCardID = saveData.dailySpecialCardID;
    hasPurchasedDailyCommon = saveData.hasPurchasedDailyCommon;
    hasPurchasedDailyUncommon = saveData.hasPurchasedDailyUncommon;
    hasPurchasedDailyRare = saveData.hasPurchasedDailyRare;
    hasPurchasedDailyEpic = saveData.hasPurchasedDailyEpic;
    hasPurchasedDailySpecial = saveData.hasPurchasedDailySpecial;
    hasSetDailyDealDate = saveData.hasSetDailyDealDate;
    dailyPackShopID = saveData.dailyPackShopID;
    hasSetDroneAdvertDate = saveData.hasSetDroneAdvertDate;
    hasClaimedDailyDroneEagle = saveData.hasClaimedDailyDroneEagle;
    numberOfCreditAds = saveData.numberOfCreditAds;
    hasSetDroneAdvertTimer = saveData.hasSetDroneAdvertTimer;
    hasPurchasedMK1Pack = saveData.hasPurchasedMK1Pack;
    identifierGameNotBooted = saveData.identifierGameNotBooted;

    FinishLoading();
}

void Player::LoadPlayerData() {
    SaveAndLoadManager* saver = SaveAndLoadManager::Instance();
    if (!saver) {
        // Left unloaded, so that pausing cannot save defaults over the stored game.
        engine::Log::Error("Player: no SaveAndLoadManager is loaded; the player data was not loaded");
        return;
    }
    LoadPlayerData(saver->saveData);
}

void Player::ShowTimer(bool show) {
    if (timerSlider)
        timerSlider->gameObject()->SetActive(show);
    else
        DebugLog("No Timer Slider assigned");
}

// The slider and the label are tested separately, so one of them missing does not stop the other.
// The label shows one decimal: 3.14 becomes "3.1".
void Player::SetSlider(float value) {
    if (timerSlider)
        timerSlider->SetValue(value);
    else
        DebugLog("No Timer Slider assigned");
    if (timerText)
        timerText->SetText(engine::FormatNumber(value, 1));
    else
        DebugLog("No Timer Text assigned");
}

// Coming back from a pause calls this with false and saves nothing.
void Player::OnApplicationPause(bool pause) {
    if (pause && hasLoadedPlayerData) SaveGame();
}

void Player::OnApplicationQuit() {
    if (hasLoadedPlayerData) SaveGame();
    // Comes after the save because the base call clears the cached instance, which code run by the
    // save may still ask for.
    MonoSingleton<Player>::OnApplicationQuit();
}

// Records today's day number, not a time of day, in the field of nearly the same name.
void Player::HasPurchasedDayPackStartTime() {
    hasPurchasedDayPackStartTime = GameTimeManager::GetDay();
}

void Player::SetDailyDealStartDate() {
    hasSetDailyDealDate = GameTimeManager::GetDay();
}

void Player::SetDroneAdvertStartDate() {
    hasSetDroneAdvertDate = GameTimeManager::GetDay();
}

// The writing is left to the save manager; without one the failure is logged and the stored game
// stays as it was.
void Player::SaveGame() {
    if (SaveAndLoadManager* saver = SaveAndLoadManager::Instance())
        saver->SaveKorvanDeck();
    else
        engine::Log::Error("Player: no SaveAndLoadManager is loaded; the game was not saved");
}

}  // namespace game
