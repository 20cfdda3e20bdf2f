/*
 * Moves the game's state between the live managers and one in-memory record, saveData. Saving
 * gathers the managers into a new record, makes it saveData and has SaveAndLoad write it; an empty
 * table entry takes its values from the previous saveData. Loading runs as a coroutine:
 * first-start work, then SaveAndLoad reads a file, then its record is copied into saveData and,
 * for cards, chapters, daily tasks and commendations, into the live tables by position. Chapter
 * fields are listed in tables that both directions walk, so a field added there is both saved and
 * loaded.
 */
#include "game/core/SaveAndLoadManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/GameTimeManager.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoad.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/results/CommendationDatabase.h"
#include "game/results/DailyRoster.h"

namespace game {

namespace {

// A key that reads 0 means its step is still to be done. Tutorial is only read here, while NewGame
// and UnlockGrenades are set to 1 once their step has succeeded. Renaming a key makes its step run
// again for players who already have the old one.
constexpr const char* kTutorialKey = "Tutorial";
constexpr const char* kNewGameKey = "NewGame";
constexpr const char* kUnlockGrenadesKey = "UnlockGrenades";

// The saved progress fields of a story chapter, each with the debug line its load writes.
template <class T>
struct ChapterField {
    // A member pointer, so that one entry can read the array from one record and set it in
    // another.
    std::optional<std::vector<T>> SaveData::*saved;
    // Gives a reference into the encounter: BuildChapterField reads through it and
    // TakeChapterField assigns through it. It is a plain function pointer, so the lambdas in the
    // tables cannot capture anything.
    T& (*field)(BaseEncounter&);
    const char* message;
};

// The unlock flags sit on the encounter itself and the purchase flags on its scenario; the lambdas
// hide that difference from the code that walks the table.
const ChapterField<bool> kChapterUnlocks[] = {
    {&SaveData::isStoryUnlockedEasy, [](BaseEncounter& e) -> bool& { return e.isStoryUnlockedEasy; },
     "Unlocked easy story has loaded"},
    {&SaveData::isStoryUnlockedMedium, [](BaseEncounter& e) -> bool& { return e.isStoryUnlockedMedium; },
     "Unlocked medium story has loaded"},
    {&SaveData::isStoryUnlockedHard, [](BaseEncounter& e) -> bool& { return e.isStoryUnlockedHard; },
     "Unlocked hard story has loaded"},
    {&SaveData::hasPurchasedStoryEasy,
     [](BaseEncounter& e) -> bool& { return e.scenario.hasPurchasedStoryEasy; },
     "Purchased easy story has loaded"},
    {&SaveData::hasPurchasedStoryMedium,
     [](BaseEncounter& e) -> bool& { return e.scenario.hasPurchasedStoryMedium; },
     "Purchased medium story has loaded"},
    {&SaveData::hasPurchasedStoryHard,
     [](BaseEncounter& e) -> bool& { return e.scenario.hasPurchasedStoryHard; },
     "Purchased hard story has loaded"},
};

// Kept apart from the arrays because its element type is int32_t, which makes it a different
// ChapterField type.
const ChapterField<int32_t> kClueCardsTally = {
    &SaveData::clueCardsTally, [](BaseEncounter& e) -> int32_t& { return e.scenario.clueCardsTally; },
    "Clue cards tally has loaded"};

const ChapterField<bool> kChapterCompleted = {
    &SaveData::hasCompletedChapter, [](BaseEncounter& e) -> bool& { return e.scenario.hasCompleted; },
    "Completed Chapter has loaded"};

// The saved Easy fields pair with encounterRewards, which carries no difficulty in its name;
// medium and hard have their own reward members. A wrong pairing here would still compile, since
// every entry has the same type.
const ChapterField<bool> kStarGoals[] = {
    {&SaveData::scenarioFirstEaglesAchievedEasy,
     [](BaseEncounter& e) -> bool& { return e.encounterRewards.firstRewardAchieved; },
     "First Eagle easy reward achievements have loaded"},
    {&SaveData::scenarioSecondEaglesAchievedEasy,
     [](BaseEncounter& e) -> bool& { return e.encounterRewards.secondRewardAchieved; },
     "Second Eagle easy reward achievements have loaded"},
    {&SaveData::scenarioThirdEaglesAchievedEasy,
     [](BaseEncounter& e) -> bool& { return e.encounterRewards.thirdRewardAchieved; },
     "Third Eagle easy reward achievements have loaded"},
    {&SaveData::scenarioFirstEaglesAchievedMedium,
     [](BaseEncounter& e) -> bool& { return e.mediumEncounterRewards.firstRewardAchieved; },
     "First Eagle medium reward achievements have loaded"},
    {&SaveData::scenarioSecondEaglesAchievedMedium,
     [](BaseEncounter& e) -> bool& { return e.mediumEncounterRewards.secondRewardAchieved; },
     "Second Eagle medium reward achievements have loaded"},
    {&SaveData::scenarioThirdEaglesAchievedMedium,
     [](BaseEncounter& e) -> bool& { return e.mediumEncounterRewards.thirdRewardAchieved; },
     "Third Eagle medium reward achievements have loaded"},
    {&SaveData::scenarioFirstEaglesAchievedHard,
     [](BaseEncounter& e) -> bool& { return e.hardEncounterRewards.firstRewardAchieved; },
     "First Eagle hard reward achievements have loaded"},
    {&SaveData::scenarioSecondEaglesAchievedHard,
     [](BaseEncounter& e) -> bool& { return e.hardEncounterRewards.secondRewardAchieved; },
     "Second Eagle hard reward achievements have loaded"},
    {&SaveData::scenarioThirdEaglesAchievedHard,
     [](BaseEncounter& e) -> bool& { return e.hardEncounterRewards.thirdRewardAchieved; },
     "Third Eagle hard reward achievements have loaded"},
};

// Two independent flags per chapter; a chapter with neither set is stored as false in both arrays.
const ChapterField<bool> kDifficulties[] = {
    {&SaveData::medium, [](BaseEncounter& e) -> bool& { return e.difficulty.medium; }, "Medium has loaded"},
    {&SaveData::hard, [](BaseEncounter& e) -> bool& { return e.difficulty.hard; }, "Hard has loaded"},
};

// Only logs. The caller must still return without a record, and SaveKorvanDeck then shows the
// player the notice.
void BuildFailed(const std::string& why) {
    engine::Log::Error("SaveAndLoadManager: " + why + "; the game was not saved");
}

// One bad entry costs that entry, never the save.
void EntryLeftOut(const std::string& what) {
    engine::Log::Error("SaveAndLoadManager: " + what);
}

// The ids of a list in its order, duplicates kept; an entry that holds no card is left out.
template <class List>
SaveData::IntArray CardIds(const List& list, const char* name) {
    // Leaving an entry out closes the gap: a list of card 7, nothing, card 9 is saved as 7, 9.
    // That suits decks, which are stored as ids, but not the per-position arrays, which use
    // Earlier instead. An empty list gives a present, empty array, so loading it empties the
    // record's deck rather than leaving the old one.
    std::vector<int32_t> ids;
    ids.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i])
            ids.push_back(list[i]->id);
        else
            EntryLeftOut(std::string(name) + " holds no card at position " + std::to_string(i) +
                         "; it is left out of the save");
    }
    return ids;
}

// What the record held at a position before: a table entry that is missing keeps its place in the
// per-position arrays and the progress saved for it.
template <class T>
T Earlier(const std::optional<std::vector<T>>& saved, size_t i) {
    // Gives 0 or false when the record has no such array or is shorter than the table. With three
    // saved values, position 1 gives the second of them and position 5 gives the default.
    return saved && i < saved->size() ? T((*saved)[i]) : T{};
}

// Reports the empty entries of a table once, however many arrays keep their places.
template <class Entry>
void ReportEmptyEntries(const std::vector<std::shared_ptr<Entry>>& table, const char* name,
                        const char* kind) {
    // Called once per table, before or apart from the loops that fill its arrays, so an empty
    // chapter gives one log line and not one for every chapter field.
    for (size_t i = 0; i < table.size(); ++i)
        if (!table[i])
            EntryLeftOut(std::string(name) + " holds no " + kind + " at position " + std::to_string(i) +
                         "; its saved values are kept");
}

// An empty hand or trait slot is stored as 0, which loading reads back as no card, or for a trait as
// the default trait.
int32_t SlotID(const std::shared_ptr<BaseCard>& card) {
    // No log line here: an empty slot is an ordinary state, unlike an empty entry in a deck list.
    return card ? card->id : 0;
}

// An absent array counts as length 0. Taken into a std::min over several arrays, it brings the
// shared count to 0, so a loop up to that count never dereferences an absent one.
template <class T>
size_t SavedLength(const std::optional<std::vector<T>>& array) {
    return array ? array->size() : 0;
}

// Takes a present array into the in-memory record; an absent one leaves the record's field alone.
template <class T>
bool Take(const std::optional<std::vector<T>>& saved, std::optional<std::vector<T>>& into,
          const char* message) {
    // The result tells the caller whether the array was there, so that live tables are changed
    // only from arrays that can be dereferenced.
    if (!saved) return false;
    into = saved;
    // A null message takes the array silently, for groups that log together or not at all.
    if (message) DebugLog(message);
    return true;
}

// Takes a scalar that only counts when it is not 0.
void TakeIfSet(int32_t saved, int32_t& into, const char* message) {
    // A saved 0 is treated as not set and the record keeps what it had, without a log line.
    if (saved == 0) return;
    into = saved;
    DebugLog(message);
}

// Stores the value as it stands, 0 included: a saved 0 replaces a 5 in the record, where TakeIfSet
// would keep the 5.
void TakeValue(int32_t saved, int32_t& into, const char* message) {
    into = saved;
    DebugLog(message);
}

// A separate overload is needed because the target is taken by reference, and a bool cannot bind
// to an int32_t reference.
void TakeValue(bool saved, bool& into, const char* message) {
    into = saved;
    DebugLog(message);
}

// Fills the record's field and, when there is a table, the matching field of its encounters. A
// null table is allowed: the record still takes the whole array.
template <class T>
void TakeChapterField(const SaveData& loaded, SaveData& into, const ChapterField<T>& f,
                      EncounterDatabase* encounters) {
    const auto& saved = loaded.*(f.saved);
    if (!saved) return;
    into.*(f.saved) = saved;
    if (encounters) {
        // The array and the table may differ in length. With 10 saved values and 12 chapters, the
        // first 10 chapters are set and the last two keep what they have; with 12 values and 10
        // chapters, the last two values stay in the record alone. An empty chapter is skipped, and
        // its value in the record is what Earlier finds at the next save.
        const size_t n = std::min(saved->size(), encounters->encounters.size());
        for (size_t i = 0; i < n; ++i)
            if (const auto& encounter = encounters->encounters[i]) f.field(*encounter) = (*saved)[i];
    }
    DebugLog(f.message);
}

// Gives the field one value per table position, in table order, because loading matches by
// position. The record being filled must be a different object from the earlier one, whose array
// is still read for empty entries.
template <class T>
void BuildChapterField(const std::vector<std::shared_ptr<BaseEncounter>>& encounters, const SaveData& before,
                       SaveData& into, const ChapterField<T>& f) {
    std::vector<T> values;
    values.reserve(encounters.size());
    for (size_t i = 0; i < encounters.size(); ++i)
        values.push_back(encounters[i] ? f.field(*encounters[i]) : Earlier(before.*(f.saved), i));
    into.*(f.saved) = std::move(values);
}

// Loading goes on without the table. BuildSaveData refuses to build while any of these tables is
// absent, so the values kept in the record are not overwritten by a save made without it.
void MissingTable(const char* table, const char* what) {
    engine::Log::Error(std::string("SaveAndLoadManager: no ") + table + " is loaded; the saved " + what +
                       " stay in the save record only");
}

}  // namespace

// Collects the whole state from the live managers, or gives nothing when one of them is absent. It
// is const and reads saveData just for the values of empty table entries; SaveKorvanDeck is what
// makes the result current.
std::optional<SaveData> SaveAndLoadManager::BuildSaveData() const {
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    Player* player = Player::Instance();
    CardDatabase* cards = CardDatabase::Instance();
    EncounterDatabase* encounters = EncounterDatabase::Instance();
    DailyRoster* roster = DailyRoster::Instance();
    CommendationDatabase* commendations = CommendationDatabase::Instance();
    // All six are checked before the first one is used, since the code below dereferences them
    // without further tests. A new manager used below needs a row here too.
    const std::pair<const char*, bool> managers[] = {
        {"KorvanDeckManager", decks != nullptr}, {"Player", player != nullptr},
        {"CardDatabase", cards != nullptr},      {"EncounterDatabase", encounters != nullptr},
        {"DailyRoster", roster != nullptr},      {"CommendationDatabase", commendations != nullptr},
    };
    for (const auto& [name, found] : managers)
        if (!found) {
            // Stops at the first one not found, in the order of the list: with both Player and
            // DailyRoster absent, the log names Player.
            BuildFailed(std::string("no ") + name + " is loaded");
            return std::nullopt;
        }

    // Built apart and handed back whole, so that a save that stops part-way changes nothing.
    SaveData s;
    s.deck1CardID = CardIds(decks->deck1, "deck1");
    s.deck2CardID = CardIds(decks->deck2, "deck2");
    s.deck3CardID = CardIds(decks->deck3, "deck3");
    s.deck4CardID = CardIds(decks->deck4, "deck4");
    // The altHand lists are stored under the secondary names; ApplyLoadedRecord reads them back
    // under those same names.
    s.secondary1CardID = CardIds(decks->altHand1, "altHand1");
    s.secondary2CardID = CardIds(decks->altHand2, "altHand2");
    s.secondary3CardID = CardIds(decks->altHand3, "altHand3");
    s.secondary4CardID = CardIds(decks->altHand4, "altHand4");
    s.interrogation1CardID = CardIds(decks->interrogation1, "interrogation1");
    s.interrogation2CardID = CardIds(decks->interrogation2, "interrogation2");
    s.interrogation3CardID = CardIds(decks->interrogation3, "interrogation3");
    s.interrogation4CardID = CardIds(decks->interrogation4, "interrogation4");
    s.shuffledDeck = CardIds(decks->shuffledDeck, "shuffledDeck");
    // The saved hand has exactly four places whatever the display holds. Two cards on display give
    // their two ids followed by 0, 0; a fifth card would not be saved. Position matters here, so
    // an empty slot becomes 0 instead of being left out as in CardIds.
    std::vector<int32_t> hand(4, 0);
    for (size_t i = 0; i < hand.size() && i < decks->cardsOnDisplay.size(); ++i)
        hand[i] = SlotID(decks->cardsOnDisplay[i]);
    s.cardsOnDisplayCardID = std::move(hand);
    s.trait1ID = SlotID(decks->trait1);
    s.trait2ID = SlotID(decks->trait2);
    s.trait3ID = SlotID(decks->trait3);
    s.trait4ID = SlotID(decks->trait4);
    s.currentDeck = player->currentDeck;

    // The five card arrays run in parallel: index i means the same table entry in all of them.
    // Loading depends on this, so every pass of the loop must add one value to each array.
    const size_t cardCount = cards->cards.size();
    std::vector<int32_t> ids, quantities, levels, experience;
    std::vector<bool> unlocked;
    ids.reserve(cardCount);
    quantities.reserve(cardCount);
    levels.reserve(cardCount);
    experience.reserve(cardCount);
    unlocked.reserve(cardCount);
    ReportEmptyEntries(cards->cards, "CardDatabase", "card");
    for (size_t i = 0; i < cardCount; ++i) {
        const std::shared_ptr<BaseCard>& card = cards->cards[i];
        // An empty entry still adds a value. If entry 2 is empty and the record had level 3 there,
        // level 3 is written again at index 2; adding nothing would move the level of entry 3 to
        // index 2, and a load would give it to the wrong card.
        ids.push_back(card ? card->id : Earlier(saveData.cardID, i));
        unlocked.push_back(card ? card->isUnlocked : Earlier(saveData.isUnlocked, i));
        quantities.push_back(card ? card->quantityInInventory : Earlier(saveData.quantityOfCard, i));
        levels.push_back(card ? card->currentLevel : Earlier(saveData.cardLevel, i));
        experience.push_back(card ? card->currentXpCount : Earlier(saveData.cardExp, i));
    }
    s.cardID = std::move(ids);
    s.isUnlocked = std::move(unlocked);
    s.quantityOfCard = std::move(quantities);
    s.cardLevel = std::move(levels);
    s.cardExp = std::move(experience);

    s.experience = player->experience;
    s.level = player->level;
    s.credits = player->credits;
    s.judgeJewels = player->judgeJewels;
    s.varnels = player->varnels;
    s.storyProgress = player->storyProgress;

    // Every chapter array gets the length of this table, including places whose entry is empty.
    const auto& chapters = encounters->encounters;
    ReportEmptyEntries(chapters, "EncounterDatabase", "encounter");
    for (const auto& f : kChapterUnlocks) BuildChapterField(chapters, saveData, s, f);
    BuildChapterField(chapters, saveData, s, kClueCardsTally);
    BuildChapterField(chapters, saveData, s, kChapterCompleted);
    for (const auto& f : kStarGoals) BuildChapterField(chapters, saveData, s, f);
    for (const auto& f : kDifficulties) BuildChapterField(chapters, saveData, s, f);

    // For health and armour the record's StartTime fields hold the player's target times; the
    // three fields after them hold start times under matching names.
    s.healthTimerStartTime = player->healthTimerTargetTime;
    s.armourTimerStartTime = player->armourTimerTargetTime;
    s.hasWatchedAdvertStartTime = player->hasWatchedAdvertStartTime;
    s.hasPurchasedFourHourPackStartTime = player->hasPurchasedFourHourPackStartTime;
    s.hasPurchasedDayPackStartTime = player->hasPurchasedDayPackStartTime;
    s.dailyPerpsArrested = player->dailyPerpsArrested;
    s.dailyCodeAlertsResponded = player->dailyCodeAlertsResponded;
    s.dailyVarnelPlayed = player->dailyVarnelPlayed;
    s.dailyCardsReceived = player->dailyCardsReceived;
    s.dailyPerpsInterrogated = player->dailyPerpsInterrogated;
    s.dailyTaskDate = player->dailyTaskDate;
    s.hasClaimedDailyReward = player->hasClaimedDailyReward;
    s.hasDailyReset = player->hasDailyReset;

    // The tasks are held by value, so there are no empty entries to fill from the earlier record.
    // Both flags are added in the same pass, which keeps the two arrays the same length.
    std::vector<bool> taskUnlocked, taskClaimed;
    for (const DailyTask& task : roster->dailyTasks) {
        taskUnlocked.push_back(task.hasUnlocked);
        taskClaimed.push_back(task.hasClaimed);
    }
    s.hasUnlockedDailyTask = std::move(taskUnlocked);
    s.hasClaimedDailyTask = std::move(taskClaimed);

    s.completeZephrin = player->completeZephrin;

    std::vector<bool> goalUnlocked, goalClaimed;
    ReportEmptyEntries(commendations->commendations, "CommendationDatabase", "commendation");
    for (size_t i = 0; i < commendations->commendations.size(); ++i) {
        // As with the cards, an empty entry keeps its place and both its earlier flags, so that
        // later commendations stay at their own index.
        const std::shared_ptr<BaseCommendation>& goal = commendations->commendations[i];
        goalUnlocked.push_back(goal ? goal->commendation.hasUnlocked
                                    : Earlier(saveData.hasUnlockedCommendation, i));
        goalClaimed.push_back(goal ? goal->commendation.hasClaimed
                                   : Earlier(saveData.hasClaimedCommendation, i));
    }
    s.hasUnlockedCommendation = std::move(goalUnlocked);
    s.hasClaimedCommendation = std::move(goalClaimed);

    s.fourHourPackCardID = player->fourHourPackCardID;
    s.dailyPackItemCardID = player->dailyPackItemCardID;
    s.dailyPackItemCardAmount = player->dailyPackItemCardAmount;
    s.hasShownRateUsPopUp = player->hasShownRateUsPopUp;
    s.hasSetRateAppStartTime = player->hasSetRateAppStartTime;
    s.hasSetFrontPageDealStartTime = player->hasSetFrontPageDealStartTime;
    s.completeZephrinMedium = player->completeZephrinMedium;
    s.completeZephrinHard = player->completeZephrinHard;
    s.completeUpgraded = player->completeUpgraded;
    s.completeUpgradedMedium = player->completeUpgradedMedium;
    s.completeUpgradedHard = player->completeUpgradedHard;
    s.completeVQZ = player->completeVQZ;
    s.completeVQZMedium = player->completeVQZMedium;
    s.completeVQZHard = player->completeVQZHard;
    s.dailyCommonCardID = player->dailyCommonCardID;
    s.dailyUncommonCardID = player->dailyUncommonCardID;
    s.dailyRareCardID = player->dailyRareCardID;
    s.dailyEpicCardID = player->dailyEpicCardID;
    s.dailySpecialCardID = player->dailySpecialCardID;
    s.hasSetDailyDealDate = player->hasSetDailyDealDate;
    s.dailyPackShopID = player->dailyPackShopID;
    s.hasPurchasedDailyCommon = player->hasPurchasedDailyCommon;
    s.hasPurchasedDailyUncommon = player->hasPurchasedDailyUncommon;
    s.hasPurchasedDailyRare = player->hasPurchasedDailyRare;
    s.hasPurchasedDailyEpic = player->hasPurchasedDailyEpic;
    s.hasPurchasedDailySpecial = player->hasPurchasedDailySpecial;
    s.hasSetDroneAdvertDate = player->hasSetDroneAdvertDate;
    s.hasClaimedDailyDroneEagle = player->hasClaimedDailyDroneEagle;
    s.numberOfCreditAds = player->numberOfCreditAds;
    s.hasSetDroneAdvertTimer = player->hasSetDroneAdvertTimer;
    s.arrestProgress = player->arrestProgress;
    s.killProgress = player->killProgress;
    s.patrolProgress = player->patrolProgress;
    s.facebookProgress = player->facebookProgress;
    s.twitterProgress = player->twitterProgress;
    s.purchaseProgress = player->purchaseProgress;
    s.hasPurchasedMK1Pack = player->hasPurchasedMK1Pack;
    s.identifierGameNotBooted = player->identifierGameNotBooted;
    return s;
}

// Returns true only when the record was built and written. A failed build leaves saveData
// untouched, whereas a failed write leaves the newly built record in memory.
bool SaveAndLoadManager::SaveKorvanDeck() {
    std::optional<SaveData> built = BuildSaveData();
    if (!built) {
        // The write was never reached, so the notice has to be asked for here;
        // SaveAndLoad::SaveData shows its own failures.
        SaveAndLoad::NoticeFailedSave();
        return false;
    }
    // Must come before the write, because SaveAndLoad::SaveData takes the record from this manager
    // and not from an argument.
    saveData = std::move(*built);
    const bool written = SaveAndLoad::SaveData();
    DebugLog("<color=green> Data Saved </color>");
    return written;
}

// Starts the load, whose work is spread over several frames. Callers find the end by hasLoaded or
// by progress reaching 1, not by the return of this call.
void SaveAndLoadManager::LoadKorvanDeck() {
    progress = 0;
    StartCoroutine(LoadingRoutine());
}

void SaveAndLoadManager::UnlockGrenadesOnce() {
    CardDatabase* cards = CardDatabase::Instance();
    if (!cards) {
        // Left for a start that has the card table.
        engine::Log::Error(
            "SaveAndLoadManager: no CardDatabase is loaded; the grenade cards were not unlocked");
        return;
    }
    // An id that the table does not have is skipped, and the rest are still unlocked.
    for (int32_t id : kGrenadeCardIDs)
        if (std::shared_ptr<BaseCard> card = cards->FindByID(id)) card->isUnlocked = true;
    // Told once after all the ids, not once per card.
    cards->CardsChanged();
    // Set last, so that the early return above leaves it at 0 and the next load tries again.
    engine::Preferences::SetInt(kUnlockGrenadesKey, 1);
}

// The order matters: the new-game check comes before LoadData, so that on a first start the fresh
// state has been written and LoadData has a file to read. The record is applied last, once a file
// has been chosen.
engine::Routine SaveAndLoadManager::LoadingRoutine() {
    // While this key stays 0 the block runs at every load and sets the day marks again; the
    // new-game part inside has its own key and stops once that is set.
    if (engine::Preferences::GetInt(kTutorialKey) == 0) {
        if (Player* player = Player::Instance()) {
            // Set before SaveKorvanDeck below, so that the first save already carries the day.
            player->dailyTaskDate = GameTimeManager::GetDay();
            player->SetRateAppStartTime(GameTimeManager::GetEpochTime());
        } else {
            engine::Log::Error(
                "SaveAndLoadManager: no Player is loaded; the first start's day marks were not set");
        }
        co_await engine::EndOfFrame{};
        if (engine::Preferences::GetInt(kNewGameKey) == 0) {
            // Preferences can be lost while the save is not: a first start is one without a save that
            // loads, and a save that loads is never replaced by a new game.
            if (const std::optional<std::string> save = SaveAndLoad::FindSave()) {
                engine::Log::Warning("SaveAndLoadManager: the preferences say this is a new game, but " +
                                     *save + " loads; the save is kept and loaded");
                // Puts the lost preference back, so that later starts do not search for a save
                // again.
                engine::Preferences::SetInt(kNewGameKey, 1);
            } else if (SaveKorvanDeck()) {
                // A fresh state that could not be stored is tried again at the next start.
                engine::Preferences::SetInt(kNewGameKey, 1);
            }
        }
    }
    if (engine::Preferences::GetInt(kUnlockGrenadesKey) == 0) UnlockGrenadesOnce();
    co_await engine::NextFrame{};
    // The returned record is not used, since savedData holds it too. If FindSave has just run with
    // no save after it, this takes what was found there without reading the files again.
    SaveAndLoad::LoadData();
    while (!SaveAndLoad::hasLoaded) co_await engine::NextFrame{};
    // When no file has loaded and nothing was saved in this run, this record is all zero and
    // absent: arrays and tables are left alone, the level becomes 1 and the traits become the
    // default card.
    ApplyLoadedRecord(SaveAndLoad::savedData);
    co_await engine::NextFrame{};
    // Set one frame after the record is applied, so whoever waits on either value finds the loaded
    // state in place. This hasLoaded is the manager's own, not the one in SaveAndLoad tested
    // above.
    progress = 1;
    hasLoaded = true;
}

// Copies a loaded record into saveData and the flags and counts of the live tables. Decks, traits
// and player values go to saveData alone; Player and KorvanDeckManager are not touched here.
// Absent arrays leave the record as it was, while plain values mostly overwrite it.
void SaveAndLoadManager::ApplyLoadedRecord(const SaveData& s) {
    SaveData& d = saveData;

    // The id array decides for the whole group: without it the levels, experience, quantities and
    // unlocks are ignored even if present.
    if (s.cardID) {
        d.cardID = s.cardID;
        Take(s.cardLevel, d.cardLevel, nullptr);
        Take(s.cardExp, d.cardExp, nullptr);
        Take(s.quantityOfCard, d.quantityOfCard, nullptr);
        Take(s.isUnlocked, d.isUnlocked, nullptr);
        if (CardDatabase* cards = CardDatabase::Instance()) {
            // The shortest of the five arrays and the table sets the count. With 120 saved cards
            // and a table of 125, the last five keep the table's values; if any one array is
            // absent the count is 0 and no card changes.
            const size_t n =
                std::min({SavedLength(s.cardID), SavedLength(s.cardLevel), SavedLength(s.cardExp),
                          SavedLength(s.quantityOfCard), SavedLength(s.isUnlocked), cards->cards.size()});
            for (size_t i = 0; i < n; ++i) {
                BaseCard* card = cards->cards[i].get();
                if (!card) continue;
                // Matched by position, not by the saved id, so the order of the card table is part
                // of the save format: new cards belong at its end, or saved levels land on other
                // cards.
                card->currentLevel = (*s.cardLevel)[i];
                card->currentXpCount = (*s.cardExp)[i];
                card->quantityInInventory = (*s.quantityOfCard)[i];
                card->isUnlocked = (*s.isUnlocked)[i];
            }
            cards->CardsChanged();
        } else {
            MissingTable("CardDatabase", "cards");
        }
        DebugLog("Card IDs have loaded");
        DebugLog("Card Levels have loaded");
        DebugLog("Card Quantity has loaded");
        DebugLog("Unlocked Cards data loaded");
    }
    progress = 0.1f;

    Take(s.deck1CardID, d.deck1CardID, "Saved deck 1 has loaded");
    progress = 0.11f;
    Take(s.deck2CardID, d.deck2CardID, "Saved deck 2 has loaded");
    progress = 0.12f;
    Take(s.deck3CardID, d.deck3CardID, "Saved deck 3 has loaded");
    progress = 0.13f;
    Take(s.deck4CardID, d.deck4CardID, "Saved deck 4 has loaded");
    progress = 0.2f;
    Take(s.secondary1CardID, d.secondary1CardID, "Secondary hand 1 has loaded");
    progress = 0.21f;
    Take(s.secondary2CardID, d.secondary2CardID, "Secondary hand 2 has loaded");
    progress = 0.22f;
    Take(s.secondary3CardID, d.secondary3CardID, "Secondary hand 3 has loaded");
    progress = 0.23f;
    Take(s.secondary4CardID, d.secondary4CardID, "Secondary hand 4 has loaded");
    progress = 0.25f;
    Take(s.interrogation1CardID, d.interrogation1CardID, "Interrogation hand 1 has loaded");
    Take(s.interrogation2CardID, d.interrogation2CardID, "Interrogation hand 2 has loaded");
    Take(s.interrogation3CardID, d.interrogation3CardID, "Interrogation hand 3 has loaded");
    Take(s.interrogation4CardID, d.interrogation4CardID, "Interrogation hand 4 has loaded");

    // Turns the 0 that SlotID stores for an empty trait into the default trait, so the record
    // never holds 0 from a load unless the default itself is 0.
    auto trait = [](int32_t id) { return id == 0 ? kDefaultTraitCardID : id; };
    d.trait1ID = trait(s.trait1ID);
    d.trait2ID = trait(s.trait2ID);
    d.trait3ID = trait(s.trait3ID);
    d.trait4ID = trait(s.trait4ID);
    progress = 0.26f;
    // Taken without a test for 0, unlike the amounts below.
    d.currentDeck = s.currentDeck;
    progress = 0.3f;
    Take(s.shuffledDeck, d.shuffledDeck, "Shuffled deck has loaded");
    progress = 0.4f;
    if (s.cardsOnDisplayCardID) {
        // Always gives four places: a saved 7, 9 becomes 7, 9, 0, 0, and a saved array of six
        // keeps its first four. Code that reads the record's hand after a load can index all four.
        std::vector<int32_t> hand(4, 0);
        std::copy_n(s.cardsOnDisplayCardID->begin(), std::min<size_t>(4, s.cardsOnDisplayCardID->size()),
                    hand.begin());
        d.cardsOnDisplayCardID = std::move(hand);
        DebugLog("Cards on display has loaded");
    }
    progress = 0.5f;

    TakeIfSet(s.experience, d.experience, "Experience has loaded");
    progress = 0.6f;
    // A saved level of 0 means none was stored, and the record starts at level 1 instead of
    // keeping its old value as TakeIfSet would.
    if (s.level != 0)
        TakeValue(s.level, d.level, "Level has loaded");
    else
        d.level = 1;
    progress = 0.7f;
    TakeIfSet(s.credits, d.credits, "Credits have loaded");
    progress = 0.75f;
    TakeIfSet(s.judgeJewels, d.judgeJewels, "Judge Jewels have loaded");
    progress = 0.86f;
    TakeIfSet(s.varnels, d.varnels, "Varnels have loaded");
    TakeIfSet(s.storyProgress, d.storyProgress, "Story progress has loaded");
    progress = 0.87f;

    // The absence is logged once here and the null pointer passed on, so that the many calls below
    // still fill the record without logging it again.
    EncounterDatabase* encounters = EncounterDatabase::Instance();
    if (!encounters) MissingTable("EncounterDatabase", "story chapters");
    for (const auto& f : kChapterUnlocks) TakeChapterField(s, d, f, encounters);
    TakeChapterField(s, d, kClueCardsTally, encounters);
    TakeChapterField(s, d, kChapterCompleted, encounters);
    for (const auto& f : kStarGoals) TakeChapterField(s, d, f, encounters);
    progress = 0.88f;
    for (const auto& f : kDifficulties) TakeChapterField(s, d, f, encounters);

    TakeValue(s.healthTimerStartTime, d.healthTimerStartTime, "Health Timer Start Time has loaded");
    progress = 0.9f;
    TakeValue(s.armourTimerStartTime, d.armourTimerStartTime, "Armour Timer Start Time has loaded");
    progress = 0.91f;
    TakeValue(s.hasWatchedAdvertStartTime, d.hasWatchedAdvertStartTime, "Advert Timer has loaded");
    progress = 0.92f;
    TakeValue(s.hasPurchasedFourHourPackStartTime, d.hasPurchasedFourHourPackStartTime,
              "4 Hour Pack Timer has loaded");
    progress = 0.93f;
    TakeValue(s.hasPurchasedDayPackStartTime, d.hasPurchasedDayPackStartTime, "Day Pack Timer has loaded");
    progress = 0.94f;

    TakeValue(s.dailyPerpsArrested, d.dailyPerpsArrested, "Daily Perps arrested has loaded");
    TakeValue(s.dailyCodeAlertsResponded, d.dailyCodeAlertsResponded,
              "Daily Code Alerts responded has loaded");
    TakeValue(s.dailyVarnelPlayed, d.dailyVarnelPlayed, "Daily Varnel has loaded");
    TakeValue(s.dailyCardsReceived, d.dailyCardsReceived, "Daily cards received has loaded");
    TakeValue(s.dailyPerpsInterrogated, d.dailyPerpsInterrogated, "Daily Perp interrogated has loaded");
    TakeValue(s.dailyTaskDate, d.dailyTaskDate, "Daily task date has loaded");
    TakeValue(s.hasClaimedDailyReward, d.hasClaimedDailyReward, "Has claimed daily reward has loaded");
    TakeValue(s.hasDailyReset, d.hasDailyReset, "Has daily reset has loaded");

    // The task flags go back only as a pair.
    if (Take(s.hasUnlockedDailyTask, d.hasUnlockedDailyTask, nullptr) &&
        Take(s.hasClaimedDailyTask, d.hasClaimedDailyTask, nullptr)) {
        if (DailyRoster* roster = DailyRoster::Instance()) {
            // Limited by the shortest of the three, so a roster that has gained tasks keeps its
            // own flags for the new ones, and saved flags beyond the roster stay in the record.
            const size_t n = std::min(
                {s.hasUnlockedDailyTask->size(), s.hasClaimedDailyTask->size(), roster->dailyTasks.size()});
            for (size_t i = 0; i < n; ++i) {
                roster->dailyTasks[i].hasUnlocked = (*s.hasUnlockedDailyTask)[i];
                roster->dailyTasks[i].hasClaimed = (*s.hasClaimedDailyTask)[i];
            }
        } else {
            MissingTable("DailyRoster", "daily tasks");
        }
    }
    progress = 0.99f;

    TakeValue(s.completeZephrin, d.completeZephrin, "Total Zephrin has loaded");

    // May be null: the flags then go to the record alone, and the error is logged only if there
    // were flags to apply.
    CommendationDatabase* goals = CommendationDatabase::Instance();
    if (!goals && (s.hasUnlockedCommendation || s.hasClaimedCommendation))
        MissingTable("CommendationDatabase", "commendations");
    // Handles one flag array; the member pointer chooses which flag of the commendation it sets.
    // Unlike the daily tasks, the two arrays are independent, so one can be applied when the other
    // is absent.
    auto takeGoals = [&](const SaveData::BoolArray& saved, SaveData::BoolArray& into,
                         bool Commendation::*flag, const char* message) {
        // Take comes first so that the record is filled even when there is no table to update.
        if (!Take(saved, into, message) || !goals) return;
        const size_t n = std::min(saved->size(), goals->commendations.size());
        for (size_t i = 0; i < n; ++i)
            if (const auto& goal = goals->commendations[i]) goal->commendation.*flag = (*saved)[i];
    };
    takeGoals(s.hasUnlockedCommendation, d.hasUnlockedCommendation, &Commendation::hasUnlocked,
              "Unlocked commendation has loaded");
    takeGoals(s.hasClaimedCommendation, d.hasClaimedCommendation, &Commendation::hasClaimed, nullptr);
    // Comes after both arrays, so that listeners see the unlocked and claimed flags together.
    if (goals) goals->CommendationsChanged();

    // From here to the end the values are taken as they stand, so a 0 or false in the file
    // replaces what the record held. A field added to BuildSaveData needs its line here as well,
    // or it is saved but never comes back.
    TakeValue(s.fourHourPackCardID, d.fourHourPackCardID, "Four hour card pack ID has loaded");
    TakeValue(s.dailyPackItemCardID, d.dailyPackItemCardID, "Daily card pack ID has loaded");
    TakeValue(s.dailyPackItemCardAmount, d.dailyPackItemCardAmount, "Daily card pack amount has loaded");
    TakeValue(s.hasShownRateUsPopUp, d.hasShownRateUsPopUp, "Shown rate us pop up has loaded");
    TakeValue(s.hasSetRateAppStartTime, d.hasSetRateAppStartTime, "Rate app start time has loaded");
    TakeValue(s.hasSetFrontPageDealStartTime, d.hasSetFrontPageDealStartTime,
              "Front page deal start time has loaded");
    TakeValue(s.completeZephrinMedium, d.completeZephrinMedium, "Total Zephrin medium has loaded");
    TakeValue(s.completeZephrinHard, d.completeZephrinHard, "Total Zephrin hard has loaded");
    TakeValue(s.completeUpgraded, d.completeUpgraded, "Total Upgraded has loaded");
    TakeValue(s.completeUpgradedMedium, d.completeUpgradedMedium, "Total Upgraded medium has loaded");
    TakeValue(s.completeUpgradedHard, d.completeUpgradedHard, "Total Upgraded hard has loaded");
    TakeValue(s.completeVQZ, d.completeVQZ, "Total VQZ has loaded");
    TakeValue(s.completeVQZMedium, d.completeVQZMedium, "Total VQZ medium has loaded");
    TakeValue(s.completeVQZHard, d.completeVQZHard, "Total VQZ hard has loaded");
    TakeValue(s.dailyCommonCardID, d.dailyCommonCardID, "Daily common card has loaded");
    TakeValue(s.dailyUncommonCardID, d.dailyUncommonCardID, "Daily uncommon card has loaded");
    TakeValue(s.dailyRareCardID, d.dailyRareCardID, "Daily rare card has loaded");
    TakeValue(s.dailyEpicCardID, d.dailyEpicCardID, "Daily epic card has loaded");
    TakeValue(s.dailySpecialCardID, d.dailySpecialCardID, "Daily special card has loaded");
    TakeValue(s.hasSetDailyDealDate, d.hasSetDailyDealDate, "Daily deal date has loaded");
    TakeValue(s.dailyPackShopID, d.dailyPackShopID, "Daily pack shop ID has loaded");
    TakeValue(s.hasPurchasedDailyCommon, d.hasPurchasedDailyCommon, "Has purchased daily common has loaded");
    TakeValue(s.hasPurchasedDailyUncommon, d.hasPurchasedDailyUncommon,
              "Has purchased daily uncommon has loaded");
    TakeValue(s.hasPurchasedDailyRare, d.hasPurchasedDailyRare, "Has purchased daily rare has loaded");
    TakeValue(s.hasPurchasedDailyEpic, d.hasPurchasedDailyEpic, "Has purchased daily epic has loaded");
    TakeValue(s.hasPurchasedDailySpecial, d.hasPurchasedDailySpecial,
              "Has purchased daily special has loaded");
    TakeValue(s.hasSetDroneAdvertDate, d.hasSetDroneAdvertDate, "Has set drone advert time has loaded");
    TakeValue(s.hasClaimedDailyDroneEagle, d.hasClaimedDailyDroneEagle,
              "Has claimed daily drone eagle has loaded");
    TakeValue(s.numberOfCreditAds, d.numberOfCreditAds, "Number of credit ads has loaded");
    TakeValue(s.hasSetDroneAdvertTimer, d.hasSetDroneAdvertTimer, "Drone timer has loaded");
    TakeValue(s.arrestProgress, d.arrestProgress, "Arrest progress has loaded");
    TakeValue(s.killProgress, d.killProgress, "Kill progress has loaded");
    TakeValue(s.patrolProgress, d.patrolProgress, "Patrol progress has loaded");
    TakeValue(s.facebookProgress, d.facebookProgress, "Facebook progress has loaded");
    TakeValue(s.twitterProgress, d.twitterProgress, "Twitter progress has loaded");
    TakeValue(s.purchaseProgress, d.purchaseProgress, "Purchase progress has loaded");
    TakeValue(s.hasPurchasedMK1Pack, d.hasPurchasedMK1Pack, "Purchased mk1 pack has loaded");
    TakeValue(s.identifierGameNotBooted, d.identifierGameNotBooted,
              "Game not booted notification id has loaded");
}

}  // namespace game
