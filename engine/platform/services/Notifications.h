#pragma once
// Local notifications: a channel is registered, then notifications are sent on it for a moment of the
// device's local clock (the wall-clock time the player reads, so "tomorrow at 18:00" stays 18:00 across
// a change of daylight saving), delivered when the local clock gets there, cancelled by id.
#include <string>

#include "engine/platform/DeviceClock.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

// The values are stored in the notifications file; keep them.
enum class NotificationStatus { Unknown = 0, Scheduled = 1, Delivered = 2, Cancelled = 3 };

enum class NotificationImportance { Low = 0, Default = 1, High = 2 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string title;  // may be empty
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;  // local civil time; its utcOffsetMinutes and dayOfWeek are not read
};

class Notifications {
public:
    virtual ~Notifications() = default;
    // The current engine's service (see Services).
    static Notifications& Current();

    // A channel registered again takes the new name and description.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // An id, unique on this device, also across restarts; 0 when refused (the channel is not registered,
    // or the time is not after now), which the log says.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    // Unknown for ids never given out (or long forgotten).
    virtual NotificationStatus Status(int id) const = 0;
    // Cancelling a delivered notification takes it away too; unknown ids are ignored.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::NotificationStatus, {engine::NotificationStatus::Unknown, "Unknown"},
                  {engine::NotificationStatus::Scheduled, "Scheduled"},
                  {engine::NotificationStatus::Delivered, "Delivered"},
                  {engine::NotificationStatus::Cancelled, "Cancelled"});
ENGINE_ENUM_NAMES(engine::NotificationImportance, {engine::NotificationImportance::Low, "Low"},
                  {engine::NotificationImportance::Default, "Default"},
                  {engine::NotificationImportance::High, "High"});
