/*
 * Checks the process-wide key and value store: its defaults, its JSON file, and what it does when
 * that file is damaged or a save is cut short. Open ties the store to a path and each later change
 * is saved at once, by way of a ".new" file that is moved into place. OpenInMemory drops both the
 * values and the tie to the file, so the tests use it followed by Open as a restart. Damaged files
 * are made with File, and broken saves with its fault injector.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/DeviceClock.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Notices.h"

namespace engine {
namespace {

using testsupport::TempFolder;

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        path = folder / "prefs.json";
    }
    // The store outlives the test, so it is detached from the file here; otherwise a change made
    // by a later test would be saved to this test's path.
    void TearDown() override {
        File::SetFaultInjector(nullptr);
        Preferences::OpenInMemory();
    }
    TempFolder folder;
    std::string path;
};

TEST_F(PreferencesTest, AbsentAndOtherKindReadTheDefault) {
    Preferences::OpenInMemory();
    EXPECT_EQ(Preferences::GetInt("missing"), 0);
    EXPECT_EQ(Preferences::GetFloat("missing"), 0.0f);
    EXPECT_EQ(Preferences::GetString("missing"), "");
    EXPECT_EQ(Preferences::GetInt("missing", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("missing"));

    Preferences::SetInt("volume", 7);
    EXPECT_TRUE(Preferences::HasKey("volume"));
    // The key exists but holds an int; it is not converted, so the caller's default comes back.
    EXPECT_EQ(Preferences::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetString("volume", "none"), "none");
    Preferences::SetString("volume", "loud");  // one key, one value: the int is gone
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_EQ(Preferences::GetString("volume"), "loud");
}

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    ASSERT_TRUE(Preferences::Open(path));
    Preferences::SetInt("level", 12);
    // Written as a subtraction because 2147483648 does not fit in an int before the minus sign is
    // applied.
    Preferences::SetInt("low", -2147483647 - 1);
    Preferences::SetFloat("music", 0.1f);
    Preferences::SetString("name", "K\xC3\xB6r \"Vex\"\n");
    Preferences::SetString("gone", "x");
    Preferences::DeleteKey("gone");
    EXPECT_FALSE(File::Exists(path + ".new"));

    // Memory must be emptied first, or the checks after Open could pass without the file having
    // been read.
    Preferences::OpenInMemory();
    EXPECT_FALSE(Preferences::HasKey("level"));
    ASSERT_TRUE(Preferences::Open(path));
    EXPECT_EQ(Preferences::GetInt("level"), 12);
    EXPECT_EQ(Preferences::GetInt("low"), -2147483647 - 1);
    EXPECT_EQ(Preferences::GetFloat("music"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "K\xC3\xB6r \"Vex\"\n");
    EXPECT_FALSE(Preferences::HasKey("gone"));

    // Removing all keys has to reach the file too, or the old values would return on the next
    // Open.
    Preferences::DeleteAll();
    Preferences::OpenInMemory();
    ASSERT_TRUE(Preferences::Open(path));
    EXPECT_FALSE(Preferences::HasKey("level"));
}

TEST_F(PreferencesTest, DamagedFileIsKeptAsideAndPreferencesStartEmpty) {
    DeviceClock::Set(std::make_shared<FakeClock>(1772712000));  // 2026-03-05 12:00:00 UTC
    const std::string aside = folder / "prefs.damaged-20260305T120000Z.json";
    // Text cut off, a list where an object belongs, a section of the wrong kind, and an empty
    // file: each makes the file as a whole unusable, unlike a single odd entry, which is only
    // skipped.
    const std::string damaged[] = {"{\"int\": {\"a\": 1", "[1, 2]", "{\"int\": 5}", ""};
    for (const std::string& text : damaged) {
        ASSERT_TRUE(File::WriteAllText(path, text));
        LogCapture log;
        // Notices are shared by the process, so they are cleared for the count below to cover this
        // case alone.
        Notices::Clear();
        EXPECT_FALSE(Preferences::Open(path)) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, path)) << text;
        EXPECT_FALSE(Preferences::HasKey("a"));
        EXPECT_FALSE(File::Exists(path));
        EXPECT_EQ(File::ReadAllText(aside), text);
        ASSERT_EQ(Notices::Recent().size(), 1u);
        EXPECT_EQ(
            Notices::Recent()[0].text,
            "prefs.json was damaged; it is kept as prefs.damaged-20260305T120000Z.json and the preferences "
            "start afresh.");
        // The clock stands still, so a copy left here would make the next round use the name
        // ending in -2.
        ASSERT_TRUE(File::Delete(aside));
    }

    // An older damaged copy is not overwritten, and saving works again.
    ASSERT_TRUE(File::WriteAllText(aside, "first"));
    ASSERT_TRUE(File::WriteAllText(path, "second"));
    LogCapture log;
    EXPECT_FALSE(Preferences::Open(path));
    EXPECT_EQ(File::ReadAllText(aside), "first");
    EXPECT_EQ(File::ReadAllText(folder / "prefs.damaged-20260305T120000Z-2.json"), "second");
    // After the damaged file has been moved away the store is still tied to the path, so this
    // change creates a new file there.
    Preferences::SetInt("a", 1);
    Preferences::OpenInMemory();
    EXPECT_TRUE(Preferences::Open(path));
    EXPECT_EQ(Preferences::GetInt("a"), 1);

    // A damaged file that cannot be set aside is the only copy of its values: nothing overwrites it.
    ASSERT_TRUE(File::WriteAllText(path, "third"));
    File::SetFaultInjector([](std::string_view step) { return step == "aside.rename"; });
    EXPECT_FALSE(Preferences::Open(path));
    File::SetFaultInjector(nullptr);
    // The new value stays in memory only. Saving it would destroy the one remaining copy of the
    // damaged contents.
    Preferences::SetInt("a", 2);
    EXPECT_EQ(File::ReadAllText(path), "third");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "changes will not be saved"));
    // The fixture resets neither the notices nor the clock, so the test does it here.
    Notices::Clear();
    DeviceClock::Set(nullptr);
}

TEST_F(PreferencesTest, OddEntriesAreSkippedNotFatal) {
    ASSERT_TRUE(File::WriteAllText(
        path,
        R"({"int": {"ok": 3, "big": 3000000000, "text": "x"}, "float": {"f": 2, "n": null}, "string": {"s": 1}})"));
    LogCapture log;
    EXPECT_TRUE(Preferences::Open(path));
    EXPECT_EQ(Preferences::GetInt("ok"), 3);
    EXPECT_EQ(Preferences::GetFloat("f"), 2.0f);
    EXPECT_FALSE(Preferences::HasKey("big"));
    EXPECT_FALSE(Preferences::HasKey("n"));
    EXPECT_FALSE(Preferences::HasKey("s"));
    // The four are big, which exceeds the int limit of 2147483647, text, n and s. The whole number
    // 2 is accepted as a float and gives no warning.
    EXPECT_EQ(log.Count(LogLevel::Warning, "skipped"), 4);
}

TEST_F(PreferencesTest, InterruptedSaveLosesAtMostTheChangeBeingWritten) {
    ASSERT_TRUE(Preferences::Open(path));
    Preferences::SetInt("coins", 10);

    struct Case {
        const char* stop;
        int coinsAfterRestart;
    };
    // Each case starts from a saved 10 and is stopped while saving 20. Before the data is written
    // only the 10 can come back; once the .new file is complete the 20 does, even though the save
    // was reported as failed.
    const Case cases[] = {
        {"write.open", 10},
        {"write.data", 10},  // an empty .new is dropped
        {"write.sync", 20},  // a complete .new is newer than the file and is taken over
        {"move.rename", 20},
    };
    for (const Case& c : cases) {
        // The order matters: the store lets go of the file, then any leftover .new file is
        // deleted, because Open would otherwise take it over, and only then is 10 saved as the
        // starting value.
        Preferences::OpenInMemory();
        ASSERT_TRUE(File::Delete(path + ".new"));
        ASSERT_TRUE(Preferences::Open(path));
        Preferences::SetInt("coins", 10);
        std::string stop = c.stop;
        File::SetFaultInjector([&](std::string_view step) { return step == stop; });
        LogCapture log;
        // The setter's result is not checked here; the failed save is seen in the log.
        Preferences::SetInt("coins", 20);
        File::SetFaultInjector(nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "could not save")) << c.stop;

        Preferences::OpenInMemory();
        Preferences::Open(path);
        EXPECT_EQ(Preferences::GetInt("coins"), c.coinsAfterRestart) << c.stop;
        // Open clears up the .new file in each case, whether by taking it over or by dropping it,
        // so it cannot replace newer values later.
        EXPECT_FALSE(File::Exists(path + ".new")) << c.stop;
    }
}

}  // namespace
}  // namespace engine
