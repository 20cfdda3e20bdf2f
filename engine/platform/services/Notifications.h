#pragma once
// Local notifications on one channel: scheduled for a moment in UTC epoch seconds, delivered by the
// device when its clock gets there, cancelled by id.
#include <cstdint>
#include <string>

#include "engine/reflect/EnumNames.h"

namespace engine {

// The values are stored in the notifications file; keep them.
enum class NotificationStatus { Unknown = 0, Scheduled = 1, Delivered = 2, Cancelled = 3 };

class Notifications {
public:
    virtual ~Notifications() = default;
    // The current engine's service (see Services).
    static Notifications& Current();

    // An id, unique on this device, also across restarts.
    virtual int Schedule(const std::string& title, const std::string& text, int64_t fireTimeUtc) = 0;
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
