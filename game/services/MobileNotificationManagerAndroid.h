#pragma once
#include "engine/platform/services/Notifications.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The game's local notifications: one channel, registered at start, and one operation per reminder.
// Each reminder fires on the device's local clock at the moment of scheduling plus its delay; nothing is
// replaced or merged, so two calls schedule two notifications.
class MobileNotificationManagerAndroid : public MonoSingleton<MobileNotificationManagerAndroid> {
public:
    void Start() override;

    void DailyGiftNotification();
    void FourHourGiftNotification();
    void GiftNotOpenedNotification();
    // Keeps the identifier in the player record, so that it can be cancelled.
    void GameNotBootedNotification();
    void CancelGameNotBootedNotification();

private:
    // The identifier, 0 when the service refused it.
    static int Schedule(const char* text, double delaySeconds);
};

}  // namespace game
