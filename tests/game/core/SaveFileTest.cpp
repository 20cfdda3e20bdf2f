// The save file on disk: its exact text, the hash trailer, the write through the new file and the swap
// with a backup, and the fall-backs of reading.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Notices.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/Json.h"
#include "engine/scene/World.h"
#include "game/core/EncryptorDecryptor.h"
#include "game/core/SaveAndLoad.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/core/SaveFileText.h"
#include "game/core/TextEncoding.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using namespace game;

namespace {

// Checks the save file from its text up to the files on disk. SaveFileText is tested on strings
// alone: a record becomes scrambled JSON plus an eight-character trailer, and is read back.
// SaveAndLoad is tested on a folder, where it writes savedDataNew.qvd, turns the replaced file
// into savedData.bak and falls back to that when reading. The record, the load flag, settings,
// clock and notices are static and outlive a test, so the fixture puts them in a known state
// first. Several tests empty savedData before loading, because loading returns that record when no
// file can be used.
const std::string kFixtures = std::string(KORVAN_TEST_FIXTURES) + "/saves/";

// Binary mode keeps line breaks and multi-byte characters as they are on disk. A file that cannot
// be opened gives an empty string, not a failure.
std::string RawBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Every field gets a value of its own: ints distinct and non-zero, bools true, arrays present.
struct FillEveryField {
    // One counter runs through the four overloads, so a value depends on the field's place in
    // Reflect's order. A first int gets 1 * 37 - 1000 = -963. A count of 27 gives -1 and 28 gives
    // 36; as 1000 is no multiple of 37, an int never comes out as 0.
    int next = 1;
    void operator()(const char*, int32_t& f) { f = next++ * 37 - 1000; }
    void operator()(const char*, bool& f) {
        f = true;
        ++next;
    }
    void operator()(const char*, SaveData::IntArray& f) {
        // Takes in a sign and both ends of the int32 range. With next at 4 the array is 4, -4,
        // 4000, 2147483647, -2147483648.
        f = std::vector<int32_t>{next, -next, next * 1000, INT_MAX, INT_MIN};
        ++next;
    }
    void operator()(const char*, SaveData::BoolArray& f) {
        f = std::vector<bool>{true, false, next % 2 == 0};
        ++next;
    }
};

SaveData EveryFieldSet() {
    SaveData s;
    FillEveryField fill;
    s.Reflect(fill);
    return s;
}

// A save file around any JSON text, as the game would scramble and seal it.
std::string SealedFile(std::string_view json) {
    // The hash is taken over the scrambled text as UTF-16, not over the JSON. A file built here
    // passes the hash check whatever its JSON holds, so a refusal comes from the parsing.
    const std::string scrambled = *EncryptorDecryptor::EncryptDecrypt(json, false);
    return scrambled +
           SaveFileText::HashTrailer(SaveFileText::GetStringHash(TextEncoding::Utf8ToUtf16(scrambled)));
}

struct SaveFileTest : ::testing::Test {
    std::unique_ptr<Engine> engine;
    SaveAndLoadManager* manager = nullptr;
    testsupport::TempFolder folder;
    std::string current, fresh, backup;

    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        DeviceClock::Set(std::make_shared<FakeClock>(1772712000));  // 2026-03-05 12:00:00 UTC
        Notices::Clear();
        Settings::OpenDefaults();
        Application::SetPersistentDataPath(folder.Path().string());
        current = folder / "savedData.qvd";
        fresh = folder / "savedDataNew.qvd";
        backup = folder / "savedData.bak";
        SaveAndLoad::savedData = {};
        SaveAndLoad::hasLoaded = false;
        engine = std::make_unique<Engine>();
        manager = GameObject::Create("SaveData")->AddComponent<SaveAndLoadManager>();
    }
    void TearDown() override {
        // A test stopped by a failed ASSERT never reaches its own reset, and the injector would go
        // on failing steps in the next test.
        File::SetFaultInjector(nullptr);
        DeviceClock::Set(nullptr);
        Notices::Clear();
        engine.reset();
        Application::SetPersistentDataPath("");
        Settings::Reset();
        SaveAndLoad::savedData = {};
    }
    // SaveData() takes no argument: the record reaches it through the manager's saveData. False
    // means that a step failed, that there is no data folder, or that saving is held back.
    bool Save(const SaveData& record) {
        manager->saveData = record;
        return SaveAndLoad::SaveData();
    }
    static SaveData WithLevel(int32_t level) {
        SaveData s = EveryFieldSet();
        s.level = level;
        return s;
    }
};

// The check values pin the trailer's layout: the four bytes of the hash, lowest first, in Base64.
// 371857150 is 0x162A16FE, so the bytes are FE 16 2A 16 and the text is "/hYqFg==". With another
// byte order, saves already on disk would no longer match.
TEST_F(SaveFileTest, HashAndTrailerMatchTheCheckValues) {
    EXPECT_EQ(SaveFileText::GetStringHash(u""), 371857150);
    EXPECT_EQ(SaveFileText::HashTrailer(371857150), "/hYqFg==");
    EXPECT_EQ(SaveFileText::GetStringHash(u"abc"), 1099313834);
    EXPECT_EQ(SaveFileText::HashTrailer(1099313834), "qjKGQQ==");
    // A unit 0 ends the text, at an even place or an odd one.
    EXPECT_EQ(SaveFileText::GetStringHash(std::u16string(u"ab\0cd", 5)), SaveFileText::GetStringHash(u"ab"));
    // The length 5 makes the string really hold the zero unit and what follows it. Built from the
    // literal alone it would end at the zero, and the line would compare two equal texts.
    EXPECT_EQ(SaveFileText::GetStringHash(std::u16string(u"abc\0d", 5)), SaveFileText::GetStringHash(u"abc"));
    // Four bytes make one full Base64 group of three and one byte over, hence eight characters
    // ending in two padding signs. The tests below cut the trailer off by that length.
    for (int32_t hash : {0, -1, INT_MIN, INT_MAX, 1099313834}) {
        const std::string trailer = SaveFileText::HashTrailer(hash);
        EXPECT_EQ(trailer.size(), 8u);
        EXPECT_EQ(trailer.substr(6), "==");
    }
}

TEST_F(SaveFileTest, TheFileIsTheScrambledJsonInFieldOrderThenTheTrailer) {
    // Both fixture files were made outside the game from the format's description.
    std::string json = RawBytes(kFixtures + "full.json");
    json.pop_back();  // the line break
    SaveData record;
    ASSERT_TRUE(FromJson(json, record));
    // The text must be equal, not only the values: member order and spacing count, because the
    // hash covers the exact characters made from them.
    EXPECT_EQ(ToJson(record), json);
    EXPECT_TRUE(json.starts_with("{\"cardID\":["));
    EXPECT_TRUE(json.ends_with(",\"identifierGameNotBooted\":1115}"));
    EXPECT_EQ(nlohmann::json::parse(json).size(), 105u);

    const std::string file = RawBytes(kFixtures + "full.qvd");
    EXPECT_EQ(SaveFileText::Write(record), file);
    EXPECT_EQ(SaveFileText::Read(file, "full.qvd"), record);

    ASSERT_TRUE(Save(record));
    EXPECT_EQ(RawBytes(current), file);
    EXPECT_FALSE(File::Exists(fresh));
}

TEST_F(SaveFileTest, EveryFieldComesBackAndAbsentArraysStayApartFromEmptyOnes) {
    SaveData record = EveryFieldSet();
    // Two arrays are present but empty, two are not set at all. The JSON has [] for the first kind
    // and no member for the second, which is how the difference survives the file.
    record.secondary3CardID = std::vector<int32_t>{};
    record.hasClaimedDailyTask = std::vector<bool>{};
    record.deck1CardID.reset();
    record.medium.reset();
    const std::string file = *SaveFileText::Write(record);
    // The one-pass writer gives what the conversions one after another give, over many table turns.
    EXPECT_EQ(file, SealedFile(ToJson(record)));
    // The trailer is plain ASCII, so eight characters are eight bytes, whatever the text before it
    // holds.
    const std::string json = *EncryptorDecryptor::EncryptDecrypt(file.substr(0, file.size() - 8), true);
    EXPECT_NE(json.find("\"secondary3CardID\":[]"), std::string::npos);
    EXPECT_EQ(json.find("deck1CardID"), std::string::npos);

    const std::optional<SaveData> back = SaveFileText::Read(file, "f");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
    EXPECT_TRUE(back->secondary3CardID && back->secondary3CardID->empty());
    EXPECT_FALSE(back->deck1CardID);
    EXPECT_FALSE(back->medium);
}

TEST_F(SaveFileTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    LogCapture log;
    std::optional<SaveData> older;
    ASSERT_TRUE(SaveAndLoad::LoadAndCheckFile(kFixtures + "older.qvd", older));
    EXPECT_FALSE(older->hasClaimedCommendation);
    ASSERT_TRUE(older->hasUnlockedCommendation);
    EXPECT_EQ(older->level, 3);
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "SaveAndLoad: Load successful from: " + kFixtures + "older.qvd"));

    // The unknown member is nested and stands before level, so its whole value has to be skipped
    // for the 2 to be read.
    const std::optional<SaveData> sparse =
        SaveFileText::Read(SealedFile("{\"credits\":5,\"unknown\":[1,{\"a\":null}],\"level\":2}"), "f");
    ASSERT_TRUE(sparse);
    SaveData expected;
    expected.credits = 5;
    expected.level = 2;
    EXPECT_EQ(*sparse, expected);
}

TEST_F(SaveFileTest, FirstSaveMakesNoBackupAndEachLaterOneKeepsThePreviousFile) {
    LogCapture log;
    ASSERT_TRUE(Save(WithLevel(1)));
    EXPECT_TRUE(File::Exists(current));
    EXPECT_FALSE(File::Exists(backup));
    EXPECT_FALSE(File::Exists(fresh));
    const std::string first = RawBytes(current);

    ASSERT_TRUE(Save(WithLevel(1)));  // nothing changed: the same content
    EXPECT_EQ(RawBytes(current), first);
    EXPECT_EQ(RawBytes(backup), first);

    ASSERT_TRUE(Save(WithLevel(2)));
    EXPECT_EQ(RawBytes(backup), first);
    EXPECT_EQ(SaveAndLoad::LoadData().level, 2);
    EXPECT_EQ(log.Count("SaveAndLoad: Save successful"), 3);
}

TEST_F(SaveFileTest, ReadingFallsBackToTheBackupThenToTheLastRecordOfTheRun) {
    // Both missing: no line at all, and the record of the last save in this run.
    {
        LogCapture log;
        SaveAndLoad::savedData.credits = 77;
        const SaveData loaded = SaveAndLoad::LoadData();
        EXPECT_EQ(loaded.credits, 77);
        EXPECT_TRUE(SaveAndLoad::hasLoaded);
        EXPECT_TRUE(log.Lines().empty());
    }
    ASSERT_TRUE(Save(WithLevel(4)));
    ASSERT_TRUE(Save(WithLevel(5)));
    std::string damaged = RawBytes(current);
    // Puts in a byte that differs from the old one whatever that was. Length and trailer stay the
    // same, so it is the hash that has to catch the change.
    damaged[0] = damaged[0] == 'A' ? 'B' : 'A';
    ASSERT_TRUE(File::WriteAllText(current, damaged));
    // The last save left level 5 in memory. With that emptied, a 4 can only have come from the
    // backup.
    SaveAndLoad::savedData = {};
    LogCapture log;
    EXPECT_EQ(SaveAndLoad::LoadData().level, 4);
    EXPECT_EQ(SaveAndLoad::savedData.level, 4);
    EXPECT_EQ(log.Lines()[0].text,
              "SaveAndLoad: the hash doesn't match, this file has been corrupted: " + current);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SaveAndLoad: Load successful from: " + backup));
    // The damaged file is kept under a name of its own, so the next save cannot rotate it over the
    // backup that loads.
    const std::string aside = folder / "savedData.damaged-20260305T120000Z.qvd";
    EXPECT_FALSE(File::Exists(current));
    EXPECT_EQ(RawBytes(aside), damaged);
    ASSERT_EQ(Notices::Recent().size(), 2u);
    EXPECT_EQ(Notices::Recent()[0].text,
              "savedData.qvd is damaged and cannot be loaded; it is kept as "
              "savedData.damaged-20260305T120000Z.qvd.");
    EXPECT_EQ(Notices::Recent()[1].text, "The game was loaded from the backup, savedData.bak.");
    // Nothing has the current name any more, so this save has no file to rotate and the backup
    // stays at level 4.
    ASSERT_TRUE(Save(WithLevel(6)));
    EXPECT_EQ(SaveAndLoad::LoadData().level, 6);
    std::optional<SaveData> kept;
    ASSERT_TRUE(SaveAndLoad::LoadAndCheckFile(backup, kept));
    EXPECT_EQ(kept->level, 4);
    EXPECT_EQ(RawBytes(aside), damaged);
}

TEST_F(SaveFileTest, AnUnusableFileIsReportedAndPassedOver) {
    struct Case {
        const char* name;
        std::string content;
        const char* line;  // nullptr: no line
    };
    std::string good = *SaveFileText::Write(WithLevel(9));
    // Changes a UTF-32 unit, not a byte, so that one whole character differs and the result is
    // encoded afresh. The trailer is not touched.
    std::string oneCharChanged = TextEncoding::Utf32ToUtf8([&] {
        std::u32string units = TextEncoding::Utf8ToUtf32(good);
        units[units.size() / 2] ^= 1;
        return units;
    }());
    // Length counts in characters: the third text has nine bytes but seven characters, one too few
    // for a trailer, and is passed over as silently as the empty one. With its last character cut
    // off, a good file's last eight characters begin inside the scrambled text and end in a single
    // padding sign. The JSON cases carry a matching hash, so they get as far as the parser;
    // 2147483648 is one more than an int32 can hold.
    const Case cases[] = {
        {"empty", "", nullptr},
        {"seven characters", "qjKGQQ=", nullptr},
        {"seven characters, two of them two bytes", "\xC3\xA9\xC3\xA9qjK==", nullptr},
        {"trailer not Base64", good.substr(0, good.size() - 8) + "qjKG*Q==", "format error"},
        {"trailer padded in the middle", good.substr(0, good.size() - 8) + "qjK=GQ==", "format error"},
        {"one character changed", oneCharChanged, "the hash doesn't match, this file has been corrupted"},
        {"trailer cut short", good.substr(0, good.size() - 1), "format error"},
        {"not JSON", SealedFile("{\"level\":3"), "parse error"},
        {"not an object", SealedFile("[1,2]"), "parse error"},
        {"a member of the wrong type", SealedFile("{\"level\":\"3\"}"), "parse error"},
        {"a number out of range", SealedFile("{\"credits\":2147483648}"), "parse error"},
        {"an array of the wrong type", SealedFile("{\"isUnlocked\":[1]}"), "parse error"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const std::optional<SaveData> read = SaveFileText::Read(c.content, "the-file");
        EXPECT_FALSE(read) << c.name;
        if (c.line) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.line)) << c.name;
            EXPECT_TRUE(log.Contains(LogLevel::Error, "the-file")) << c.name;
        } else {
            EXPECT_TRUE(log.Lines().empty()) << c.name;
        }
    }
}

TEST_F(SaveFileTest, WithoutADataFolderNothingIsWrittenOrRead) {
    Application::SetPersistentDataPath("");
    LogCapture log;
    EXPECT_FALSE(Save(WithLevel(3)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveAndLoad.SaveData: no data folder"));
    // With an empty folder the paths would start at the root, so stray files are looked for there.
    EXPECT_FALSE(File::Exists("/savedDataNew.qvd"));
    EXPECT_FALSE(File::Exists("/savedData.qvd"));
    SaveAndLoad::LoadData();
    EXPECT_TRUE(SaveAndLoad::hasLoaded);
}

TEST_F(SaveFileTest, ASaveCutOffAtAnyStepLeavesAFileThatLoads) {
    // Before the rename the previous save loads; from the rename on, the new one.
    struct Step {
        const char* name;
        bool newLoads;
    };
    // Save returns false at each of these steps, but that does not tell which save is on disk. At
    // replace.sync-folder the new file already has the final name, so level 12 loads although the
    // save was reported as failed.
    const Step replaceSteps[] = {
        {"write.open", false},
        {"write.data", false},
        {"write.sync", false},
        {"replace.unlink-backup", false},
        {"replace.link-backup", false},
        {"replace.rename", false},
        {"replace.sync-folder", true},
    };
    for (bool withBackup : {false, true}) {
        for (const Step& step : replaceSteps) {
            // Without any file left over, the first save below makes no backup, and withBackup
            // alone decides whether there is one.
            std::filesystem::remove(current);
            std::filesystem::remove(backup);
            std::filesystem::remove(fresh);
            ASSERT_TRUE(Save(WithLevel(10)));
            if (withBackup) {
                ASSERT_TRUE(Save(WithLevel(11)));
            }
            const int32_t previous = withBackup ? 11 : 10;
            const std::string name = step.name;
            // The step whose name matches is made to fail. The lambda refers to the local name, so
            // it has to be taken out before the turn ends.
            File::SetFaultInjector([&](std::string_view s) { return s == name; });
            {
                LogCapture log;
                EXPECT_FALSE(Save(WithLevel(12))) << name;
                EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveAndLoad.SaveData: file error")) << name;
                EXPECT_FALSE(log.Contains("Save successful")) << name;
            }
            EXPECT_FALSE(File::Exists(fresh)) << name << ": a failed save leaves no part of its new file";
            File::SetFaultInjector(nullptr);
            // A failed save still leaves its record in savedData; uncleared, level 12 could come
            // from memory and not from a file.
            SaveAndLoad::savedData = {};
            EXPECT_EQ(SaveAndLoad::LoadData().level, step.newLoads ? 12 : previous) << name << withBackup;
            // The next save mends whatever the cut left behind.
            ASSERT_TRUE(Save(WithLevel(13))) << name;
            EXPECT_EQ(SaveAndLoad::LoadData().level, 13) << name;
        }
    }
    // The very first save, cut off: no file yet, so nothing of it is read.
    for (const char* name : {"write.sync", "move.rename", "move.sync-folder"}) {
        std::filesystem::remove(current);
        std::filesystem::remove(backup);
        // With no current file the new one is moved into place, not swapped, so the steps have
        // other names. Only move.sync-folder comes after the rename and leaves level 20 to load;
        // after the other two there is no file, and the emptied record gives 0.
        File::SetFaultInjector([&](std::string_view s) { return s == name; });
        EXPECT_FALSE(Save(WithLevel(20)));
        File::SetFaultInjector(nullptr);
        EXPECT_FALSE(File::Exists(fresh)) << name;
        SaveAndLoad::savedData = {};
        EXPECT_EQ(SaveAndLoad::LoadData().level, std::string(name) == "move.sync-folder" ? 20 : 0) << name;
    }
}

TEST_F(SaveFileTest, ASaveThatCannotBeWrittenStillKeepsItsRecordForTheRunAndIsShownOnce) {
    std::filesystem::create_directory(fresh);  // the new file's name is taken by a folder
    LogCapture log;
    EXPECT_FALSE(Save(WithLevel(6)));
    EXPECT_EQ(SaveAndLoad::savedData.level, 6);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveAndLoad.SaveData: file error"));
    // No file exists yet, so the record comes from memory. At the end of the test a file does
    // exist, and its level 8 wins over the failed 9 in memory.
    EXPECT_EQ(SaveAndLoad::LoadData().level, 6);
    EXPECT_FALSE(Save(WithLevel(7)));
    ASSERT_EQ(Notices::Recent().size(), 1u);
    EXPECT_EQ(Notices::Recent()[0].text,
              "The game could not be saved to savedData.qvd; any earlier save is kept as it was.");
    // A success ends the run of failures; the next failure is shown again.
    std::filesystem::remove(fresh);
    ASSERT_TRUE(Save(WithLevel(8)));
    std::filesystem::create_directory(fresh);
    EXPECT_FALSE(Save(WithLevel(9)));
    EXPECT_EQ(Notices::Recent().size(), 2u);
    EXPECT_EQ(SaveAndLoad::LoadData().level, 8);
}

TEST_F(SaveFileTest, AFileThatIsWholeButDoesNotReadIsKeptInPlaceAndHoldsSavingBack) {
    ASSERT_TRUE(Save(WithLevel(3)));
    ASSERT_TRUE(Save(WithLevel(4)));
    const std::string currentBytes = RawBytes(current), backupBytes = RawBytes(backup);
    // Another table, as when settings.json is damaged and the defaults stand in for the player's table.
    const std::string settings = folder / "settings.json";
    // The hash covers the scrambled text, so it still matches under another table; what fails is
    // the JSON unscrambled with it. That sets this case apart from damage, where the hash does not
    // match and the file is moved aside.
    ASSERT_TRUE(File::WriteAllText(settings, "{\"saveScrambleTable\":\"" + std::string(202, 'k') + "\"}"));
    ASSERT_TRUE(Settings::Open(settings));
    for (int start = 0; start < 2; ++start) {
        Notices::Clear();
        LogCapture log;
        SaveAndLoad::savedData = {};
        EXPECT_EQ(SaveAndLoad::LoadData().level, 0);
        EXPECT_NE(SaveAndLoad::HeldBack(), "");
        // Each save rotates the files by one, so two saves let through here would replace both of
        // the player's good ones.
        EXPECT_FALSE(Save(WithLevel(1)));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveAndLoad.SaveData: held back"));
        EXPECT_EQ(RawBytes(current), currentBytes);
        EXPECT_EQ(RawBytes(backup), backupBytes);
        EXPECT_FALSE(File::Exists(fresh));
        ASSERT_EQ(Notices::Recent().size(), 1u) << "one notice, from the load";
        EXPECT_NE(Notices::Recent()[0].text.find("savedData.qvd cannot be read with the saveScrambleTable"),
                  std::string::npos);
    }
    Settings::OpenDefaults();  // the right table again
    // A load that succeeds lifts the hold, so it has to come before the next save.
    EXPECT_EQ(SaveAndLoad::LoadData().level, 4);
    EXPECT_EQ(SaveAndLoad::HeldBack(), "");
    EXPECT_TRUE(Save(WithLevel(5)));
}

TEST_F(SaveFileTest, ADamagedFileThatCannotBeSetAsideHoldsSavingBack) {
    ASSERT_TRUE(Save(WithLevel(3)));
    ASSERT_TRUE(File::WriteAllText(current, "not a save at all"));
    // Only the move to the damaged name fails. A single save has made no backup, so loading ends
    // with the empty record.
    File::SetFaultInjector([](std::string_view step) { return step == "aside.rename"; });
    SaveAndLoad::savedData = {};
    EXPECT_EQ(SaveAndLoad::LoadData().level, 0);
    File::SetFaultInjector(nullptr);
    // The injector is gone, yet the save is refused: the hold set by the load stays in force.
    EXPECT_FALSE(Save(WithLevel(4)));
    EXPECT_EQ(RawBytes(current), "not a save at all");
    ASSERT_EQ(Notices::Recent().size(), 1u);
    EXPECT_EQ(
        Notices::Recent()[0].text,
        "savedData.qvd is damaged and could not be set aside; the game will not save, so that it is kept.");
}

TEST_F(SaveFileTest, ACurrentFileDamagedAfterTheLoadIsSetAsideBeforeItCouldBecomeTheBackup) {
    ASSERT_TRUE(Save(WithLevel(3)));
    ASSERT_TRUE(Save(WithLevel(4)));
    // This load finds a good file and sets no hold. The damage comes later, so the save itself has
    // to check the current file before rotating it; otherwise the backup at level 3 would be lost
    // to a file that does not load.
    SaveAndLoad::LoadData();
    std::string damaged = RawBytes(current);
    damaged[damaged.size() / 2] ^= 1;
    ASSERT_TRUE(File::WriteAllText(current, damaged));
    ASSERT_TRUE(Save(WithLevel(5)));
    std::optional<SaveData> kept;
    ASSERT_TRUE(SaveAndLoad::LoadAndCheckFile(backup, kept));
    EXPECT_EQ(kept->level, 3);
    EXPECT_EQ(RawBytes(folder / "savedData.damaged-20260305T120000Z.qvd"), damaged);
    EXPECT_EQ(SaveAndLoad::LoadData().level, 5);
}

TEST_F(SaveFileTest, AFileFarLargerThanAnySaveIsNotRead) {
    // One byte over the limit of 1048576. Size is judged before content, which is why no line
    // about the hash appears.
    ASSERT_TRUE(File::WriteAllText(current, std::string(SaveAndLoad::kMaxFileBytes + 1, 'x')));
    LogCapture log;
    std::optional<SaveData> data;
    EXPECT_FALSE(SaveAndLoad::LoadAndCheckFile(current, data));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "holds 1048577 bytes, far more than any save; it is not read"));
    EXPECT_FALSE(log.Contains("hash"));
}

}  // namespace
