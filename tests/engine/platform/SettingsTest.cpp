/*
 * Checks how settings are loaded from a JSON file, how typed reads fall back to defaults, and what
 * the user is told when something is wrong. Tests write a file into a temporary folder, open it,
 * read keys through the typed getters, then compare both the log and the bytes left on disk.
 * Settings, the data path and the notices are shared by the whole process, so tests must put them
 * back. A log capture counts only what is logged while it exists, so where it is created relative
 * to Open matters.
 */
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Notices.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // usable folder.
        ASSERT_TRUE(folder.Ok());
        path = folder / "settings.json";
        previousDataPath_ = Application::persistentDataPath();
    }
    void TearDown() override {
        // Drops the opened file so that the next test does not read settings from a folder that is
        // about to go away.
        Settings::Reset();
        Application::SetPersistentDataPath(previousDataPath_);
    }
    // Binary mode keeps the bytes exactly as given, which the comparisons with Read need. The
    // temporary stream closes at the end of the statement, so the text is on disk before a
    // following Open.
    void Write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    std::string Read() const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testsupport::TempFolder folder;
    std::string path;

private:
    std::string previousDataPath_;
};

TEST_F(SettingsTest, AMissingFileIsCreatedWithTheDocumentedDefaults) {
    LogCapture log;
    ASSERT_TRUE(Settings::Open(path));
    EXPECT_EQ(Read(), Settings::DefaultFileText());
    const nlohmann::json file = nlohmann::json::parse(Read());
    EXPECT_EQ(file["dataBucket"], "korvan-data");
    EXPECT_EQ(Settings::GetString("dataBucket"), "korvan-data");
    EXPECT_EQ(Settings::GetString("adsOutcome"), "reward");
    EXPECT_EQ(Settings::GetFloat("adsPlaySeconds"), 5.0f);
    EXPECT_EQ(Settings::GetBool("analyticsEnabled"), true);
    EXPECT_EQ(Settings::GetString("cloudRoot"), "cloud");
    EXPECT_FALSE(log.Contains(LogLevel::Warning, ""));
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));

    // Every key a new file holds reads back as written, with no warning.
    for (const auto& [key, value] : file.items()) {
        if (value.is_string())
            EXPECT_EQ(Settings::GetString(key), value.get<std::string>()) << key;
        else if (value.is_boolean())
            EXPECT_EQ(Settings::GetBool(key), value.get<bool>()) << key;
        else
            EXPECT_EQ(Settings::GetFloat(key), value.get<float>()) << key;
    }
    EXPECT_FALSE(log.Contains(LogLevel::Warning, ""));
}

TEST_F(SettingsTest, TheDataFolderFileIsOpenedOnFirstUse) {
    // Closes whatever is open, so that the GetString below is the call that has to find, create
    // and open the file in the data folder.
    Settings::Reset();
    Application::SetPersistentDataPath(folder.Path().string());
    EXPECT_FALSE(Settings::IsOpen());
    EXPECT_EQ(Settings::GetString("socialAppId"), "local-social-app");
    EXPECT_TRUE(Settings::IsOpen());
    EXPECT_EQ(Settings::FilePath(), path);
    EXPECT_EQ(Read(), Settings::DefaultFileText());
}

TEST_F(SettingsTest, AnExistingFileIsReadAndNeverRewritten) {
    // Holds changed defaults, an unknown key and gaps, so a loader that filled in or tidied the
    // file would alter this text and fail the last check.
    const std::string text = R"({"dataBucket": "my-bucket", "adsPlaySeconds": 2, "myOwnKey": "kept",
                                 "gamesServicesSignInSucceeds": false})";
    Write(text);
    LogCapture log;
    ASSERT_TRUE(Settings::Open(path));
    EXPECT_EQ(Settings::GetString("dataBucket"), "my-bucket");
    EXPECT_EQ(Settings::GetFloat("adsPlaySeconds"), 2.0f);
    EXPECT_EQ(Settings::GetBool("gamesServicesSignInSucceeds"), false);
    EXPECT_EQ(Settings::GetString("myOwnKey"), "kept");
    // Missing: the default, logged once however often it is read.
    EXPECT_EQ(Settings::GetString("adsOutcome"), "reward");
    EXPECT_EQ(Settings::GetString("adsOutcome"), "reward");
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"adsOutcome\" is missing from " + path), 1);
    EXPECT_EQ(Read(), text);
}

TEST_F(SettingsTest, AWrongTypedKeyReadsItsDefaultAndIsLoggedOnce) {
    using Check = std::function<bool()>;
    struct Case {
        const char* json;
        Check readsDefault;
    };
    // Types are not converted: 1 and "false" are not booleans and null is not text. Numbers must
    // also fit, so 1e300 is too large for a float, 3000000000 is above the int limit of
    // 2147483647, and 2.5 is not whole. myCount falls back to 0.
    const Case cases[] = {
        {R"({"dataBucket": 7})", [] { return Settings::GetString("dataBucket") == "korvan-data"; }},
        {R"({"dataBucket": null})", [] { return Settings::GetString("dataBucket") == "korvan-data"; }},
        {R"({"adsPlaySeconds": "long"})", [] { return Settings::GetFloat("adsPlaySeconds") == 5.0f; }},
        {R"({"adsPlaySeconds": 1e300})", [] { return Settings::GetFloat("adsPlaySeconds") == 5.0f; }},
        {R"({"analyticsEnabled": 1})", [] { return Settings::GetBool("analyticsEnabled") == true; }},
        {R"({"analyticsEnabled": "false"})", [] { return Settings::GetBool("analyticsEnabled") == true; }},
        {R"({"myCount": 2.5})", [] { return Settings::GetInt("myCount") == 0; }},
        {R"({"myCount": 3000000000})", [] { return Settings::GetInt("myCount") == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Write(c.json);
        ASSERT_TRUE(Settings::Open(path));
        // Starts after Open so that the single expected line can come only from the reads.
        LogCapture log;
        EXPECT_TRUE(c.readsDefault());
        // The repeated read must give the default again without adding a second log line.
        EXPECT_TRUE(c.readsDefault());
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Settings: \""));
    }

    // Numbers that do fit are taken.
    Write(R"({"myCount": 3.0, "adsPlaySeconds": 4, "big": -2147483648})");
    ASSERT_TRUE(Settings::Open(path));
    LogCapture log;
    EXPECT_EQ(Settings::GetInt("myCount"), 3);
    EXPECT_EQ(Settings::GetFloat("adsPlaySeconds"), 4.0f);
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int, and
    // the minus sign is applied only after the literal is read.
    EXPECT_EQ(Settings::GetInt("big"), -2147483647 - 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsTest, ADamagedFileIsNamedInTheLogKeptAndTheDefaultsUsed) {
    // Covers text that does not parse as well as text that does but whose root is an array or a
    // string. Both kinds count as damaged, because settings need an object at the root.
    const char* texts[] = {"{\"dataBucket\": \"mine\"", "[\"dataBucket\"]", "dataBucket = mine", "",
                           "\"text\""};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Write(text);
        LogCapture log;
        // Each round expects exactly one notice, so those of the round before must go first.
        Notices::Clear();
        EXPECT_FALSE(Settings::Open(path));
        EXPECT_TRUE(log.Contains(LogLevel::Error, path + " is damaged"));
        EXPECT_EQ(Settings::GetString("dataBucket"), "korvan-data");
        // The damaged file must survive byte for byte, so that the player can still repair it by
        // hand.
        EXPECT_EQ(Read(), text);
        ASSERT_EQ(Notices::Recent().size(), 1u);
        EXPECT_EQ(Notices::Recent()[0].text,
                  "settings.json is damaged; the game runs with the default settings and leaves the file as "
                  "it is.");
    }
    Notices::Clear();
}

TEST_F(SettingsTest, OpenDefaultsWritesNothing) {
    // Points the data path at the empty folder, so any file that OpenDefaults or the read created
    // there would show up in the last check.
    Application::SetPersistentDataPath(folder.Path().string());
    Settings::OpenDefaults();
    EXPECT_EQ(Settings::GetString("notificationChannelId"), "default_channel");
    EXPECT_EQ(Settings::FilePath(), "");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(SettingsMasked, ShowsAtMostTheLastFourCharactersOfALongValue) {
    struct Case {
        const char* value;
        const char* shown;
    };
    // The limit is 12 characters: 11 give only "set", while 12 show the last four, 89ab, and keep
    // eight hidden. An empty value reads as "not set", so a missing key can be told from a short
    // one.
    const Case cases[] = {
        {"", "not set"},
        {"abc", "set"},
        {"0123456789a", "set"},
        {"0123456789ab", "set (...89ab)"},
        {"local-dev-key-WXYZ", "set (...WXYZ)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Settings::Masked(c.value), c.shown) << c.value;
}

}  // namespace
}  // namespace engine
