#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/LevelData.h"
#include "game/core/MonoSingleton.h"

namespace game {

struct SaveData;

// The player's profile while the game runs. Filled once from the loaded save; from then on these live
// fields are the truth, changed in place by the rest of the game and copied back into the save record
// whenever the game saves.
class Player : public MonoSingleton<Player> {
public:
    std::vector<LevelData> korvanLevel;  // row index = level - 1
    int experience = 0;
    int xpNextLevel = 100;  // the current level's row value; not saved
    int level = 1;
    int credits = 0;
    int judgeJewels = 0;  // Eagles
    int health = 100;     // current, carried between fights; not saved
    int armour = 100;     // not saved
    int varnels = 0;
    engine::Ref<engine::Slider> timerSlider;  // the fight screen's player-turn timer bar
    engine::Ref<engine::Text> timerText;
    // Daily counters, in the order of the daily roster's tasks, and the day marker they belong to.
    int dailyPerpsArrested = 0;
    int dailyCodeAlertsResponded = 0;
    int dailyVarnelPlayed = 0;
    int dailyCardsReceived = 0;
    int dailyPerpsInterrogated = 0;
    int dailyTaskDate = 0;
    bool hasClaimedDailyReward = false;
    bool hasDailyReset = false;  // cleared by the daily-roster screen once it has drawn the day's reward
    // Commendation counters.
    int completeZephrin = 0;
    int completeZephrinMedium = 0;
    int completeZephrinHard = 0;
    int completeUpgraded = 0;
    int completeUpgradedMedium = 0;
    int completeUpgradedHard = 0;
    int completeVQZ = 0;
    int completeVQZMedium = 0;
    int completeVQZHard = 0;
    int arrestProgress = 0;
    int killProgress = 0;
    int patrolProgress = 0;
    int facebookProgress = 0;
    int twitterProgress = 0;
    int purchaseProgress = 0;
    int healthTimerTargetTime = 0;  // saved as healthTimerStartTime
    int armourTimerTargetTime = 0;  // saved as armourTimerStartTime
    int currentDeck = 0;            // deck preset in use, 0 to 3
    int storyProgress = 0;
    int fourHourPackCardID = -1;
    int dailyPackItemCardID = -1;
    int dailyPackItemCardAmount = 0;
    bool hasShownRateUsPopUp = false;
    int dailyCommonCardID = 0;
    bool hasPurchasedDailyCommon = false;
    int dailyUncommonCardID = 0;
    bool hasPurchasedDailyUncommon = false;
    int dailyRareCardID = 0;
    bool hasPurchasedDailyRare = false;
    int dailyEpicCardID = 0;
    bool hasPurchasedDailyEpic = false;
    int dailySpecialCardID = 0;
    bool hasPurchasedDailySpecial = false;
    int dailyPackShopID = 18;
    bool hasClaimedDailyDroneEagle = false;
    int numberOfCreditAds = 0;
    int identifierGameNotBooted = 0;
    bool hasPurchasedMK1Pack = false;
    // Epoch seconds, except the three day markers (day pack, daily deals, drone advert date).
    int hasWatchedAdvertStartTime = 0;
    int hasPurchasedFourHourPackStartTime = 0;
    int hasPurchasedDayPackStartTime = 0;
    int hasSetRateAppStartTime = 0;
    int hasSetFrontPageDealStartTime = 0;
    int hasSetDailyDealDate = 0;
    int hasSetDroneAdvertDate = 0;
    int hasSetDroneAdvertTimer = 0;
    int interstitialTimer = 0;  // not saved: loading sets it to now
    // Guards the save on pause and quit, so that defaults never overwrite the stored game.
    bool hasLoadedPlayerData = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("korvanLevel", korvanLevel);
        v("experience", experience);
        v("xpNextLevel", xpNextLevel);
        v("level", level);
        v("credits", credits);
        v("judgeJewels", judgeJewels);
        v("health", health);
        v("armour", armour);
        v("varnels", varnels);
        v("timerSlider", timerSlider);
        v("timerText", timerText);
        v("dailyPerpsArrested", dailyPerpsArrested);
        v("dailyCodeAlertsResponded", dailyCodeAlertsResponded);
        v("dailyVarnelPlayed", dailyVarnelPlayed);
        v("dailyCardsReceived", dailyCardsReceived);
        v("dailyPerpsInterrogated", dailyPerpsInterrogated);
        v("dailyTaskDate", dailyTaskDate);
        v("hasClaimedDailyReward", hasClaimedDailyReward);
        v("hasDailyReset", hasDailyReset);
        v("completeZephrin", completeZephrin);
        v("completeZephrinMedium", completeZephrinMedium);
        v("completeZephrinHard", completeZephrinHard);
        v("completeUpgraded", completeUpgraded);
        v("completeUpgradedMedium", completeUpgradedMedium);
        v("completeUpgradedHard", completeUpgradedHard);
        v("completeVQZ", completeVQZ);
        v("completeVQZMedium", completeVQZMedium);
        v("completeVQZHard", completeVQZHard);
        v("arrestProgress", arrestProgress);
        v("killProgress", killProgress);
        v("patrolProgress", patrolProgress);
        v("facebookProgress", facebookProgress);
        v("twitterProgress", twitterProgress);
        v("purchaseProgress", purchaseProgress);
        v("healthTimerTargetTime", healthTimerTargetTime);
        v("armourTimerTargetTime", armourTimerTargetTime);
        v("currentDeck", currentDeck);
        v("storyProgress", storyProgress);
        v("fourHourPackCardID", fourHourPackCardID);
        v("dailyPackItemCardID", dailyPackItemCardID);
        v("dailyPackItemCardAmount", dailyPackItemCardAmount);
        v("hasShownRateUsPopUp", hasShownRateUsPopUp);
        v("dailyCommonCardID", dailyCommonCardID);
        v("hasPurchasedDailyCommon", hasPurchasedDailyCommon);
        v("dailyUncommonCardID", dailyUncommonCardID);
        v("hasPurchasedDailyUncommon", hasPurchasedDailyUncommon);
        v("dailyRareCardID", dailyRareCardID);
        v("hasPurchasedDailyRare", hasPurchasedDailyRare);
        v("dailyEpicCardID", dailyEpicCardID);
        v("hasPurchasedDailyEpic", hasPurchasedDailyEpic);
        v("dailySpecialCardID", dailySpecialCardID);
        v("hasPurchasedDailySpecial", hasPurchasedDailySpecial);
        v("dailyPackShopID", dailyPackShopID);
        v("hasClaimedDailyDroneEagle", hasClaimedDailyDroneEagle);
        v("numberOfCreditAds", numberOfCreditAds);
        v("identifierGameNotBooted", identifierGameNotBooted);
        v("hasPurchasedMK1Pack", hasPurchasedMK1Pack);
        v("hasWatchedAdvertStartTime", hasWatchedAdvertStartTime);
        v("hasPurchasedFourHourPackStartTime", hasPurchasedFourHourPackStartTime);
        v("hasPurchasedDayPackStartTime", hasPurchasedDayPackStartTime);
        v("hasSetRateAppStartTime", hasSetRateAppStartTime);
        v("hasSetFrontPageDealStartTime", hasSetFrontPageDealStartTime);
        v("hasSetDailyDealDate", hasSetDailyDealDate);
        v("hasSetDroneAdvertDate", hasSetDroneAdvertDate);
        v("hasSetDroneAdvertTimer", hasSetDroneAdvertTimer);
        v("interstitialTimer", interstitialTimer);
        v("hasLoadedPlayerData", hasLoadedPlayerData);
    }

    // Epoch seconds at which the day of the daily counters began, kept beside the save: a device clock
    // set back before it is not a new day.
    static constexpr const char* kDailyTaskTimePreference = "DailyTaskTime";

    // The row of the current level while 1 <= level < rows, the last row for any other level.
    int MaxHealth() const { return LevelRow(level).health; }
    int MaxArmour() const { return LevelRow(level).armour; }
    // The row of `forLevel` by the same rule; a level with no row of its own is reported once.
    LevelData LevelRow(int forLevel) const;
    // Whether the table has a row of that level's own.
    bool HasLevelRow(int forLevel) const {
        return forLevel >= 1 && forLevel <= static_cast<int>(korvanLevel.size());
    }

    // Fills the record from the loaded save record, whose fields carry the same names (the two timers
    // excepted). Runs once at start-up.
    void LoadPlayerData(const SaveData& saveData);
    // The same from the save manager's in-memory record.
    void LoadPlayerData();

    void ShowTimer(bool show);
    // The timer bar's value, and its number with one decimal ("1,234.6").
    void SetSlider(float value);

    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    void SetInterstitialStartTime(int startTime) { interstitialTimer = startTime; }
    int GetInterstitialStartTime() const { return interstitialTimer; }
    int GetTargetHealthTimer(int /*health*/) const { return healthTimerTargetTime; }
    int GetTargetArmourTimer(int /*armour*/) const { return armourTimerTargetTime; }
    void HasWatchedAdvertStartTime(int startTime) { hasWatchedAdvertStartTime = startTime; }
    int GetWatchedAdvertStartTime() const { return hasWatchedAdvertStartTime; }
    void HasPurchasedFourHourPackStartTime(int startTime) { hasPurchasedFourHourPackStartTime = startTime; }
    int GetPurchasedFourHourPackStartTime() const { return hasPurchasedFourHourPackStartTime; }
    void HasPurchasedDayPackStartTime();
    int GetPurchasedDayPackStartTime() const { return hasPurchasedDayPackStartTime; }
    void SetRateAppStartTime(int startTime) { hasSetRateAppStartTime = startTime; }
    int GetRateAppStartTime() const { return hasSetRateAppStartTime; }
    void SetHasShownRateUsPopUp(bool hasShown) { hasShownRateUsPopUp = hasShown; }
    bool GetHasShownRateUsPopUp() const { return hasShownRateUsPopUp; }
    void SetFrontPageDealStartTime(int startTime) { hasSetFrontPageDealStartTime = startTime; }
    int GetFrontPageDealStartTime() const { return hasSetFrontPageDealStartTime; }
    void SetDailyDealStartDate();
    int GetDailyDealStartDate() const { return hasSetDailyDealDate; }
    void SetDroneAdvertStartDate();
    int GetDroneAdvertStartDate() const { return hasSetDroneAdvertDate; }
    void SetDroneTimerStartTime(int startTime) { hasSetDroneAdvertTimer = startTime; }
    int GetDroneTimerStartTime() const { return hasSetDroneAdvertTimer; }

protected:
    // The one place the pause and quit handlers save the game through.
    virtual void SaveGame();

private:
    void ResetDailyTasksIfNewDay();
    void FinishLoading();

    // Each damaged table or level is told once, not on every frame that reads it.
    mutable bool reportedNoRows_ = false;
    mutable int reportedLevel_ = 0;
};

}  // namespace game
