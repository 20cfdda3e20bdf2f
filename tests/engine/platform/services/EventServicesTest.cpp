// The three services that write the event log: analytics, attribution and social.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/services/EventLog.h"
#include "engine/platform/services/LocalAnalytics.h"
#include "engine/platform/services/LocalAttribution.h"
#include "engine/platform/services/LocalSocial.h"
#include "tests/engine/platform/services/ServiceTestFixture.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Returns the keys in the order they stand in the file. This relies on ordered_json, which keeps
// insertion order; the plain json type would sort them by name and hide a wrong order.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

class EventServicesTest : public ServiceTestFixture {};

TEST_F(EventServicesTest, EachEventIsOneLineWithItsParametersInTheGivenOrder) {
    LocalAnalytics analytics({DataFolder(), true});
    LocalAttribution attribution(DataFolder());
    LocalSocial social(engine, {DataFolder(), "local-social-app"});
    attribution.Start("local-dev-key", "korvan.local");
    // ActivateApp is called from the completion callback because social events sent before
    // initialisation has finished are dropped. The frame below delivers that callback, which makes
    // activateApp the first line of the log.
    social.Initialize([&] { social.ActivateApp(); });
    engine.RunFrame();

    clock->SetUtcSeconds(1700000123.5);
    // One parameter of each supported kind: int, text, float and bool. The ratio 0.25 is exact in
    // binary, so it can be compared without a tolerance after the trip through the file.
    analytics.CustomEvent("Upgraded Card",
                          {{"PlayerLevel", 12}, {"CardType", "Action"}, {"Ratio", 0.25f}, {"Boosted", true}});
    attribution.SendRichEvent("ad_view", {{"success", "1"}, {"content_id", "Continue"}});
    social.LogAppEvent("content_view", {{"level", "3"}, {"content_id", "Continue"}});
    analytics.CustomEvent("No Parameters", {});

    const std::vector<Json> lines = EventLines();
    ASSERT_EQ(lines.size(), 5u);
    // Three services append to one file, so the expected order is simply the order of the calls
    // above.
    const char* services[] = {"social", "analytics", "attribution", "social", "analytics"};
    const char* names[] = {"activateApp", "Upgraded Card", "ad_view", "content_view", "No Parameters"};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(Keys(lines[i]), (std::vector<std::string>{"time", "service", "name", "parameters"})) << i;
        EXPECT_EQ(lines[i]["service"], services[i]) << i;
        EXPECT_EQ(lines[i]["name"], names[i]) << i;
    }
    EXPECT_EQ(lines[0]["time"], 1700000000);
    EXPECT_EQ(lines[1]["time"], 1700000123.5);

    const Json& upgraded = lines[1]["parameters"];
    EXPECT_EQ(Keys(upgraded), (std::vector<std::string>{"PlayerLevel", "CardType", "Ratio", "Boosted"}));
    // Checked apart from the value, because 12.0 would also compare equal to 12.
    EXPECT_TRUE(upgraded["PlayerLevel"].is_number_integer());
    EXPECT_EQ(upgraded["PlayerLevel"], 12);
    EXPECT_EQ(upgraded["CardType"], "Action");
    EXPECT_EQ(upgraded["Ratio"], 0.25);
    EXPECT_EQ(upgraded["Boosted"], true);
    EXPECT_EQ(Keys(lines[2]["parameters"]), (std::vector<std::string>{"success", "content_id"}));
    EXPECT_EQ(lines[2]["parameters"]["success"], "1");  // text stays text
    EXPECT_EQ(Keys(lines[3]["parameters"]), (std::vector<std::string>{"level", "content_id"}));
    // An event without parameters still writes an empty object, so a reader of the log finds the
    // same four keys on each line.
    EXPECT_TRUE(lines[4]["parameters"].is_object());
    EXPECT_TRUE(lines[4]["parameters"].empty());
}

TEST_F(EventServicesTest, AwkwardTextStaysOnItsLine) {
    LocalAnalytics analytics({DataFolder(), true});
    // A raw line break in a name or key would split the record in two, so it has to be stored
    // escaped; the count of two lines below proves that. The bytes FF and FE are not valid UTF-8.
    analytics.CustomEvent("Say \"hi\"\nthen\tleave", {{"line\nbreak", "back\\slash"}, {"bad", "\xff\xfe"}});
    analytics.CustomEvent("Enter Code Alert", {{"CodeAlertOffence", "Theft \xE2\x80\x94 second"}});
    const std::vector<Json> lines = EventLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "Say \"hi\"\nthen\tleave");
    EXPECT_EQ(lines[0]["parameters"]["line\nbreak"], "back\\slash");
    // Each of the two bad bytes is replaced by its own U+FFFD, which is EF BF BD in UTF-8. The
    // event is kept instead of being lost to an encoding error.
    EXPECT_EQ(lines[0]["parameters"]["bad"], "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(lines[1]["parameters"]["CodeAlertOffence"], "Theft \xE2\x80\x94 second");
}

TEST_F(EventServicesTest, NothingIsWrittenWhileDisabledNotStartedOrNotInitialised) {
    LogCapture log;
    // The second value is the enabled switch; with it off, the event is ignored.
    LocalAnalytics analytics({DataFolder(), false});
    analytics.CustomEvent("Ignored", {{"a", 1}});

    LocalAttribution attribution(DataFolder());
    attribution.SendRichEvent("early", {});
    // An empty developer key is refused with an error and leaves the service unstarted, so the
    // event sent after it is dropped just like the one before. That makes the two warnings counted
    // below.
    attribution.Start("", "korvan.local");
    EXPECT_FALSE(attribution.IsStarted());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "developer key not set"));
    attribution.SendRichEvent("without_key", {});
    EXPECT_EQ(log.Count(LogLevel::Warning, "before Start was dropped"), 2);

    // With an empty app id initialisation cannot succeed, but the caller still has to be answered
    // or it would wait forever.
    LocalSocial social(engine, {DataFolder(), ""});
    social.ActivateApp();
    social.LogAppEvent("early", {});
    int called = 0;
    social.Initialize([&] { ++called; });
    EXPECT_EQ(called, 0);  // answered later, never inside the call
    engine.RunFrame();
    EXPECT_EQ(called, 1);  // told even though it failed without an app id
    EXPECT_FALSE(social.IsInitialized());
    social.LogAppEvent("still_early", {});
    // The three are ActivateApp, "early" and "still_early": a failed initialisation leaves the
    // service dropping events as before.
    EXPECT_EQ(log.Count(LogLevel::Warning, "before initialisation was dropped"), 3);

    // The file must not even be created, which shows that none of the calls above reached the
    // event log.
    EXPECT_FALSE(Exists("events.jsonl"));
}

TEST_F(EventServicesTest, KeysAndIdsReachTheLogMaskedOnly) {
    LogCapture log;
    LocalAttribution attribution(DataFolder());
    attribution.Start("dev-key-0123456789-WXYZ", "id1234567890-appQ");
    LocalSocial social(engine, {DataFolder(), "social-app-9876543210"});
    // An empty callback is allowed: initialisation still completes on the next frame.
    social.Initialize({});
    engine.RunFrame();
    ASSERT_TRUE(attribution.IsStarted());
    ASSERT_TRUE(social.IsInitialized());
    // Only the last four characters may appear, enough to tell which key is in use.
    EXPECT_TRUE(log.Contains("developer key set (...WXYZ)"));
    EXPECT_TRUE(log.Contains("app id set (...appQ)"));
    // Searches every captured line, not just the expected ones, for the digits in the middle of
    // the developer key and of the social app id, so a leak in an unrelated message fails too.
    for (const LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("0123456789"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("9876543210"), std::string::npos) << line.text;
    }
}

TEST_F(EventServicesTest, AFailedWriteIsLoggedAndTheGameGoesOn) {
    // Puts a plain file where a folder is needed, so opening the event file beneath it fails
    // whatever rights the test runs with.
    WriteFile("not-a-folder", "a file where the data folder should be");
    struct Case {
        std::string folder;
        LogLevel level;
        const char* logged;
        int times;
    };
    // A folder that cannot be written is told per event; having no folder at all is told once.
    const Case cases[] = {{DataFolder() + "/not-a-folder", LogLevel::Error, "could not open", 2},
                          {"", LogLevel::Warning, "no data folder", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        LogCapture log;
        LocalAnalytics analytics({c.folder, true});
        // Two events per folder separate the two rules: the unwritable folder logs both failures,
        // the empty folder name only the first.
        analytics.CustomEvent("Lost", {{"a", 1}});
        analytics.CustomEvent("Lost again", {});
        EXPECT_EQ(log.Count(c.level, c.logged), c.times);
        // Created after the count above, so its own messages cannot change that number. Append
        // reports the failure through its result, while the analytics calls simply carry on.
        EventLog direct(c.folder);
        EXPECT_FALSE(direct.Append("analytics", "x", EventParameters{}));
    }
}

}  // namespace
}  // namespace engine
