// The start-up load: the first start's fresh save, the one-time grenade unlock, and the loaded record
// going into the in-memory record and back into the tables by position.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <map>
#include <string>
#include <type_traits>

#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "game/core/SaveFileText.h"
#include "tests/game/core/SaveTestWorld.h"

using namespace engine;
using namespace game;
using savetest::DistinctScalars;
using savetest::SaveWorld;
using savetest::Scalars;

namespace {

// Starts the load from inside a frame, as the start-up sequence does.
struct LoadOnFirstUpdate : Behaviour {
    // Must be set before the next frame runs, because Update calls straight through it.
    SaveAndLoadManager* saver = nullptr;
    // Frame number of the call, or -1 while the load has not been started. Update also uses it as
    // its guard, so later frames do not start the load again.
    int calledAt = -1;
    void Update() override {
        if (calledAt >= 0) return;
        calledAt = Time::frameCount();
        saver->LoadKorvanDeck();
    }
};

// Every field of a record set, scalars non-zero.
struct FillEveryField {
    int next = 1;
    // The formula steps over zero, which several fields treat as nothing saved: the first value is
    // -963, a counter of 27 gives -1 and 28 gives 36.
    void operator()(const char*, int32_t& f) { f = next++ * 37 - 1000; }
    void operator()(const char*, bool& f) {
        f = true;
        ++next;
    }
    void operator()(const char*, SaveData::IntArray& f) {
        // Lengths run through 2, 3 and 4 with the counter, and the entries are the counter itself:
        // at 1 the array is {1, 1, 1}, at 2 it is four 2s.
        f = std::vector<int32_t>(next % 3 + 2, next);
        ++next;
    }
    void operator()(const char*, SaveData::BoolArray& f) {
        f = std::vector<bool>(next % 3 + 2, true);
        ++next;
    }
};

// Each test gets its own world in w. Tests that loop over cases declare a local SaveWorld that
// hides it and takes over the process-wide clock, preferences and data path. The local world's
// destructor clears the clock and the path, so w must not be used for a load once such a loop has
// run.
struct SaveLoadingTest : ::testing::Test {
    SaveWorld w;
    LoadOnFirstUpdate* starter = nullptr;

    void SetUp() override { ASSERT_TRUE(w.folder.Ok()); }
    void Prefs(int tutorial, int newGame, int unlockGrenades) {
        Preferences::SetInt("Tutorial", tutorial);
        Preferences::SetInt("NewGame", newGame);
        Preferences::SetInt("UnlockGrenades", unlockGrenades);
    }
    // The file a player's game left, holding this record.
    void Stored(const SaveData& record) {
        // A failed ASSERT leaves only this helper, not the calling test, but the test is still
        // marked as failed.
        ASSERT_TRUE(File::WriteAllText(w.Current(), *SaveFileText::Write(record)));
    }
    void StartLoad() {
        // The starter acts only when a frame runs, so this call alone does not begin the load.
        starter = GameObject::Create("Init")->AddComponent<LoadOnFirstUpdate>();
        starter->saver = w.saver;
    }
    // Runs the whole load; the number of frames after the calling one until hasLoaded.
    int Load() {
        StartLoad();
        w.engine->RunFrame();
        int frames = 0;
        // The limit turns a load that never ends into the result 10, which fails a check for 2
        // instead of hanging the test run.
        while (!w.saver->hasLoaded && frames < 10) {
            w.engine->RunFrame();
            ++frames;
        }
        return frames;
    }
};

// The three starts differ in what the calling frame does and then share one course: progress is 0
// after the calling frame, 0.99 after the next, and 1 together with hasLoaded after the second.
TEST_F(SaveLoadingTest, EachKindOfStartPreparesItsOwnWayAndFinishesTwoFramesLater) {
    struct Case {
        const char* name;
        int tutorial, newGame;
        bool freshSave, dayMarks;
    };
    // A fresh save needs both preferences at 0: in the last case NewGame is 0 too, but with
    // Tutorial at 1 no file is written and NewGame stays 0. The day marks follow Tutorial in these
    // cases, whatever NewGame holds.
    const Case cases[] = {
        {"very first start", 0, 0, true, true},
        {"tutorial not finished", 0, 1, false, true},
        {"tutorial finished", 1, 0, false, false},
    };
    for (const Case& c : cases) {
        // A world per case, so that no file or preference left by one case decides the next.
        SaveWorld w;
        Preferences::SetInt("Tutorial", c.tutorial);
        Preferences::SetInt("NewGame", c.newGame);
        auto* starter = GameObject::Create("Init")->AddComponent<LoadOnFirstUpdate>();
        starter->saver = w.saver;
        w.engine->RunFrame();  // the calling frame
        // Only the calling frame has run at this point, so the fresh save, the unlock and the day
        // marks must all be finished within it, before any waiting begins.
        EXPECT_EQ(File::Exists(w.Current()), c.freshSave) << c.name;
        EXPECT_EQ(Preferences::GetInt("NewGame"), c.freshSave ? 1 : c.newGame) << c.name;
        EXPECT_EQ(Preferences::GetInt("UnlockGrenades"), 1) << c.name;
        // 5 is the fake clock's day of the month, and the next check expects the same clock's full
        // count of seconds. A player that was not marked reads 0 in both.
        EXPECT_EQ(w.player->dailyTaskDate, c.dayMarks ? 5 : 0) << c.name;
        EXPECT_EQ(w.player->hasSetRateAppStartTime, c.dayMarks ? 1772712000 : 0) << c.name;
        EXPECT_FALSE(w.saver->hasLoaded);
        EXPECT_EQ(w.saver->progress, 0.0f);
        w.engine->RunFrame();
        EXPECT_FALSE(w.saver->hasLoaded) << c.name;
        // Progress close to 1 does not mean the record is ready; hasLoaded is still false in this
        // frame.
        EXPECT_FLOAT_EQ(w.saver->progress, 0.99f) << c.name;
        w.engine->RunFrame();
        EXPECT_TRUE(w.saver->hasLoaded) << c.name;
        EXPECT_EQ(w.saver->progress, 1.0f) << c.name;
        EXPECT_EQ(starter->calledAt + 2, Time::frameCount()) << c.name;
    }
}

TEST_F(SaveLoadingTest, TheFirstStartLoadsTheFreshSaveItJustWrote) {
    // With all three preferences at 0 the fresh save and the unlock both happen in one load.
    Prefs(0, 0, 0);
    LogCapture log;
    EXPECT_EQ(Load(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SaveAndLoad: Load successful from: " + w.Current()));
    // The fresh save was made before the unlock, and loading it put the scene state back.
    EXPECT_FALSE(w.cards->cards[9]->isUnlocked);
    EXPECT_FALSE(w.cards->cards[10]->isUnlocked);
    // Eight ids, because the fresh save was built from the scene's deck1, which holds eight cards.
    EXPECT_EQ(w.saver->saveData.deck1CardID->size(), 8u);
    EXPECT_EQ(w.saver->saveData.dailyTaskDate, 5);
}

// The unlock comes first and the saved flags are copied over it. With 9 saved entries positions 0
// to 8 are written, so the cards at 9 and 10 keep the unlock; with 12 the saved false values
// replace it. In the third case the preference is already 1, so the unlock is skipped and both
// cards stay locked.
TEST_F(SaveLoadingTest, TheGrenadesUnlockOnceAndTheSavedStateWinsWhereItReaches) {
    struct Case {
        const char* name;
        int unlockGrenades;
        size_t savedCards;
        bool unlocked;
    };
    const Case cases[] = {
        {"saved arrays end before cards 36 and 61", 0, 9, true},
        {"saved arrays reach them", 0, 12, false},
        {"unlocked once already", 1, 9, false},
    };
    for (const Case& c : cases) {
        SaveWorld w;
        Preferences::SetInt("Tutorial", 1);
        Preferences::SetInt("UnlockGrenades", c.unlockGrenades);
        SaveData s;
        s.cardID = std::vector<int32_t>(c.savedCards, 0);
        // All the card arrays get the same length. If one were absent, the group would not be
        // given back and the saved flags would never reach the cards.
        s.cardLevel = s.cardExp = s.quantityOfCard = s.cardID;
        s.isUnlocked = std::vector<bool>(c.savedCards, false);
        ASSERT_TRUE(File::WriteAllText(w.Current(), *SaveFileText::Write(s)));
        auto* starter = GameObject::Create("Init")->AddComponent<LoadOnFirstUpdate>();
        starter->saver = w.saver;
        // The calling frame and the two frames the load needs after it.
        w.engine->RunFrames(3);
        ASSERT_TRUE(w.saver->hasLoaded);
        EXPECT_EQ(w.cards->cards[9]->isUnlocked, c.unlocked) << c.name;   // id 36
        EXPECT_EQ(w.cards->cards[10]->isUnlocked, c.unlocked) << c.name;  // id 61
        EXPECT_EQ(Preferences::GetInt("UnlockGrenades"), 1) << c.name;
    }
}

TEST_F(SaveLoadingTest, SavedArraysGoBackByPositionWithinBothLengths) {
    // These preferences keep the fresh save, the day marks and the unlock out of this test. The
    // values set next differ from the saved ones, so a position that is overwritten can be told
    // from one left alone.
    Prefs(1, 1, 1);
    w.encounters->encounters[3]->isStoryUnlockedEasy = true;
    w.encounters->encounters[3]->scenario.clueCardsTally = 9;
    for (auto& task : w.roster->dailyTasks) task.hasUnlocked = task.hasClaimed = true;
    w.commendations->commendations[1]->commendation.hasUnlocked = true;
    SaveData s;
    s.cardID = std::vector<int32_t>(14, 1);  // longer than the table
    s.cardLevel = std::vector<int32_t>(14, 3);
    s.cardExp = std::vector<int32_t>(14, 30);
    s.quantityOfCard = std::vector<int32_t>(14, 2);
    s.isUnlocked = std::vector<bool>(14, true);
    s.isStoryUnlockedEasy = std::vector<bool>{true, true};  // shorter than the table
    s.clueCardsTally = std::vector<int32_t>{5};
    // Three unlocked and six claimed flags meet five tasks, and both are copied only up to the
    // shortest length, 3. Taken by its own length, the claimed array would clear all five tasks,
    // yet tasks 3 and 4 must stay claimed.
    s.hasUnlockedDailyTask = std::vector<bool>{false, false, false};
    s.hasClaimedDailyTask = std::vector<bool>{false, false, false, false, false, false};
    // Four flags for three commendations, and no claimed array beside them. Unlike the daily task
    // flags, these are given back without their partner.
    s.hasUnlockedCommendation = std::vector<bool>{false, false, true, true};
    Stored(s);
    EXPECT_EQ(Load(), 2);

    for (const auto& card : w.cards->cards) {
        EXPECT_EQ(card->currentLevel, 3);
        EXPECT_EQ(card->currentXpCount, 30);
        EXPECT_EQ(card->quantityInInventory, 2);
        EXPECT_TRUE(card->isUnlocked);
    }
    EXPECT_EQ(w.saver->saveData.cardLevel->size(), 14u);  // the extra entries stay in the record
    const auto& chapters = w.encounters->encounters;
    EXPECT_TRUE(chapters[0]->isStoryUnlockedEasy && chapters[1]->isStoryUnlockedEasy);
    EXPECT_FALSE(chapters[2]->isStoryUnlockedEasy);
    EXPECT_TRUE(chapters[3]->isStoryUnlockedEasy);  // beyond the saved array: the scene's value
    // The single saved entry reaches chapter 0 only, so chapter 3 keeps the 9 set before the load.
    EXPECT_EQ(chapters[0]->scenario.clueCardsTally, 5);
    EXPECT_EQ(chapters[3]->scenario.clueCardsTally, 9);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.roster->dailyTasks[i].hasUnlocked, i >= 3) << i;
        EXPECT_EQ(w.roster->dailyTasks[i].hasClaimed, i >= 3) << i;
    }
    EXPECT_EQ(w.commendations->commendations[1]->commendation.hasUnlocked, false);
    EXPECT_EQ(w.commendations->commendations[2]->commendation.hasUnlocked, true);
    // An array that was not in the file stays absent in the record; it does not become an empty
    // one.
    EXPECT_FALSE(w.saver->saveData.hasClaimedCommendation);
}

// The card arrays are tested as a group at two points: cardID decides whether the record takes
// them, and the full set decides whether the table gets them. The two daily task arrays also have
// to be present together before a task changes.
TEST_F(SaveLoadingTest, APartialGroupIsKeptInTheRecordButNotGivenBack) {
    struct Case {
        const char* name;
        bool cardID, cardExp, claimedTasks;
    };
    const Case cases[] = {
        {"no card ids: nothing of the cards is taken", false, true, true},
        {"one card array missing: no card changes", true, false, true},
        {"no claimed task flags: no task changes", true, true, false},
    };
    for (const Case& c : cases) {
        SaveWorld w;
        Preferences::SetInt("Tutorial", 1);
        Preferences::SetInt("UnlockGrenades", 1);
        SaveData s;
        if (c.cardID) s.cardID = std::vector<int32_t>(12, 0);
        s.cardLevel = std::vector<int32_t>(12, 4);
        if (c.cardExp) s.cardExp = std::vector<int32_t>(12, 40);
        s.quantityOfCard = std::vector<int32_t>(12, 5);
        s.isUnlocked = std::vector<bool>(12, true);
        s.hasUnlockedDailyTask = std::vector<bool>(5, true);
        if (c.claimedTasks) s.hasClaimedDailyTask = std::vector<bool>(5, true);
        ASSERT_TRUE(File::WriteAllText(w.Current(), *SaveFileText::Write(s)));
        auto* starter = GameObject::Create("Init")->AddComponent<LoadOnFirstUpdate>();
        starter->saver = w.saver;
        w.engine->RunFrames(3);
        ASSERT_TRUE(w.saver->hasLoaded);
        // Level 4 reaches the table only with both arrays present; otherwise the card keeps 1, the
        // level it was built with.
        const bool cardsBack = c.cardID && c.cardExp;
        EXPECT_EQ(w.cards->cards[0]->currentLevel, cardsBack ? 4 : 1) << c.name;
        // With only cardExp missing, the record holds the saved levels although the table did not
        // get them, so the two can differ after a load.
        EXPECT_EQ(w.saver->saveData.cardLevel.has_value(), c.cardID) << c.name;
        EXPECT_EQ(w.roster->dailyTasks[0].hasUnlocked, c.claimedTasks) << c.name;
        EXPECT_TRUE(w.saver->saveData.hasUnlockedDailyTask) << c.name;
    }
}

// What a stored zero turns into depends on the field: a trait id becomes 64 and the level becomes
// 1, while credits and judgeJewels keep what the record held before the load.
TEST_F(SaveLoadingTest, StoredZerosReadAsTheirDefaults) {
    Prefs(1, 1, 1);
    w.saver->saveData.credits = 5;  // what a first start's fresh save put there
    w.saver->saveData.judgeJewels = 6;
    SaveData s;
    // Only the first trait gets an id. The other three keep the value a new SaveData has and must
    // come back as 64, the id of the trait card in SaveWorld.
    s.trait1ID = 36;
    s.level = 0;
    s.experience = 7;
    s.currentDeck = 0;
    Stored(s);
    Load();
    const SaveData& d = w.saver->saveData;
    EXPECT_EQ(std::vector<int32_t>({d.trait1ID, d.trait2ID, d.trait3ID, d.trait4ID}),
              (std::vector<int32_t>{36, 64, 64, 64}));
    EXPECT_EQ(d.level, 1);
    EXPECT_EQ(d.experience, 7);
    EXPECT_EQ(d.credits, 5);
    EXPECT_EQ(d.judgeJewels, 6);
    EXPECT_EQ(d.varnels, 0);

    struct Hand {
        std::vector<int32_t> saved, loaded;
    };
    // The loaded hand has exactly four places: two saved ids are filled up with zeros, and of six
    // the last two are cut off.
    for (const Hand& h : {Hand{{54, 91}, {54, 91, 0, 0}}, Hand{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}}}) {
        SaveWorld w;
        Preferences::SetInt("Tutorial", 1);
        SaveData s;
        s.cardsOnDisplayCardID = h.saved;
        ASSERT_TRUE(File::WriteAllText(w.Current(), *SaveFileText::Write(s)));
        auto* starter = GameObject::Create("Init")->AddComponent<LoadOnFirstUpdate>();
        starter->saver = w.saver;
        w.engine->RunFrames(3);
        EXPECT_EQ(w.saver->saveData.cardsOnDisplayCardID, h.loaded);
    }
}

TEST_F(SaveLoadingTest, WithBothFilesUnusableNothingInTheTablesChanges) {
    Prefs(1, 1, 1);
    ASSERT_TRUE(File::WriteAllText(w.Current(), "damaged, not a save at all"));
    ASSERT_TRUE(File::WriteAllText(w.Backup(), "short"));
    // Values a new table would not have, so that copying defaults after the failed read would
    // show.
    w.cards->cards[2]->currentLevel = 3;
    w.encounters->encounters[1]->scenario.hasCompleted = true;
    w.roster->dailyTasks[4].hasClaimed = true;
    LogCapture log;
    EXPECT_EQ(Load(), 2);
    EXPECT_EQ(w.cards->cards[2]->currentLevel, 3);
    EXPECT_TRUE(w.encounters->encounters[1]->scenario.hasCompleted);
    EXPECT_TRUE(w.roster->dailyTasks[4].hasClaimed);
    SaveData expected;
    // The replacement of zeros runs even when no file could be read, so the traits are 64 and the
    // level is 1 while the other fields stay as a new SaveData has them.
    expected.trait1ID = expected.trait2ID = expected.trait3ID = expected.trait4ID = 64;
    expected.level = 1;
    EXPECT_EQ(w.saver->saveData, expected);
    // With debug logging off only the files' lines are written; both files are kept aside.
    EXPECT_EQ(log.Count(LogLevel::Debug, ""), 0);
    // The first line names the current file, so its trouble is reported before that of the backup.
    EXPECT_NE(log.Lines()[0].text.find(w.Current()), std::string::npos);
    // The copies carry the fake clock's time in their names, differ only in the extension and keep
    // the content unchanged.
    EXPECT_EQ(File::ReadAllText(w.folder / "savedData.damaged-20260305T120000Z.qvd"),
              "damaged, not a save at all");
    EXPECT_EQ(File::ReadAllText(w.folder / "savedData.damaged-20260305T120000Z.bak"), "short");
}

TEST_F(SaveLoadingTest, DebugLoggingNamesEveryStepThatCopiedSomething) {
    Prefs(1, 1, 1);
    w.debug->debug = true;
    SaveData s;
    // Non-zero scalars and non-empty arrays give every copying step something to take; a field
    // left at zero could drop its line from the total.
    FillEveryField fill;
    s.Reflect(fill);
    Stored(s);
    {
        // The capture ends with this block, so the lines of the second world are not mixed with
        // these.
        LogCapture log;
        Load();
        // The total has to be adjusted whenever a step that logs is added to the load or taken
        // out.
        EXPECT_EQ(log.Count(LogLevel::Debug, ""), 96);
        for (const char* line :
             {"Card IDs have loaded", "Unlocked Cards data loaded", "Saved deck 4 has loaded",
              "Interrogation hand 3 has loaded", "Judge Jewels have loaded",
              "Third Eagle hard reward achievements have loaded", "Unlocked commendation has loaded",
              "Game not booted notification id has loaded"})
            EXPECT_EQ(log.Count(LogLevel::Debug, line), 1) << line;
    }
    // Values of 0 that are not taken, and absent arrays, say nothing.
    SaveWorld quiet;
    Preferences::SetInt("Tutorial", 1);
    // SaveWorld leaves debug logging off, and without this the absent lines below would prove
    // nothing.
    quiet.debug->debug = true;
    SaveData sparse;
    sparse.credits = 0;
    sparse.experience = 0;
    ASSERT_TRUE(File::WriteAllText(quiet.Current(), *SaveFileText::Write(sparse)));
    LogCapture log;
    auto* starter = GameObject::Create("Init")->AddComponent<LoadOnFirstUpdate>();
    starter->saver = quiet.saver;
    quiet.engine->RunFrames(3);
    EXPECT_FALSE(log.Contains("Credits have loaded"));
    EXPECT_FALSE(log.Contains("Experience has loaded"));
    EXPECT_FALSE(log.Contains("Level has loaded"));
    EXPECT_FALSE(log.Contains("Card IDs have loaded"));
    // This step logs although the sparse record never sets its field, which also shows that
    // logging was on for the checks above.
    EXPECT_TRUE(log.Contains("Health Timer Start Time has loaded"));
}

TEST_F(SaveLoadingTest, MissingManagersAreReportedAndTheLoadStillFinishes) {
    Prefs(0, 0, 0);
    // Remove runs a frame of its own, so both calls come before the starter exists and the frames
    // counted by Load are those of the load alone.
    w.Remove(w.decks);  // the fresh save cannot be built
    w.Remove(w.cards);  // nor the grenades unlocked
    LogCapture log;
    EXPECT_EQ(Load(), 2);
    EXPECT_TRUE(w.saver->hasLoaded);
    EXPECT_EQ(Preferences::GetInt("NewGame"), 0);  // tried again next time
    EXPECT_EQ(Preferences::GetInt("UnlockGrenades"), 0);
    EXPECT_FALSE(File::Exists(w.Current()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no KorvanDeckManager is loaded"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no CardDatabase is loaded"));
}

// A full round trip: fill the game with distinct values and save it, wipe tables, record and
// player, then load and compare. Distinct values matter because two swapped fields with equal
// values would go unnoticed.
TEST_F(SaveLoadingTest, ASavedGameComesBackIntoTheTablesAndThePlayer) {
    Prefs(1, 1, 1);
    DistinctScalars distinct;
    w.player->Reflect(distinct);
    // Set after the distinct values so that it wins; 2 stays within the three levels SaveWorld
    // defines.
    w.player->level = 2;
    w.player->dailyTaskDate = 5;  // today: no daily reset on loading
    KorvanDeckManager& d = *w.decks;
    KorvanDeckManager::CardList* lists[] = {
        &d.deck1,          &d.deck2,          &d.deck3,       &d.deck4,          &d.altHand1,
        &d.altHand2,       &d.altHand3,       &d.altHand4,    &d.interrogation1, &d.interrogation2,
        &d.interrogation3, &d.interrogation4, &d.shuffledDeck};
    // Lengths cycle from 1 to 5 and cards through the twelve in the table. The first and last
    // lists share card 0, but with 1 and 3 entries they can still be told apart.
    for (size_t k = 0; k < std::size(lists); ++k)  // each list its own length and cards
        *lists[k] = KorvanDeckManager::CardList(k % 5 + 1, w.cards->cards[k % savetest::kCardCount]);
    for (size_t i = 0; i < w.cards->cards.size(); ++i)
        w.cards->cards[i]->currentXpCount = static_cast<int>(i) + 1;
    w.encounters->encounters[2]->hardEncounterRewards.secondRewardAchieved = true;
    w.commendations->commendations[2]->commendation.hasClaimed = true;
    w.roster->dailyTasks[1].hasUnlocked = true;
    ASSERT_TRUE(w.saver->SaveKorvanDeck());
    // A copy, because the manager's own record is wiped before the load.
    const SaveData saved = w.saver->saveData;
    Scalars was;
    w.player->Reflect(was);

    // A new run: the tables as the scenes build them, the player as constructed.
    for (auto& card : w.cards->cards) card->currentXpCount = 0;
    w.encounters->encounters[2]->hardEncounterRewards.secondRewardAchieved = false;
    w.commendations->commendations[2]->commendation.hasClaimed = false;
    w.roster->dailyTasks[1].hasUnlocked = false;
    w.saver->saveData = {};
    auto* fresh = GameObject::Create("PlayerData2")->AddComponent<Player>();
    // Copied while the old player still exists; after the next line w.player must not be used.
    fresh->korvanLevel = w.player->korvanLevel;
    w.Remove(w.player);
    EXPECT_EQ(Load(), 2);
    EXPECT_EQ(w.saver->saveData, saved);
    for (size_t i = 0; i < w.cards->cards.size(); ++i)
        EXPECT_EQ(w.cards->cards[i]->currentXpCount, static_cast<int>(i) + 1);
    EXPECT_TRUE(w.encounters->encounters[2]->hardEncounterRewards.secondRewardAchieved);
    EXPECT_TRUE(w.commendations->commendations[2]->commendation.hasClaimed);
    EXPECT_TRUE(w.roster->dailyTasks[1].hasUnlocked);

    // The player takes its values from the record in a call of its own, so this has to follow the
    // finished load.
    fresh->LoadPlayerData();
    ASSERT_TRUE(fresh->hasLoadedPlayerData);
    Scalars is, record;
    fresh->Reflect(is);
    // Reflect is not const, hence the cast; Scalars only reads the fields.
    const_cast<SaveData&>(saved).Reflect(record);
    for (const auto& [name, value] : was.values) {
        const bool savedUnderItsName = record.values.contains(name);
        // Player fields the record does not hold under the same name are skipped. The two target
        // times are compared even without such a field.
        if (savedUnderItsName || name == "healthTimerTargetTime" || name == "armourTimerTargetTime") {
            EXPECT_EQ(is.values[name], value) << name;
        }
    }
}

}  // namespace
