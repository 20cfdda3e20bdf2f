/*
 * Checks notifications that are scheduled by local time of day, delivered by the engine's frames
 * and kept in notifications.json. Send returns a positive id, or 0 when it refuses, and Status
 * follows that id to Delivered or Cancelled. Time is the fake device clock, which the tests move
 * by hand, and a due notification goes out only at the next frame or when a new instance opens the
 * file. The restart tests build several instances over one data folder, so the file is the state
 * they share.
 */
#include "engine/platform/services/LocalNotifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "tests/engine/platform/services/ServiceTestFixture.h"

namespace engine {
namespace {

// Seconds since the Unix epoch: 20517.5 days of 86400 s, the half day making it noon.
constexpr double k2026Mar05At1200Utc = 1772712000;

class LocalNotificationsTest : public ServiceTestFixture {
protected:
    // Moves the fixture's clock from its own start to March 2026, so that the fixed dates made by
    // At lie just before or after the current time.
    void SetUp() override {
        ServiceTestFixture::SetUp();
        clock->SetUtcSeconds(k2026Mar05At1200Utc);
        clock->SetOffsetMinutes(60);  // 13:00 on the device
    }
    // A notification on the gifts channel, due at that local time of March 2026.
    static Notification At(int day, int hour, int minute, const std::string& text = "Gift") {
        Notification n;
        n.text = text;
        n.smallIcon = "small";
        n.largeIcon = "large";
        n.fireTime = {2026, 3, day, hour, minute, 0};
        return n;
    }
    // Needed for each new instance before it can send: the registration is not taken over from an
    // earlier one, and Send refuses an unknown channel.
    void Register(LocalNotifications& notifications) const { notifications.RegisterChannel(kGifts); }

    const NotificationChannel kGifts{"gifts", "Gifts", "Daily gifts", NotificationImportance::Default};
};

// Gives the status as a word, so a failed check shows a name.
std::string StatusText(const Notifications& n, int id) {
    return EnumName(n.Status(id));
}

// The local clock decides: a time of day stays that time of day when the device's offset changes.
TEST_F(LocalNotificationsTest, DeliveredOnTheFirstFrameTheLocalClockHasReachedItsTime) {
    LocalNotifications notifications(engine, DataFolder());
    Register(notifications);
    const int gift = notifications.Send(At(6, 18, 0, "Daily Gift Available!"), "gifts");
    const int later = notifications.Send(At(6, 19, 0), "gifts");
    EXPECT_GT(gift, 0);
    EXPECT_NE(gift, later);
    EXPECT_EQ(StatusText(notifications, gift), "Scheduled");
    ASSERT_EQ(notifications.Kept().size(), 2u);
    // Kept as a local time without an offset, which is what lets 18:00 stay 18:00 when the offset
    // changes below.
    EXPECT_EQ(notifications.Kept()[0].fireTime, "2026-03-06T18:00:00");
    EXPECT_EQ(notifications.Kept()[0].largeIcon, "large");

    LogCapture log;
    clock->SetOffsetMinutes(120);  // a change of summer time overnight
    // Noon UTC plus a day and 4 h, less a second, is 15:59:59 UTC on the 6th; with the new offset
    // of 120 minutes that is 17:59:59. Under the old offset it would be only 16:59:59.
    clock->SetUtcSeconds(k2026Mar05At1200Utc + 86400 + 4 * 3600 - 1);  // 17:59:59 there on the 6th
    engine.RunFrame();
    EXPECT_EQ(StatusText(notifications, gift), "Scheduled");
    clock->Advance(1);
    EXPECT_EQ(StatusText(notifications, gift), "Scheduled");  // the device looks once per frame
    engine.RunFrame();
    EXPECT_EQ(StatusText(notifications, gift), "Delivered");
    EXPECT_EQ(StatusText(notifications, later), "Scheduled");
    ASSERT_EQ(notifications.Delivered().size(), 1u);
    EXPECT_EQ(notifications.Delivered()[0].id, gift);
    EXPECT_EQ(notifications.Delivered()[0].channelId, "gifts");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "on \"gifts\": Daily Gift Available!"));

    engine.RunFrames(3);  // delivered once only
    EXPECT_EQ(notifications.Delivered().size(), 1u);
}

// The frames between look only at the first one due: one sent earlier than those waiting is that one.
TEST_F(LocalNotificationsTest, OneSentForSoonerThanThoseWaitingIsDeliveredAtItsOwnTime) {
    LocalNotifications notifications(engine, DataFolder());
    Register(notifications);
    const int later = notifications.Send(At(5, 16, 0), "gifts");
    // Lets a frame settle on 16:00 as the next time to look at. The 14:00 one sent afterwards must
    // replace it, or it would wait until 16:00.
    engine.RunFrame();
    const int sooner = notifications.Send(At(5, 14, 0), "gifts");
    clock->Advance(3600);  // 14:00
    engine.RunFrame();
    EXPECT_EQ(StatusText(notifications, sooner), "Delivered");
    EXPECT_EQ(StatusText(notifications, later), "Scheduled");
    // From 14:00 to 16:00, where the one that was pushed back becomes due.
    clock->Advance(2 * 3600);
    engine.RunFrame();
    EXPECT_EQ(StatusText(notifications, later), "Delivered");
}

TEST_F(LocalNotificationsTest, ATimeThatHasPassedOrAnUnknownChannelIsRefusedAndLogged) {
    LocalNotifications notifications(engine, DataFolder());
    Register(notifications);
    struct Case {
        Notification notification;
        std::string channel;
        const char* logged;
    };
    // A time equal to now is already too late, so the first row is refused at exactly 13:00:00,
    // while the check after the loop accepts 13:01.
    const Case cases[] = {
        {At(5, 13, 0), "gifts", "which has passed"},     // now, to the second
        {At(4, 9, 30), "gifts", "which has passed"},     // yesterday
        {At(6, 9, 0), "news", "is not registered"},      // a channel never registered
        {At(31, 25, 0), "gifts", "has no valid time"},   // no such hour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        LogCapture log;
        EXPECT_EQ(notifications.Send(c.notification, c.channel), 0);
        EXPECT_TRUE(log.Contains(c.logged));
    }
    // A refusal leaves no trace: nothing is kept, and its id of 0 has no status.
    EXPECT_TRUE(notifications.Kept().empty());
    EXPECT_EQ(StatusText(notifications, 0), "Unknown");
    EXPECT_GT(notifications.Send(At(5, 13, 1), "gifts"), 0);  // a minute from now is fine
}

TEST_F(LocalNotificationsTest, CancelledOnesAreNeverDelivered) {
    LocalNotifications notifications(engine, DataFolder());
    Register(notifications);
    const int a = notifications.Send(At(5, 14, 0), "gifts");
    const int b = notifications.Send(At(5, 14, 0), "gifts");
    notifications.Cancel(a);
    notifications.Cancel(12345);  // unknown ids are ignored
    EXPECT_EQ(StatusText(notifications, a), "Cancelled");
    EXPECT_EQ(StatusText(notifications, 12345), "Unknown");
    // Reaches b, the only one still scheduled; a keeps the Cancelled it already had.
    notifications.CancelAll();
    // Moves to 15:00, an hour past the time both were set for, so they would be delivered here if
    // cancelling had not held.
    clock->Advance(7200);
    engine.RunFrames(2);
    for (int id : {a, b}) EXPECT_EQ(StatusText(notifications, id), "Cancelled") << id;
    EXPECT_TRUE(notifications.Delivered().empty());
}

TEST_F(LocalNotificationsTest, TheyOutliveARestartAndIdsAreNotReused) {
    int fired, waiting, cancelled;
    {
        LocalNotifications first(engine, DataFolder());
        Register(first);
        fired = first.Send(At(5, 13, 5, "Hey Rookie, you forgot to open a Gift!"), "gifts");
        waiting = first.Send(At(6, 18, 0), "gifts");
        cancelled = first.Send(At(5, 13, 2), "gifts");
        // Due at 13:02, before the next instance opens at 13:10, so a cancellation lost in the
        // file would show up as a delivery.
        first.Cancel(cancelled);
    }
    EXPECT_TRUE(Exists("notifications.json"));
    EXPECT_FALSE(Exists("notifications.json.new"));

    clock->Advance(600);  // the first one fell due while the game was closed
    // No frame is run: opening the file is enough to deliver what fell due in the meantime.
    LocalNotifications second(engine, DataFolder());
    EXPECT_EQ(StatusText(second, fired), "Delivered");  // on its channel, not yet registered in this run
    EXPECT_EQ(StatusText(second, waiting), "Scheduled");
    EXPECT_EQ(StatusText(second, cancelled), "Cancelled");
    ASSERT_EQ(second.Delivered().size(), 1u);
    EXPECT_EQ(second.Delivered()[0].text, "Hey Rookie, you forgot to open a Gift!");
    Register(second);
    const int next = second.Send(At(7, 8, 0), "gifts");
    // Cancelled and delivered ids stay taken after a restart, so an id held from an earlier run
    // cannot come to mean another notification.
    for (int old : {fired, waiting, cancelled}) EXPECT_NE(next, old);

    // Opened while the second instance still exists, so the delivery and the new notification must
    // already be in the file, not written only when an instance ends.
    LocalNotifications third(engine, DataFolder());
    EXPECT_EQ(StatusText(third, fired), "Delivered");
    // Delivered() lists what this instance delivered itself, while Status also knows the results
    // of earlier runs.
    EXPECT_TRUE(third.Delivered().empty());  // not delivered a second time
    EXPECT_EQ(StatusText(third, next), "Scheduled");
}

TEST_F(LocalNotificationsTest, ADamagedFileIsSetAsideAndUnusableEntriesAreLeftOut) {
    // Cut off in the middle of the array, so it cannot be parsed. The text must survive unchanged
    // under the .damaged name, and the service starts with nothing.
    WriteFile("notifications.json", "{\"nextId\": 3, \"notifications\": [");
    {
        LogCapture log;
        // The file is read in the constructor, so the log capture has to exist before it.
        LocalNotifications notifications(engine, DataFolder());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "notifications.json is damaged"));
        EXPECT_EQ(ReadFile("notifications.json.damaged"), "{\"nextId\": 3, \"notifications\": [");
        EXPECT_EQ(StatusText(notifications, 1), "Unknown");
    }
    // A hand edit: one entry as the file keeps them, one with a time that is not one.
    WriteFile("notifications.json",
              R"({"nextId": 3, "notifications": [)"
              R"({"id": 1, "text": "kept", "fireTime": "2026-03-09T08:00:00", "status": 1, "channelId": "gifts"},)"
              R"({"id": 2, "text": "lost", "fireTime": 1772712000, "status": 1, "channelId": "gifts"}]})");
    LogCapture log;
    LocalNotifications notifications(engine, DataFolder());
    // Entry 2 has its time as a number where text is expected. Only that entry is lost, and entry
    // 1 loads as usual.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "1 entries without a usable id, status or time were left out"));
    EXPECT_EQ(StatusText(notifications, 1), "Scheduled");
    EXPECT_EQ(StatusText(notifications, 2), "Unknown");
    Register(notifications);
    // Numbering goes on from the file's nextId of 3, so the id of the entry that was left out is
    // not given out again.
    EXPECT_EQ(notifications.Send(At(6, 9, 0), "gifts"), 3);
}

TEST_F(LocalNotificationsTest, OnlyTheMostRecentFinishedOnesAreKept) {
    LocalNotifications notifications(engine, DataFolder());
    Register(notifications);
    const int first = notifications.Send(At(5, 13, 1), "gifts");
    const int pending = notifications.Send(At(20, 9, 0), "gifts");
    // Fills the finished ones exactly to the limit. Neither first nor pending counts yet, as both
    // are still scheduled.
    for (size_t i = 0; i < LocalNotifications::kFinishedKept; ++i)
        notifications.Cancel(notifications.Send(At(6, 9, 0), "gifts"));
    clock->Advance(60);
    engine.RunFrame();  // delivers "first": one finished too many
    // The one dropped is the earliest sent, although it was the last to finish. The pending one is
    // older than all the cancelled ones but stays, since the limit is only for finished ones.
    EXPECT_EQ(StatusText(notifications, first), "Unknown");
    EXPECT_EQ(StatusText(notifications, pending), "Scheduled");
}

}  // namespace
}  // namespace engine
