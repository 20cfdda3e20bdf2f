#include "game/services/MobileNotificationManagerAndroid.h"

#include <cstdint>
#include <string>

#include "engine/platform/DeviceClock.h"
#include "engine/platform/services/Notifications.h"

namespace game {

namespace {
// Every reminder carries a text and no title; each call schedules one more, nothing is replaced. The fire
// time is the local clock's time plus the delay, so a day later is the same time of day across a change
// of summer time.
void Remind(const std::string& text, int64_t delaySeconds) {
    const auto& clock = *engine::DeviceClock::Current();
    const auto now = static_cast<int64_t>(clock.UtcNowSeconds());
    const int64_t localFire = now + 60 * clock.UtcOffsetMinutesAt(static_cast<double>(now)) + delaySeconds;
    int64_t fire = localFire - 60 * clock.UtcOffsetMinutesAt(static_cast<double>(now));
    fire = localFire - 60 * clock.UtcOffsetMinutesAt(static_cast<double>(fire));
    engine::Notifications::Current().Schedule("", text, fire);
}
}  // namespace

void MobileNotificationManagerAndroid::DailyGiftNotification() {
    Remind("Daily Gift Available!", 24 * 3600);
}

void MobileNotificationManagerAndroid::FourHourGiftNotification() {
    Remind("4 Hour Gift Available!", 4 * 3600);
}

void MobileNotificationManagerAndroid::GiftNotOpenedNotification() {
    Remind("Hey Rookie, you forgot to open a Gift!", 5);
}

}  // namespace game
