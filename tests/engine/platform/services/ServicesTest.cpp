/*
 * Checks how the services reached through Current() are set up, replaced and ended. The local ones
 * take their behaviour from the settings and belong to an engine: a new engine brings new ones,
 * and what the old engine's services still had to answer is dropped. Install puts another
 * implementation in place, which callers then reach through the same Current(). Settings have to
 * be opened before a service is first asked for, so the tests write and open the file first.
 */
#include "engine/platform/services/Services.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/services/LocalCloudStorage.h"
#include "engine/platform/services/LocalNotifications.h"
#include "tests/engine/platform/services/ServiceTestFixture.h"

namespace engine {
namespace {

class ServicesTest : public ServiceTestFixture {};

TEST_F(ServicesTest, TheLocalServicesFollowTheSettingsFile) {
    WriteFile("settings.json", R"({
        "cloudRoot": "remote", "dataBucket": "other-bucket",
        "adsOutcome": "skip", "adsAvailableAfterSeconds": 0.5, "adsPlaySeconds": 1,
        "analyticsEnabled": false,
        "gamesServicesSignInSucceeds": false, "gamesServicesLatencySeconds": 0
    })");
    ASSERT_TRUE(Settings::Open(DataFolder() + "/settings.json"));
    // The relative cloudRoot is taken from the data folder, so the object lies under remote and
    // then the bucket's name.
    WriteFile("remote/other-bucket/cards.csv", "from the settings' folder");

    // The optionals in this test start empty, and an empty one equals neither true nor false, so
    // the checks at the end also fail if a callback never came.
    std::optional<std::string> text;
    CloudStorage::Current().GetObjectText(
        Settings::GetString("dataBucket"), "cards.csv",
        [&](bool ok, std::string t, std::string) { text = ok ? t : "failed"; });

    Ads& ads = Ads::Current();
    ads.Start(Settings::GetString("adsAppId"), Settings::GetBool("adsConsent"));
    std::optional<bool> rewarded;
    AdListener listener;
    listener.onCompleted = [&](const std::string&, bool r) { rewarded = r; };
    ads.SetListener(AdKind::Rewarded, listener);
    const std::string placement = Settings::GetString("adsRewardedPlacementId");
    ads.Request(AdKind::Rewarded, placement);

    Analytics::Current().CustomEvent("Disabled", {});
    Notifications::Current().RegisterChannel({"gifts", "Gifts", "", NotificationImportance::Default});
    Notification gift;
    gift.text = "Gift";
    // One second ahead, so it is accepted now and falls due with the clock's advance below.
    gift.fireTime = DeviceClock::ToDateTime(clock->UtcNowSeconds() + 1, 0);
    const int id = Notifications::Current().Send(gift, "gifts");
    GamesServices& games = GamesServices::Current();
    games.Configure(Settings::GetString("gamesServicesClientId"));
    std::optional<bool> signedIn;
    games.SignIn([&](bool ok) { signedIn = ok; });

    // The device clock and the engine's time are separate: this makes the notification due, while
    // the advert's 0.5 s load passes only through the frames run next.
    clock->Advance(1);
    ASSERT_TRUE(engine.RunUntil([&] { return ads.IsAvailable(AdKind::Rewarded, placement); }, 0.6));
    ads.Show(AdKind::Rewarded, placement);
    // A little more than the 1 s of play, so the skipped advert reports its end without a reward.
    engine.RunFor(1.1);

    EXPECT_EQ(text, "from the settings' folder");
    EXPECT_EQ(rewarded, false);
    EXPECT_EQ(signedIn, false);
    // The custom event above would have been written here; with analytics disabled the file is not
    // even created.
    EXPECT_FALSE(Exists("events.jsonl"));
    EXPECT_EQ(Notifications::Current().Status(id), NotificationStatus::Delivered);
    // Delivered() is read from the local class, and the cast throws if another implementation is
    // in place.
    auto& notifications = dynamic_cast<LocalNotifications&>(Notifications::Current());
    ASSERT_EQ(notifications.Delivered().size(), 1u);
    EXPECT_EQ(notifications.Delivered()[0].channelId, "gifts");
}

TEST_F(ServicesTest, AFreshEngineHasFreshServicesAndDropsTheOldAnswers) {
    int answers = 0;
    {
        // Created while the fixture's engine still exists, and the calls in this block go to its
        // services.
        Engine first;
        Ads::Current().Start("local-ads-app", false);
        EXPECT_TRUE(Ads::Current().IsStarted());
        // Still unanswered when the engine ends with this block. A missing object would be
        // answered too, as a failure, so a count of 0 at the end means that the callback was
        // dropped.
        CloudStorage::Current().GetObjectText("korvan-data", "cards.csv",
                                              [&](bool, std::string, std::string) { ++answers; });
    }
    Engine second;
    EXPECT_FALSE(Ads::Current().IsStarted());
    second.RunFrames(2);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(&Services::Current(), &second.GetSystem<Services>());
}

TEST_F(ServicesTest, AnInstalledServiceReplacesTheLocalOne) {
    // Install takes over the object and returns a reference of its own type, so the test can still
    // inject failures that the general interface does not offer.
    auto& cloud = Services::Current().Install(
        std::make_unique<LocalCloudStorage>(engine, LocalCloudStorage::Config{DataFolder(), 0}));
    cloud.FailNext(1, "no network");
    std::string error;
    CloudStorage::Current().GetObjectText("korvan-data", "cards.csv",
                                          [&](bool, std::string, std::string e) { error = e; });
    engine.RunFrame();
    EXPECT_EQ(error, "no network");
    EXPECT_EQ(&CloudStorage::Current(), &cloud);
}

TEST_F(ServicesTest, AnUnknownAdvertOutcomeIsLoggedAndAdvertsReward) {
    WriteFile("settings.json",
              R"({"adsOutcome": "jackpot", "adsAvailableAfterSeconds": 0, "adsPlaySeconds": 0})");
    ASSERT_TRUE(Settings::Open(DataFolder() + "/settings.json"));
    LogCapture log;
    // The capture is already listening, because the setting is read and the warning logged when
    // the service is first asked for.
    Ads& ads = Ads::Current();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown adsOutcome \"jackpot\""));
    ads.Start("local-ads-app", false);
    std::optional<bool> rewarded;
    AdListener listener;
    // Shows the advert from inside the callback that announces it, so the service must accept a
    // Show while it is telling its listener something.
    listener.onAvailable = [&](const std::string& id) { ads.Show(AdKind::Rewarded, id); };
    listener.onCompleted = [&](const std::string&, bool r) { rewarded = r; };
    ads.SetListener(AdKind::Rewarded, listener);
    ads.Request(AdKind::Rewarded, "r");
    // With no load or play time, four frames are enough for the load, the show made from the
    // callback and its completion.
    engine.RunFrames(4);
    EXPECT_EQ(rewarded, true);
}

}  // namespace
}  // namespace engine
