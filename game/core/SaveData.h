/*
 * Carries the game's progress between the running game and the save file as one copyable value.
 * The save manager builds a fresh record for a save and SaveFileText turns it into scrambled JSON;
 * loading starts from a default-constructed record, fills it from the file and passes it back to
 * the manager. Reflect is the bridge to the JSON in both directions, so a field is saved only if
 * it is listed there. Nothing in the struct checks lengths, ranges or agreement between fields;
 * that is left to the code that fills and applies the record.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// The whole saved game, one plain value. Its fields, in this order and under these names, are the members
// of the save file's JSON object, so neither may change once files exist. An array may be absent (an older
// file, a record never written) as well as empty; the per-position arrays follow the order of their
// tables, which only ever grow at the end.
struct SaveData {
    using IntArray = std::optional<std::vector<int32_t>>;
    using BoolArray = std::optional<std::vector<bool>>;

    // Per card, by position in CardDatabase.cards (cardID is informational: loading matches by position).
    IntArray cardID;
    // Loadouts 0 to 3 as card ids in list order, and the hand by slot.
    IntArray deck1CardID;
    // The names count from 1 and the loadouts from 0, so this is loadout 1 and deck4CardID is
    // loadout 3. Entries holding no card are left out when saving: a list of 36, nothing, 61 is
    // stored as [36, 61], so an array can be shorter than the list it came from.
    IntArray deck2CardID;
    IntArray deck3CardID;
    IntArray deck4CardID;
    IntArray shuffledDeck;
    IntArray cardsOnDisplayCardID;
    IntArray secondary1CardID;
    IntArray secondary2CardID;
    IntArray secondary3CardID;
    IntArray secondary4CardID;
    IntArray interrogation1CardID;
    IntArray interrogation2CardID;
    IntArray interrogation3CardID;
    IntArray interrogation4CardID;
    // A stored trait id of 0 reads as card 64.
    int32_t trait1ID = 0;
    // Zero is taken as the mark for the default trait, so it cannot also name a card here: a
    // stored 0 comes back as card 64, while a stored 36 stays 36.
    int32_t trait2ID = 0;
    int32_t trait3ID = 0;
    int32_t trait4ID = 0;
    int32_t currentDeck = 0;
    // Per card, continued.
    BoolArray isUnlocked;
    // Index i in this array, isUnlocked, cardLevel and cardExp is the same card. An empty table
    // entry keeps its place and its earlier values instead of being dropped, because closing the
    // gap would shift every later card. A card inserted at position 10 of the table would likewise
    // take over the saved values of the card that stood there before.
    IntArray quantityOfCard;
    IntArray cardLevel;
    IntArray cardExp;
    // Player values; experience, credits, judgeJewels, varnels and storyProgress of 0 are not applied on
    // loading, and a level of 0 reads as 1.
    int32_t experience = 0;
    // With 0 as the default, a record lacking these player values leaves the player's own starting
    // values alone on loading, and the level still comes out as 1.
    int32_t level = 0;
    int32_t credits = 0;
    int32_t judgeJewels = 0;
    int32_t varnels = 0;
    int32_t storyProgress = 0;
    // Per story chapter, by position in EncounterDatabase.encounters.
    BoolArray isStoryUnlockedEasy;
    // The elements of a std::vector<bool> are packed bits reached through proxy objects, so code
    // filling or applying these arrays cannot bind a bool& or take a bool* to one of them.
    BoolArray isStoryUnlockedMedium;
    BoolArray isStoryUnlockedHard;
    BoolArray hasPurchasedStoryEasy;
    BoolArray hasPurchasedStoryMedium;
    BoolArray hasPurchasedStoryHard;
    // A number per chapter among the flags, under the same index: element 2 belongs to the chapter
    // that element 2 of the arrays around it describes.
    IntArray clueCardsTally;
    BoolArray hasCompletedChapter;
    // Player values; the two timers carry the player's healthTimerTargetTime and armourTimerTargetTime.
    int32_t healthTimerStartTime = 0;
    int32_t armourTimerStartTime = 0;
    // A number in the file that does not fit 32 bits is not clamped: it counts as out of range,
    // and SaveFileText::Read then refuses the whole record, not just this member.
    int32_t hasWatchedAdvertStartTime = 0;
    int32_t hasPurchasedFourHourPackStartTime = 0;
    int32_t hasPurchasedDayPackStartTime = 0;
    int32_t dailyPerpsArrested = 0;
    int32_t dailyCodeAlertsResponded = 0;
    int32_t dailyVarnelPlayed = 0;
    int32_t dailyCardsReceived = 0;
    int32_t dailyPerpsInterrogated = 0;
    int32_t dailyTaskDate = 0;
    bool hasClaimedDailyReward = false;
    bool hasDailyReset = false;
    // Per daily task, by position in DailyRoster.dailyTasks.
    BoolArray hasUnlockedDailyTask;
    // Indexes here count daily tasks and have nothing to do with the chapter or card indexes
    // above; the array's length follows the roster, not the other tables.
    BoolArray hasClaimedDailyTask;
    // The Medium and Hard counterparts stand much further down. They cannot be gathered here,
    // since the order of the fields is the order in the file.
    int32_t completeZephrin = 0;
    // Per commendation, by position in CommendationDatabase.commendations.
    BoolArray hasUnlockedCommendation;
    BoolArray hasClaimedCommendation;
    // Per story chapter: star goals met on each difficulty, and Medium and Hard opened.
    BoolArray scenarioFirstEaglesAchievedEasy;
    // Nine arrays, three goals by three difficulties, share the chapter index: the second goal of
    // chapter 4 on Hard is element 4 of scenarioSecondEaglesAchievedHard.
    BoolArray scenarioSecondEaglesAchievedEasy;
    BoolArray scenarioThirdEaglesAchievedEasy;
    BoolArray scenarioFirstEaglesAchievedMedium;
    BoolArray scenarioSecondEaglesAchievedMedium;
    BoolArray scenarioThirdEaglesAchievedMedium;
    BoolArray scenarioFirstEaglesAchievedHard;
    BoolArray scenarioSecondEaglesAchievedHard;
    BoolArray scenarioThirdEaglesAchievedHard;
    // Despite the short names, this and hard are arrays with an element per chapter, not one
    // setting for the whole game.
    BoolArray medium;
    BoolArray hard;
    // Player values, to the end.
    int32_t fourHourPackCardID = 0;
    int32_t dailyPackItemCardID = 0;
    int32_t dailyPackItemCardAmount = 0;
    bool hasShownRateUsPopUp = false;
    int32_t hasSetRateAppStartTime = 0;
    int32_t hasSetFrontPageDealStartTime = 0;
    int32_t completeZephrinMedium = 0;
    int32_t completeZephrinHard = 0;
    int32_t completeUpgraded = 0;
    int32_t completeUpgradedMedium = 0;
    int32_t completeUpgradedHard = 0;
    int32_t completeVQZ = 0;
    int32_t completeVQZMedium = 0;
    int32_t completeVQZHard = 0;
    int32_t dailyCommonCardID = 0;
    int32_t dailyUncommonCardID = 0;
    int32_t dailyRareCardID = 0;
    int32_t dailyEpicCardID = 0;
    int32_t dailySpecialCardID = 0;
    int32_t hasSetDailyDealDate = 0;
    int32_t dailyPackShopID = 0;
    bool hasPurchasedDailyCommon = false;
    bool hasPurchasedDailyUncommon = false;
    bool hasPurchasedDailyRare = false;
    bool hasPurchasedDailyEpic = false;
    bool hasPurchasedDailySpecial = false;
    int32_t hasSetDroneAdvertDate = 0;
    bool hasClaimedDailyDroneEagle = false;
    int32_t numberOfCreditAds = 0;
    int32_t hasSetDroneAdvertTimer = 0;
    int32_t arrestProgress = 0;
    int32_t killProgress = 0;
    int32_t patrolProgress = 0;
    int32_t facebookProgress = 0;
    int32_t twitterProgress = 0;
    int32_t purchaseProgress = 0;
    bool hasPurchasedMK1Pack = false;
    int32_t identifierGameNotBooted = 0;

    // One list serves both writing and reading, so the two cannot drift apart in names or order. A
    // field left out here still compiles, but it is missing from the file and comes back at its
    // default after a load.
    template <class V>
    void Reflect(V& v) {
        // The string is the member's key in the file and is separate from the C++ name: renaming
        // only the field keeps old files readable, while changing the string cuts off the value
        // stored under the old one.
        v("cardID", cardID);
        v("deck1CardID", deck1CardID);
        v("deck2CardID", deck2CardID);
        v("deck3CardID", deck3CardID);
        v("deck4CardID", deck4CardID);
        v("shuffledDeck", shuffledDeck);
        v("cardsOnDisplayCardID", cardsOnDisplayCardID);
        v("secondary1CardID", secondary1CardID);
        v("secondary2CardID", secondary2CardID);
        v("secondary3CardID", secondary3CardID);
        v("secondary4CardID", secondary4CardID);
        v("interrogation1CardID", interrogation1CardID);
        v("interrogation2CardID", interrogation2CardID);
        v("interrogation3CardID", interrogation3CardID);
        v("interrogation4CardID", interrogation4CardID);
        v("trait1ID", trait1ID);
        v("trait2ID", trait2ID);
        v("trait3ID", trait3ID);
        v("trait4ID", trait4ID);
        v("currentDeck", currentDeck);
        v("isUnlocked", isUnlocked);
        v("quantityOfCard", quantityOfCard);
        v("cardLevel", cardLevel);
        v("cardExp", cardExp);
        v("experience", experience);
        v("level", level);
        v("credits", credits);
        v("judgeJewels", judgeJewels);
        v("varnels", varnels);
        v("storyProgress", storyProgress);
        v("isStoryUnlockedEasy", isStoryUnlockedEasy);
        v("isStoryUnlockedMedium", isStoryUnlockedMedium);
        v("isStoryUnlockedHard", isStoryUnlockedHard);
        v("hasPurchasedStoryEasy", hasPurchasedStoryEasy);
        v("hasPurchasedStoryMedium", hasPurchasedStoryMedium);
        v("hasPurchasedStoryHard", hasPurchasedStoryHard);
        v("clueCardsTally", clueCardsTally);
        v("hasCompletedChapter", hasCompletedChapter);
        // The key says start although the value is a target time. Existing files hold the timer
        // under this key, so the mismatch has to stay.
        v("healthTimerStartTime", healthTimerStartTime);
        v("armourTimerStartTime", armourTimerStartTime);
        v("hasWatchedAdvertStartTime", hasWatchedAdvertStartTime);
        v("hasPurchasedFourHourPackStartTime", hasPurchasedFourHourPackStartTime);
        v("hasPurchasedDayPackStartTime", hasPurchasedDayPackStartTime);
        v("dailyPerpsArrested", dailyPerpsArrested);
        v("dailyCodeAlertsResponded", dailyCodeAlertsResponded);
        v("dailyVarnelPlayed", dailyVarnelPlayed);
        v("dailyCardsReceived", dailyCardsReceived);
        v("dailyPerpsInterrogated", dailyPerpsInterrogated);
        v("dailyTaskDate", dailyTaskDate);
        v("hasClaimedDailyReward", hasClaimedDailyReward);
        v("hasDailyReset", hasDailyReset);
        v("hasUnlockedDailyTask", hasUnlockedDailyTask);
        v("hasClaimedDailyTask", hasClaimedDailyTask);
        v("completeZephrin", completeZephrin);
        v("hasUnlockedCommendation", hasUnlockedCommendation);
        v("hasClaimedCommendation", hasClaimedCommendation);
        // The compiler cannot catch a string paired with the wrong field here, as all of these
        // have the same type. A swapped pair would even survive a save followed by a load, and
        // show only with files written before the swap.
        v("scenarioFirstEaglesAchievedEasy", scenarioFirstEaglesAchievedEasy);
        v("scenarioSecondEaglesAchievedEasy", scenarioSecondEaglesAchievedEasy);
        v("scenarioThirdEaglesAchievedEasy", scenarioThirdEaglesAchievedEasy);
        v("scenarioFirstEaglesAchievedMedium", scenarioFirstEaglesAchievedMedium);
        v("scenarioSecondEaglesAchievedMedium", scenarioSecondEaglesAchievedMedium);
        v("scenarioThirdEaglesAchievedMedium", scenarioThirdEaglesAchievedMedium);
        v("scenarioFirstEaglesAchievedHard", scenarioFirstEaglesAchievedHard);
        v("scenarioSecondEaglesAchievedHard", scenarioSecondEaglesAchievedHard);
        v("scenarioThirdEaglesAchievedHard", scenarioThirdEaglesAchievedHard);
        v("medium", medium);
        v("hard", hard);
        v("fourHourPackCardID", fourHourPackCardID);
        v("dailyPackItemCardID", dailyPackItemCardID);
        v("dailyPackItemCardAmount", dailyPackItemCardAmount);
        v("hasShownRateUsPopUp", hasShownRateUsPopUp);
        v("hasSetRateAppStartTime", hasSetRateAppStartTime);
        v("hasSetFrontPageDealStartTime", hasSetFrontPageDealStartTime);
        v("completeZephrinMedium", completeZephrinMedium);
        v("completeZephrinHard", completeZephrinHard);
        v("completeUpgraded", completeUpgraded);
        v("completeUpgradedMedium", completeUpgradedMedium);
        v("completeUpgradedHard", completeUpgradedHard);
        v("completeVQZ", completeVQZ);
        v("completeVQZMedium", completeVQZMedium);
        v("completeVQZHard", completeVQZHard);
        v("dailyCommonCardID", dailyCommonCardID);
        v("dailyUncommonCardID", dailyUncommonCardID);
        v("dailyRareCardID", dailyRareCardID);
        v("dailyEpicCardID", dailyEpicCardID);
        v("dailySpecialCardID", dailySpecialCardID);
        v("hasSetDailyDealDate", hasSetDailyDealDate);
        v("dailyPackShopID", dailyPackShopID);
        v("hasPurchasedDailyCommon", hasPurchasedDailyCommon);
        v("hasPurchasedDailyUncommon", hasPurchasedDailyUncommon);
        v("hasPurchasedDailyRare", hasPurchasedDailyRare);
        v("hasPurchasedDailyEpic", hasPurchasedDailyEpic);
        v("hasPurchasedDailySpecial", hasPurchasedDailySpecial);
        v("hasSetDroneAdvertDate", hasSetDroneAdvertDate);
        v("hasClaimedDailyDroneEagle", hasClaimedDailyDroneEagle);
        v("numberOfCreditAds", numberOfCreditAds);
        v("hasSetDroneAdvertTimer", hasSetDroneAdvertTimer);
        v("arrestProgress", arrestProgress);
        v("killProgress", killProgress);
        v("patrolProgress", patrolProgress);
        v("facebookProgress", facebookProgress);
        v("twitterProgress", twitterProgress);
        v("purchaseProgress", purchaseProgress);
        v("hasPurchasedMK1Pack", hasPurchasedMK1Pack);
        v("identifierGameNotBooted", identifierGameNotBooted);
    }

    // Compares member by member, so a new field takes part without a change here. An absent array
    // and an empty one are unequal, which keeps the difference between never written and written
    // with no entries.
    friend bool operator==(const SaveData&, const SaveData&) = default;
};

}  // namespace game
