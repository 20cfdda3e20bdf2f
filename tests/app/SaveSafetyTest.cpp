// The player's save through the program on a real data folder: no start, damaged file or setting
// replaces a save that loads or destroys the bytes of one that does not, and each such event is shown.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "game/core/SaveAndLoad.h"
#include "game/core/SaveFileText.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Outcome {
    int exitCode = -1;
    std::string out;
    bool Says(const std::string& text) const { return out.find(text) != std::string::npos; }
};

// A player some way in, on the shipped game: level 7 and 4321 credits in both the save and its backup.
struct SaveSafetyTest : ::testing::Test {
    testsupport::TempFolder temp;
    fs::path data = temp.Path() / "data";

    void TearDown() override { engine::Settings::Reset(); }

    // One start of the game that plays a few seconds and quits; `shell` comes before it on the line.
    Outcome Start(const std::string& shell = "") {
        std::ofstream(temp.Path() / "script.txt") << "seconds 4\n";
        const std::string command = shell + std::string(KORVAN_BINARY) + " --data-dir " + data.string() +
                                    " --content " KORVAN_CONTENT_DIR " --script " +
                                    (temp.Path() / "script.txt").string();
        const std::string line = "sh -c '" + command + "' > " + (temp.Path() / "out.txt").string() + " 2>&1";
        Outcome r;
        const int status = std::system(line.c_str());
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = Bytes(temp.Path() / "out.txt");
        return r;
    }
    fs::path Path(const std::string& name) const { return data / name; }
    // The record in a save file, read with the table of the data folder's settings as they are now.
    std::optional<game::SaveData> Read(const std::string& name) {
        engine::Settings::Open(Path("settings.json"));
        std::optional<game::SaveData> record;
        game::SaveAndLoad::LoadAndCheckFile(Path(name), record);
        return record;
    }
    void PlayAWhile() {
        ASSERT_EQ(Start().exitCode, 0);
        std::optional<game::SaveData> save = Read("savedData.qvd");
        ASSERT_TRUE(save);
        save->level = 7;
        save->credits = 4321;
        Put(Path("savedData.qvd"), *game::SaveFileText::Write(*save));
        const Outcome second = Start();  // loads it, and quitting saves it again over the first
        ASSERT_EQ(second.exitCode, 0) << second.out;
        ExpectProgressIn("savedData.qvd");
        ExpectProgressIn("savedData.bak");
    }
    void ExpectProgressIn(const std::string& name) {
        const std::optional<game::SaveData> save = Read(name);
        ASSERT_TRUE(save) << name;
        EXPECT_EQ(save->level, 7) << name;
        EXPECT_EQ(save->credits, 4321) << name;
    }
    // Files set aside as damaged, by name.
    std::vector<fs::path> Aside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().filename().string().starts_with("savedData.damaged-"))
                found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(SaveSafetyTest, LostPreferencesNeverMakeANewGameOverTheSave) {
    struct Case {
        const char* name;
        std::optional<std::string> preferences;  // nothing: deleted
    };
    for (const Case& c : {Case{"deleted", std::nullopt}, Case{"empty", ""}, Case{"an empty object", "{}"},
                          Case{"garbage", "\x01garbage{"}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        PlayAWhile();
        fs::remove(Path("preferences.json"));
        if (c.preferences) Put(Path("preferences.json"), *c.preferences);

        const Outcome r = Start();
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_TRUE(r.Says("the preferences say this is a new game, but " + Path("savedData.qvd").string() +
                           " loads; the save is kept and loaded"))
            << r.out;
        ExpectProgressIn("savedData.qvd");
        ExpectProgressIn("savedData.bak");
        EXPECT_TRUE(Aside().empty());
    }
}

TEST_F(SaveSafetyTest, AnUnusableSaveIsSetAsideAndTheBackupIsKeptThroughTheNextSave) {
    struct Case {
        const char* name;
        bool oversized;
        const char* line;
    };
    for (const Case& c : {Case{"one byte changed", false, "the hash doesn't match"},
                          Case{"far larger than any save", true, "far more than any save; it is not read"}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        PlayAWhile();
        std::string damaged = Bytes(Path("savedData.qvd"));
        if (c.oversized)
            damaged += std::string(4 << 20, ' ');
        else
            damaged[damaged.size() / 2] ^= 0x01;
        Put(Path("savedData.qvd"), damaged);

        const Outcome r = Start();
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_TRUE(r.Says(c.line)) << r.out;
        EXPECT_TRUE(r.Says("savedData.qvd is damaged and cannot be loaded; it is kept as savedData.damaged-"))
            << r.out;
        EXPECT_TRUE(r.Says("The game was loaded from the backup, savedData.bak.")) << r.out;
        const std::vector<fs::path> aside = Aside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0].extension(), ".qvd");
        EXPECT_TRUE(Bytes(aside[0]) == damaged) << "the damaged bytes are kept as they were";
        ExpectProgressIn("savedData.qvd");  // saved from the backup on quitting
        ExpectProgressIn("savedData.bak");  // never replaced by the damaged file
    }
}

TEST_F(SaveSafetyTest, BothFilesDamagedAreKeptOverLaterStarts) {
    PlayAWhile();
    std::string current = Bytes(Path("savedData.qvd")), backup = Bytes(Path("savedData.bak"));
    current[100] ^= 0x01;
    backup[200] ^= 0x01;
    Put(Path("savedData.qvd"), current);
    Put(Path("savedData.bak"), backup);

    for (int start = 0; start < 2; ++start) {
        const Outcome r = Start();
        EXPECT_EQ(r.exitCode, 0) << r.out;
        const std::vector<fs::path> aside = Aside();
        ASSERT_EQ(aside.size(), 2u) << r.out;
        const fs::path& asideBackup = aside[0].extension() == ".bak" ? aside[0] : aside[1];
        const fs::path& asideCurrent = aside[0].extension() == ".bak" ? aside[1] : aside[0];
        EXPECT_TRUE(Bytes(asideCurrent) == current) << start;
        EXPECT_TRUE(Bytes(asideBackup) == backup) << start;
        EXPECT_TRUE(Read("savedData.qvd")) << "a new game goes on in the save's place";
    }
}

TEST_F(SaveSafetyTest, ASaveOfAnotherTableIsKeptUntilTheRightSettingsBringItBack) {
    fs::create_directories(data);
    std::string table(202, ' ');
    for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<char>('a' + (i * 7) % 26);
    const std::string settings = "{\"saveScrambleTable\": \"" + table + "\"}";
    Put(Path("settings.json"), settings);
    PlayAWhile();
    const std::string current = Bytes(Path("savedData.qvd")), backup = Bytes(Path("savedData.bak"));

    Put(Path("settings.json"), "{\"saveScrambleTable\": ");
    for (int start = 0; start < 3; ++start) {
        const Outcome r = Start();
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_TRUE(r.Says("settings.json is damaged; the game runs with the default settings")) << r.out;
        EXPECT_TRUE(r.Says("savedData.qvd cannot be read with the saveScrambleTable of the settings"))
            << r.out;
        EXPECT_TRUE(Bytes(Path("savedData.qvd")) == current) << start;
        EXPECT_TRUE(Bytes(Path("savedData.bak")) == backup) << start;
        EXPECT_FALSE(fs::exists(Path("savedDataNew.qvd")));
        EXPECT_TRUE(Aside().empty());
    }

    Put(Path("settings.json"), settings);
    const Outcome r = Start();
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(r.Says("SaveAndLoad: Load successful from: " + Path("savedData.qvd").string())) << r.out;
    ExpectProgressIn("savedData.qvd");
    ExpectProgressIn("savedData.bak");
}

TEST_F(SaveSafetyTest, AScrambleTableOfTheWrongLengthStopsTheStart) {
    PlayAWhile();
    const std::string current = Bytes(Path("savedData.qvd"));
    Put(Path("settings.json"), "{\"saveScrambleTable\": \"" + std::string(150, 'a') + "\"}");
    const Outcome r = Start();
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_TRUE(r.Says("korvan: " + Path("settings.json").string() +
                       ": \"saveScrambleTable\" must be 202 ASCII characters, but has 150"))
        << r.out;
    EXPECT_FALSE(r.Says("SaveAndLoad")) << "nothing read or written with it";
    EXPECT_TRUE(Bytes(Path("savedData.qvd")) == current);
}

// Files may grow to 4 or 8 KB (the shell's blocks), short of a save: its new file breaks off part-way.
// The limit's signal, SIGXFSZ, does not end the game, whether the shell ignores it or not.
TEST_F(SaveSafetyTest, ASaveThatFailsLeavesNoPartOfItsNewFileAndIsShown) {
    for (const char* shell : {"trap \"\" XFSZ; ulimit -f 8; ", "ulimit -f 8; "}) {
        SCOPED_TRACE(shell);
        fs::remove_all(data);
        PlayAWhile();
        const std::string current = Bytes(Path("savedData.qvd")), backup = Bytes(Path("savedData.bak"));
        const Outcome r = Start(shell);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_TRUE(r.Says("File too large")) << r.out;
        EXPECT_TRUE(r.Says("The game could not be saved to savedData.qvd; any earlier save is kept as it was."))
            << r.out;
        EXPECT_FALSE(fs::exists(Path("savedDataNew.qvd")));
        EXPECT_TRUE(Bytes(Path("savedData.qvd")) == current);
        EXPECT_TRUE(Bytes(Path("savedData.bak")) == backup);
    }
}

// A file that cannot be synced (here a device in the new file's place, whose sync says EINVAL) fails
// the save: it is never renamed in as the save, which stays whole, as does its backup.
TEST_F(SaveSafetyTest, ASaveThatCannotBeSyncedFailsAndKeepsTheSave) {
    if (geteuid() != 0) GTEST_SKIP() << "making a device file needs root";
    PlayAWhile();
    const std::string current = Bytes(Path("savedData.qvd"));
    ASSERT_EQ(mknod(Path("savedDataNew.qvd").c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);  // as /dev/null
    const Outcome r = Start();
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(r.Says("cannot sync '" + Path("savedDataNew.qvd").string() + "': Invalid argument")) << r.out;
    EXPECT_TRUE(r.Says("The game could not be saved to savedData.qvd; any earlier save is kept as it was."))
        << r.out;
    EXPECT_TRUE(fs::is_regular_file(Path("savedData.qvd")));
    ExpectProgressIn("savedData.qvd");
    ExpectProgressIn("savedData.bak");
}

}  // namespace
