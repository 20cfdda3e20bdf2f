// The game's reminders on the shipped channel, each at the local time of scheduling plus its delay.
#include "game/services/MobileNotificationManagerAndroid.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/services/LocalNotifications.h"
#include "tests/game/services/ServiceWorld.h"

namespace {

using game::MobileNotificationManagerAndroid;
using servicetest::ServiceWorld;

// The ServiceWorld base is built before these members, so the manager and the notification service
// are looked up in a world that already exists. The cast is to a reference, so a service of
// another type throws std::bad_cast here instead of leaving a null to trip over later.
struct Reminders : ServiceWorld {
    MobileNotificationManagerAndroid* manager = MobileNotificationManagerAndroid::Instance();
    engine::LocalNotifications& device =
        dynamic_cast<engine::LocalNotifications&>(engine::Notifications::Current());
    Reminders() {
        // The offset keeps local time apart from UTC: 12:00 plus 5 hours is 17:00 UTC, and 60
        // minutes more gives 18:00. A fire time worked out in UTC would come out an hour early and
        // fail the comparison.
        clock->SetOffsetMinutes(60);
        clock->SetUtcSeconds(menutest::k2026Mar05At1200 + 5 * 3600);  // 18:00 on the device
    }
};

TEST(MobileNotificationManagerAndroid, EachReminderFiresAfterItsDelayOnTheLocalClock) {
    struct Case {
        void (MobileNotificationManagerAndroid::*schedule)();
        const char* text;
        const char* fireTime;
    };
    // The order matters, since record i is compared with case i and the game-not-booted reminder
    // is read back as Kept()[3]. From 18:00 on 5 March the delays are 24 hours, 4 hours, 5 seconds
    // and 72 hours.
    const Case cases[] = {
        {&MobileNotificationManagerAndroid::DailyGiftNotification, "Daily Gift Available!", "2026-03-06T18:00:00"},
        {&MobileNotificationManagerAndroid::FourHourGiftNotification, "4 Hour Gift Available!", "2026-03-05T22:00:00"},
        {&MobileNotificationManagerAndroid::GiftNotOpenedNotification, "Hey Rookie, you forgot to open a Gift!",
         "2026-03-05T18:00:05"},
        {&MobileNotificationManagerAndroid::GameNotBootedNotification,
         "Increased crime levels reported. Return to Patrol!", "2026-03-08T18:00:00"},
    };
    Reminders w;
    ASSERT_NE(w.manager, nullptr);
    ASSERT_EQ(w.device.Channels().size(), 1u);
    EXPECT_EQ(w.device.Channels()[0].id, "default_channel");
    EXPECT_EQ(w.device.Channels()[0].name, "Default Channel");
    EXPECT_EQ(w.device.Channels()[0].description, "Generic notifications");
    for (const Case& c : cases) (w.manager->*c.schedule)();
    // Asserted, not just expected, because the loop below indexes Kept() by case.
    ASSERT_EQ(w.device.Kept().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const engine::NotificationRecord& n = w.device.Kept()[i];
        SCOPED_TRACE(n.text);
        EXPECT_EQ(n.text, cases[i].text);
        EXPECT_EQ(n.title, "");
        EXPECT_EQ(n.fireTime, cases[i].fireTime);
        EXPECT_EQ(n.smallIcon, "app_icon_small");
        EXPECT_EQ(n.largeIcon, "app_icon_large");
        EXPECT_EQ(n.channelId, "default_channel");
    }
    EXPECT_EQ(w.player->identifierGameNotBooted, w.device.Kept()[3].id);
    w.manager->GiftNotOpenedNotification();  // nothing is merged: two reminders
    EXPECT_EQ(w.device.Kept().size(), std::size(cases) + 1);
}

// Only a scheduled reminder is cancelled; the line is logged in every case.
TEST(MobileNotificationManagerAndroid, CancellingTheGameNotBootedReminderTouchesOnlyAScheduledOne) {
    Reminders w;
    w.manager->GameNotBootedNotification();
    // Copied before cancelling, so the status check does not depend on what happens to the
    // player's field.
    const int id = w.player->identifierGameNotBooted;
    // The second round cancels a reminder that is already cancelled: its status must hold. The
    // capture is new in each round, so the first round's line cannot satisfy the second.
    for (int round = 0; round < 2; ++round) {
        engine::LogCapture log;
        w.manager->CancelGameNotBootedNotification();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "CANCEL NOTIFICATION COMPLETE!"));
        EXPECT_EQ(w.device.Status(id), engine::NotificationStatus::Cancelled);
    }
    w.player->identifierGameNotBooted = 0;  // never scheduled
    engine::LogCapture log;
    w.manager->CancelGameNotBootedNotification();
    EXPECT_TRUE(log.Contains("CANCEL NOTIFICATION COMPLETE!"));
}

}  // namespace
