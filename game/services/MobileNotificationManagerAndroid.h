#pragma once
#include "game/core/MonoSingleton.h"

namespace game {

// Local notifications that remind the player of the shop's free gifts, on the device's one channel.
// Only the shop's reminders are here so far.
class MobileNotificationManagerAndroid : public MonoSingleton<MobileNotificationManagerAndroid> {
public:
    // "Daily Gift Available!" a day from now.
    void DailyGiftNotification();
    // "4 Hour Gift Available!" four hours from now.
    void FourHourGiftNotification();
    // "Hey Rookie, you forgot to open a Gift!" five seconds from now.
    void GiftNotOpenedNotification();
};

}  // namespace game
