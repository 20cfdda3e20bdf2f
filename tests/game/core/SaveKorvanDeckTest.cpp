// Saving the game: the record rebuilt from the live objects, and the file it becomes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Notices.h"
#include "engine/reflect/EngineTypes.h"
#include "game/GameTypes.h"
#include "game/core/SaveFileText.h"
#include "tests/game/core/SaveTestWorld.h"

using namespace engine;
using namespace game;
using savetest::DistinctScalars;
using savetest::SaveWorld;
using savetest::Scalars;

namespace {

// Checks that SaveKorvanDeck turns the live game objects into a SaveData record and writes it to
// disk. Decks, card and chapter tables, daily tasks, commendations and the player in a SaveWorld
// feed saver->saveData, and the file is read back and compared with that record. Table values are
// matched by position, so the test data differs between neighbours to expose a swap. Failures come
// in two kinds: a missing manager stops the whole save, while an empty entry in a deck or table
// costs that entry alone. The last test makes the round trip with the shipped Data scene.
std::string RawBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The three ways a chapter's saved flag can go, so that neighbouring fields and chapters differ.
bool Pattern(size_t chapter, int field) {
    // For field 0, chapters 0 to 3 give the remainders 0, 2, 4, 1, so true, false, false, true.
    // Field 1 gives 3, 0, 2, 4, so false, true, false, false. Two fields next to each other in the
    // list never get the same row.
    return (chapter * 7 + static_cast<size_t>(field) * 3) % 5 < 2;
}

void SetChapterFlags(BaseEncounter& e, size_t i) {
    // The order is shared with chapterFlags in the test below: position f must mean the same flag
    // in both lists, as Pattern(i, f) is the one link between them. A flag added here goes into
    // the other list at the same place, and the 18 in both loops grows with it.
    bool* flags[] = {&e.isStoryUnlockedEasy,
                     &e.isStoryUnlockedMedium,
                     &e.isStoryUnlockedHard,
                     &e.scenario.hasPurchasedStoryEasy,
                     &e.scenario.hasPurchasedStoryMedium,
                     &e.scenario.hasPurchasedStoryHard,
                     &e.scenario.hasCompleted,
                     &e.encounterRewards.firstRewardAchieved,
                     &e.encounterRewards.secondRewardAchieved,
                     &e.encounterRewards.thirdRewardAchieved,
                     &e.mediumEncounterRewards.firstRewardAchieved,
                     &e.mediumEncounterRewards.secondRewardAchieved,
                     &e.mediumEncounterRewards.thirdRewardAchieved,
                     &e.hardEncounterRewards.firstRewardAchieved,
                     &e.hardEncounterRewards.secondRewardAchieved,
                     &e.hardEncounterRewards.thirdRewardAchieved,
                     &e.difficulty.medium,
                     &e.difficulty.hard};
    for (int f = 0; f < 18; ++f) *flags[f] = Pattern(i, f);
    // Gives 1, 4, 7 and 10 for the four chapters.
    e.scenario.clueCardsTally = static_cast<int32_t>(i * 3 + 1);
}

struct SaveKorvanDeckTest : ::testing::Test {
    SaveWorld w;
    void SetUp() override { ASSERT_TRUE(w.folder.Ok()); }
    // A game some way in: edited loadouts, progress on cards, chapters, tasks and goals.
    void PlayAWhile() {
        // Takes a position in the card table, not an id. The two agree for the lower positions
        // used here, but positions 9 and 10 hold the ids 36 and 61, which shows whether ids or
        // positions were saved.
        auto c = [&](int position) { return w.cards->cards[position]; };
        w.decks->deck1 = {c(3), c(3), c(5), c(0), c(1), c(2), c(4), c(6)};  // a card twice
        w.decks->deck2 = {c(8), c(7), c(6), c(5), c(4), c(3), c(2), c(1)};
        w.decks->altHand1 = {c(9)};
        w.decks->altHand2 = {c(10), c(9)};
        w.decks->altHand3 = {};
        w.decks->interrogation4 = {c(2), c(7)};
        w.decks->shuffledDeck = {c(6), c(2), c(4)};
        w.decks->cardsOnDisplay = {c(5), c(1), c(8), c(0)};
        w.decks->trait2 = c(9);
        for (size_t i = 0; i < w.cards->cards.size(); ++i) {
            BaseCard& card = *w.cards->cards[i];
            // The four values run in different cycles, so one copied into another's array would
            // show. Card 4 is locked, with quantity 6, level 1 and 40 experience.
            card.isUnlocked = i % 3 != 1;
            card.quantityInInventory = static_cast<int32_t>(i + 2);
            card.currentLevel = static_cast<int32_t>(i % 4 + 1);
            card.currentXpCount = static_cast<int32_t>(i * 10);
        }
        for (size_t i = 0; i < w.encounters->encounters.size(); ++i)
            SetChapterFlags(*w.encounters->encounters[i], i);
        w.roster->dailyTasks[1].hasUnlocked = true;
        w.roster->dailyTasks[3].hasClaimed = true;
        w.commendations->commendations[0]->commendation.hasUnlocked = true;
        w.commendations->commendations[2]->commendation.hasClaimed = true;
        DistinctScalars distinct;
        w.player->Reflect(distinct);
    }
};

TEST_F(SaveKorvanDeckTest, TheRecordIsTheLiveStateAndTheFileReadsBackAsIt) {
    PlayAWhile();
    ASSERT_TRUE(w.saver->SaveKorvanDeck());
    // Refers to the saver's own record and is no copy. A further save builds that record anew, so
    // the comparisons come before the second save.
    const SaveData& s = w.saver->saveData;

    // Loadouts: ids in list order, duplicates kept, an empty list present and empty.
    EXPECT_EQ(s.deck1CardID, (std::vector<int32_t>{3, 3, 5, 0, 1, 2, 4, 6}));
    EXPECT_EQ(s.deck2CardID->size(), 8u);
    EXPECT_EQ(s.secondary1CardID, (std::vector<int32_t>{36}));
    EXPECT_EQ(s.secondary2CardID, (std::vector<int32_t>{61, 36}));
    EXPECT_EQ(s.secondary3CardID, std::vector<int32_t>{});
    EXPECT_EQ(s.secondary4CardID, std::vector<int32_t>{});
    EXPECT_EQ(s.interrogation4CardID, (std::vector<int32_t>{2, 7}));
    EXPECT_EQ(s.shuffledDeck, (std::vector<int32_t>{6, 2, 4}));
    EXPECT_EQ(s.cardsOnDisplayCardID, (std::vector<int32_t>{5, 1, 8, 0}));
    // Only trait2 was changed, to the card at position 9 with id 36. The other three still have
    // the world's starting card, id 64.
    EXPECT_EQ(std::vector<int32_t>({s.trait1ID, s.trait2ID, s.trait3ID, s.trait4ID}),
              (std::vector<int32_t>{64, 36, 64, 64}));

    // Cards, chapters, tasks and goals by position, each array as long as its table.
    for (size_t i = 0; i < w.cards->cards.size(); ++i) {
        const BaseCard& card = *w.cards->cards[i];
        EXPECT_EQ((*s.cardID)[i], card.id);
        EXPECT_EQ((*s.isUnlocked)[i], card.isUnlocked);
        EXPECT_EQ((*s.quantityOfCard)[i], card.quantityInInventory);
        EXPECT_EQ((*s.cardLevel)[i], card.currentLevel);
        EXPECT_EQ((*s.cardExp)[i], card.currentXpCount);
    }
    // The loop above runs by the card table and cannot notice surplus entries; the length check
    // does.
    EXPECT_EQ(s.cardExp->size(), static_cast<size_t>(savetest::kCardCount));
    const SaveData::BoolArray* chapterFlags[] = {&s.isStoryUnlockedEasy,
                                                 &s.isStoryUnlockedMedium,
                                                 &s.isStoryUnlockedHard,
                                                 &s.hasPurchasedStoryEasy,
                                                 &s.hasPurchasedStoryMedium,
                                                 &s.hasPurchasedStoryHard,
                                                 &s.hasCompletedChapter,
                                                 &s.scenarioFirstEaglesAchievedEasy,
                                                 &s.scenarioSecondEaglesAchievedEasy,
                                                 &s.scenarioThirdEaglesAchievedEasy,
                                                 &s.scenarioFirstEaglesAchievedMedium,
                                                 &s.scenarioSecondEaglesAchievedMedium,
                                                 &s.scenarioThirdEaglesAchievedMedium,
                                                 &s.scenarioFirstEaglesAchievedHard,
                                                 &s.scenarioSecondEaglesAchievedHard,
                                                 &s.scenarioThirdEaglesAchievedHard,
                                                 &s.medium,
                                                 &s.hard};
    for (int f = 0; f < 18; ++f) {
        // The array has to be present before it is dereferenced, and of the right length before
        // Pattern is compared by index, so both checks end the test when they fail.
        ASSERT_TRUE(*chapterFlags[f]) << f;
        ASSERT_EQ((*chapterFlags[f])->size(), static_cast<size_t>(savetest::kEncounterCount)) << f;
        for (size_t i = 0; i < (*chapterFlags[f])->size(); ++i)
            EXPECT_EQ((**chapterFlags[f])[i], Pattern(i, f)) << f;
    }
    EXPECT_EQ(s.clueCardsTally, (std::vector<int32_t>{1, 4, 7, 10}));
    EXPECT_EQ(s.hasUnlockedDailyTask, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(s.hasClaimedDailyTask, (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(s.hasUnlockedCommendation, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(s.hasClaimedCommendation, (std::vector<bool>{false, false, true}));

    // Every other value is the player's field of the same name; the two timers carry the target times.
    Scalars saved, live;
    // Reflect hands out fields by non-const reference, since filling visitors write through it, so
    // a const record needs the cast even to be read.
    const_cast<SaveData&>(s).Reflect(saved);
    w.player->Reflect(live);
    const std::map<std::string, std::string> renamed = {{"healthTimerStartTime", "healthTimerTargetTime"},
                                                        {"armourTimerStartTime", "armourTimerTargetTime"}};
    int compared = 0;
    for (const auto& [name, value] : saved.values) {
        // The trait members hold card ids and were compared as such above.
        if (name.starts_with("trait")) continue;
        const std::string field = renamed.contains(name) ? renamed.at(name) : name;
        ASSERT_TRUE(live.values.contains(field)) << name;
        EXPECT_EQ(value, live.values[field]) << name;
        ++compared;
    }
    // That leaves 59. The count guards the loop itself: had Scalars gathered no values, the loop
    // would have passed without comparing anything.
    EXPECT_EQ(compared, 105 - 42 - 4);  // all but the 42 arrays and the four traits

    std::optional<SaveData> onDisk;
    ASSERT_TRUE(SaveAndLoad::LoadAndCheckFile(w.Current(), onDisk));
    EXPECT_EQ(*onDisk, s);

    // Nothing changed: the same file again, and the first one is now the backup.
    const std::string first = RawBytes(w.Current());
    ASSERT_TRUE(w.saver->SaveKorvanDeck());
    EXPECT_EQ(RawBytes(w.Current()), first);
    EXPECT_EQ(RawBytes(w.Backup()), first);
}

TEST_F(SaveKorvanDeckTest, EmptyHandAndTraitSlotsAreStoredAsZero) {
    w.decks->cardsOnDisplay = {w.cards->cards[4], nullptr};  // two slots, one of them empty
    w.decks->trait3 = nullptr;
    ASSERT_TRUE(w.saver->SaveKorvanDeck());
    // The stored hand has four places although the live list has two. The null slot becomes 0, and
    // so do the two places past the end of the list.
    EXPECT_EQ(w.saver->saveData.cardsOnDisplayCardID, (std::vector<int32_t>{4, 0, 0, 0}));
    EXPECT_EQ(w.saver->saveData.trait3ID, 0);
}

TEST_F(SaveKorvanDeckTest, ASaveThatCannotBeBuiltChangesNeitherTheRecordNorTheFiles) {
    struct Case {
        const char* name;
        std::function<void(SaveWorld&)> breakIt;
        const char* line;
    };
    const Case cases[] = {
        {"no daily roster", [](SaveWorld& w) { w.Remove(w.roster); }, "no DailyRoster is loaded"},
        {"no deck manager", [](SaveWorld& w) { w.Remove(w.decks); }, "no KorvanDeckManager is loaded"},
    };
    for (const Case& c : cases) {
        // Each case gets a world of its own, which hides the fixture's w, because breakIt takes
        // out an object that the next case needs.
        SaveWorld w;
        Notices::Clear();
        // With debug on, a save that works logs Data Saved. Left off, the check below that this
        // line is absent would prove nothing.
        w.debug->debug = true;
        ASSERT_TRUE(w.saver->SaveKorvanDeck());
        const SaveData before = w.saver->saveData;
        const std::string file = RawBytes(w.Current());
        // Changes in the groups saved ahead of the broken one must not leak into the record.
        w.decks->deck1.pop_back();
        w.player->credits = 999;
        c.breakIt(w);
        LogCapture log;
        EXPECT_FALSE(w.saver->SaveKorvanDeck()) << c.name;
        EXPECT_EQ(w.saver->saveData, before) << c.name;
        EXPECT_EQ(RawBytes(w.Current()), file) << c.name;
        // One save makes no backup and a second one would, so its absence shows that the failed
        // save never got as far as swapping files.
        EXPECT_FALSE(std::filesystem::exists(w.Backup())) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.line)) << c.name;
        EXPECT_FALSE(log.Contains("Data Saved")) << c.name;
        EXPECT_FALSE(log.Contains("Save successful")) << c.name;
        EXPECT_EQ(Notices::Recent().size(), 1u) << c.name;
    }
    // Notices are static and would otherwise be counted in a later test.
    Notices::Clear();
}

TEST_F(SaveKorvanDeckTest, OneBadEntryCostsOnlyItselfNeverTheSave) {
    struct Case {
        const char* name;
        std::function<void(SaveWorld&)> breakIt;
        std::function<void(const SaveData&)> check;
        const char* line;
    };
    // In a deck the empty entry is dropped and the ids after it move up, so eight entries become
    // seven. In a table the position ties a value to its card, chapter or commendation, so nothing
    // may move: the entry keeps its place and the values of the save before. That is why the card
    // arrays still have 12 entries, with id 7 and level 3 at position 7.
    const Case cases[] = {
        {"a deck with an empty entry", [](SaveWorld& w) { w.decks->deck3[5] = nullptr; },
         [](const SaveData& s) {
             EXPECT_EQ(s.deck3CardID, (std::vector<int32_t>{0, 1, 2, 3, 4, 6, 7}));
         },
         "deck3 holds no card at position 5; it is left out of the save"},
        {"a card table with an empty entry", [](SaveWorld& w) { w.cards->cards[7] = nullptr; },
         [](const SaveData& s) {
             EXPECT_EQ(s.cardID->size(), 12u);
             EXPECT_EQ((*s.cardID)[7], 7);
             EXPECT_EQ((*s.cardLevel)[7], 3) << "the level saved before";
         },
         "CardDatabase holds no card at position 7; its saved values are kept"},
        {"a chapter table with an empty entry", [](SaveWorld& w) { w.encounters->encounters[2] = nullptr; },
         [](const SaveData& s) {
             EXPECT_EQ(s.hasCompletedChapter, (std::vector<bool>{false, false, true, false}));
         },
         "EncounterDatabase holds no encounter at position 2; its saved values are kept"},
        {"a goal table with an empty entry",
         [](SaveWorld& w) { w.commendations->commendations[1] = nullptr; },
         [](const SaveData& s) {
             EXPECT_EQ(s.hasClaimedCommendation, (std::vector<bool>{false, true, false}));
         },
         "CommendationDatabase holds no commendation at position 1; its saved values are kept"},
    };
    for (const Case& c : cases) {
        SaveWorld w;
        w.cards->cards[7]->currentLevel = 3;
        w.encounters->encounters[2]->scenario.hasCompleted = true;
        w.commendations->commendations[1]->commendation.hasClaimed = true;
        ASSERT_TRUE(w.saver->SaveKorvanDeck());
        // The first save stored level 3 and two true flags. The live objects are changed before
        // the entry is emptied, so a value that is kept can only be the record's own, not one read
        // from the object.
        w.cards->cards[7]->currentLevel = 1;
        w.encounters->encounters[2]->scenario.hasCompleted = false;
        w.commendations->commendations[1]->commendation.hasClaimed = false;
        c.breakIt(w);
        LogCapture log;
        EXPECT_TRUE(w.saver->SaveKorvanDeck()) << c.name;
        // One line for the entry, not one for each array it feeds: a card alone supplies id,
        // unlocked flag, quantity, level and experience.
        EXPECT_EQ(log.Count(LogLevel::Error, c.line), 1) << c.name;
        // The check lambdas do not know which case they belong to; the trace adds its name to any
        // failure from here to the end of the turn.
        SCOPED_TRACE(c.name);
        c.check(w.saver->saveData);
        std::optional<SaveData> written;
        ASSERT_TRUE(SaveAndLoad::LoadAndCheckFile(w.Current(), written));
        EXPECT_EQ(*written, w.saver->saveData);
    }
}

TEST_F(SaveKorvanDeckTest, OnlyDebugLoggingAddsTheDataSavedLine) {
    for (bool debugOn : {false, true}) {
        w.debug->debug = debugOn;
        LogCapture log;
        ASSERT_TRUE(w.saver->SaveKorvanDeck());
        std::vector<std::string> lines;
        for (const LogLine& line : log.Lines()) lines.push_back(line.text);
        std::vector<std::string> expected = {"SaveAndLoad: Save successful"};
        if (debugOn) expected.push_back("<color=green> Data Saved </color>");
        // The whole list is compared, so an extra line or another order fails as well. The debug
        // line comes after the one for the written file.
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(SaveKorvanDeckTest, PauseAndQuitSaveOnlyOnceThePlayerDataHasLoaded) {
    // The player data has not been loaded, so the live objects hold starting values. Saving them
    // now would put those in place of the player's progress, so neither event may write a file.
    w.engine->SendApplicationPause(true);
    w.engine->SendApplicationQuit();
    EXPECT_FALSE(File::Exists(w.Current()));

    w.player->LoadPlayerData();
    ASSERT_TRUE(w.player->hasLoadedPlayerData);
    // False stands for resuming, which does not save even with the player data loaded.
    w.engine->SendApplicationPause(false);
    EXPECT_FALSE(File::Exists(w.Current()));
    w.player->credits = 321;
    w.engine->SendApplicationPause(true);
    EXPECT_EQ(SaveAndLoad::LoadData().credits, 321);
    // A new value, so that the 321 written by the pause cannot pass for the save made on quitting.
    w.player->credits = 654;
    w.engine->SendApplicationQuit();
    EXPECT_EQ(SaveAndLoad::LoadData().credits, 654);
}

}  // namespace

namespace {

TEST(SaveContentTest, TheShippedDataSceneSavesAndItsCardsAndChaptersComeBack) {
    testsupport::TempFolder folder;
    Application::SetPersistentDataPath(folder.Path().string());
    Settings::OpenDefaults();
    Preferences::OpenInMemory();
    Preferences::SetInt("Tutorial", 1);
    // This test has no fixture and clears the static record itself, so that nothing from an
    // earlier test can stand in for what is saved here.
    SaveAndLoad::savedData = {};
    {
        Engine engine;
        RegisterEngineTypes();
        RegisterGameTypes();
        ASSERT_TRUE(engine.Scenes().LoadScene("Data"));
        SaveAndLoadManager* saver = SaveAndLoadManager::Instance();
        ASSERT_NE(saver, nullptr);
        EXPECT_EQ(saver->gameObject()->name, "SaveData");
        CardDatabase* cards = CardDatabase::Instance();
        EncounterDatabase* chapters = EncounterDatabase::Instance();
        ASSERT_NE(chapters, nullptr);
        // Experience goes up in threes and the chapters' tally counts from 1, so a value that came
        // back at the wrong position would not match.
        for (size_t i = 0; i < cards->cards.size(); ++i)
            cards->cards[i]->currentXpCount = static_cast<int>(i) * 3;
        for (size_t i = 0; i < chapters->encounters.size(); ++i)
            chapters->encounters[i]->scenario.clueCardsTally = static_cast<int>(i) + 1;
        ASSERT_TRUE(saver->SaveKorvanDeck());
        // With the live values wiped, the numbers checked below have to come from the load.
        for (auto& card : cards->cards) card->currentXpCount = 0;
        for (auto& chapter : chapters->encounters) chapter->scenario.clueCardsTally = 0;
        saver->LoadKorvanDeck();
        // The load gets three frames to finish. The values are looked at only once hasLoaded is
        // set, as before that they could still be the zeros from above.
        engine.RunFrames(3);
        ASSERT_TRUE(saver->hasLoaded);
        for (size_t i = 0; i < cards->cards.size(); ++i)
            EXPECT_EQ(cards->cards[i]->currentXpCount, static_cast<int>(i) * 3) << cards->cards[i]->id;
        for (size_t i = 0; i < chapters->encounters.size(); ++i)
            EXPECT_EQ(chapters->encounters[i]->scenario.clueCardsTally, static_cast<int>(i) + 1);
        EXPECT_EQ(saver->saveData.deck1CardID->size(), 8u);
    }
    // Stands after the block, so the engine is already destroyed when the data path and settings
    // it ran with are taken away.
    Application::SetPersistentDataPath("");
    Settings::Reset();
}

}  // namespace
