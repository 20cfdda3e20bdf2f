/*
 * Schedules the game's reminders as local notifications on one channel. Start registers the
 * channel, and the reminder methods pass their text and delay to Schedule, which works out the
 * local fire time and sends to that same channel. Only the reminder to return keeps its
 * identifier, in the player record, where the cancelling method finds it.
 */
#include "game/services/MobileNotificationManagerAndroid.h"

#include "engine/platform/DeviceClock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "game/core/Player.h"

namespace game {

namespace {
constexpr double kDay = 24 * 60 * 60;

// Registration and sending both read the id here, so they cannot name different channels.
std::string ChannelId() {
    return engine::Settings::GetString("notificationChannelId");
}
}  // namespace

void MobileNotificationManagerAndroid::Start() {
    engine::Notifications::Current().RegisterChannel({ChannelId(), engine::Settings::GetString("notificationChannelName"),
                                                      engine::Settings::GetString("notificationChannelDescription"),
                                                      engine::NotificationImportance::Default});
}

int MobileNotificationManagerAndroid::Schedule(const char* text, double delaySeconds) {
    // The local clock's reading plus the delay, as a wall-clock time: a day later is the same time of day.
    const auto clock = engine::DeviceClock::Current();
    const double utc = clock->UtcNowSeconds();
    // The offset is in minutes, hence the factor of 60. At an offset of 120, a UTC reading of
    // 1,000,000 becomes 1,007,200, and a delay of 5 seconds fires at 1,007,205.
    const double localNow = utc + clock->UtcOffsetMinutesAt(utc) * 60.0;
    engine::Notification notification;
    notification.text = text;
    notification.smallIcon = "app_icon_small";
    notification.largeIcon = "app_icon_large";
    notification.fireTime = engine::DeviceClock::ToDateTime(localNow + delaySeconds, 0);
    return engine::Notifications::Current().Send(notification, ChannelId());
}

void MobileNotificationManagerAndroid::DailyGiftNotification() {
    Schedule("Daily Gift Available!", kDay);
}

void MobileNotificationManagerAndroid::FourHourGiftNotification() {
    Schedule("4 Hour Gift Available!", 4 * 60 * 60);
}

void MobileNotificationManagerAndroid::GiftNotOpenedNotification() {
    Schedule("Hey Rookie, you forgot to open a Gift!", 5);
}

void MobileNotificationManagerAndroid::GameNotBootedNotification() {
    const int id = Schedule("Increased crime levels reported. Return to Patrol!", 3 * kDay);
    // Kept so that CancelGameNotBootedNotification can find this notification later.
    if (Player* player = Player::Instance()) player->identifierGameNotBooted = id;
}

void MobileNotificationManagerAndroid::CancelGameNotBootedNotification() {
    engine::Notifications& notifications = engine::Notifications::Current();
    // Cancels only while the notification is still waiting; one in any other state is left alone.
    if (const Player* player = Player::Instance();
        player && notifications.Status(player->identifierGameNotBooted) == engine::NotificationStatus::Scheduled)
        notifications.Cancel(player->identifierGameNotBooted);
    engine::Log::Info("CANCEL NOTIFICATION COMPLETE!");
}

}  // namespace game
