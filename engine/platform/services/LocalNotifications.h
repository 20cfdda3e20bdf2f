#pragma once
// Notifications kept in "notifications.json" in the data folder, so that they survive a restart, and
// delivered once per frame when the device's local clock has reached their time (also those that fell
// due while the game was closed). A delivery is logged and recorded. Finished ones are kept for their
// status, the most recent kFinishedKept of them. Channels are registered anew at each start, as the
// game does; a notification already kept is delivered on its channel whether or not it is registered.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/services/Notifications.h"

namespace engine {

class Engine;

struct NotificationRecord {
    int id = 0;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string fireTime;  // local civil time, "2026-03-06T18:00:00"
    NotificationStatus status = NotificationStatus::Unknown;
    std::string channelId;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("title", title);
        v("text", text);
        v("smallIcon", smallIcon);
        v("largeIcon", largeIcon);
        v("fireTime", fireTime);
        v("status", status);
        v("channelId", channelId);
    }
};

class LocalNotifications : public Notifications {
public:
    static constexpr const char* kFileName = "notifications.json";
    static constexpr size_t kFinishedKept = 100;

    // Reads the file in the data folder (none: kept in memory only); a damaged one is logged and set
    // aside as "<file>.damaged".
    LocalNotifications(Engine& engine, std::string dataFolder);
    ~LocalNotifications() override;
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const Notification& notification, const std::string& channelId) override;
    NotificationStatus Status(int id) const override;
    void Cancel(int id) override;
    void CancelAll() override;

    // Delivers what the clock has reached; runs once per frame by itself.
    void DeliverDue();
    // Delivered since this object was made, in delivery order.
    const std::vector<NotificationRecord>& Delivered() const { return delivered_; }
    // Kept in the file, in the order they were sent.
    const std::vector<NotificationRecord>& Kept() const { return stored_.notifications; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    const std::string& FilePath() const { return path_; }

    // The text form of a local time as the file keeps it, and back; none for a text that is not one.
    static std::string LocalTimeText(const DateTime& time);
    static std::optional<DateTime> LocalTimeFromText(const std::string& text);

private:
    struct Stored {
        int nextId = 1;
        std::vector<NotificationRecord> notifications;
        template <class V>
        void Reflect(V& v) {
            v("nextId", nextId);
            v("notifications", notifications);
        }
    };
    void Load();
    void Save();
    NotificationRecord* Find(int id);
    const NotificationChannel* FindChannel(const std::string& id) const;
    // The civil seconds of the first scheduled one; none while nothing is scheduled.
    std::optional<double> EarliestDue() const;

    Engine& engine_;
    std::string path_;
    Stored stored_;
    std::vector<NotificationChannel> channels_;
    std::vector<NotificationRecord> delivered_;
    int hookId_ = 0;
    // Kept between saves, so that a frame with nothing due reads no times.
    std::optional<double> earliestDue_;
    bool earliestDueKnown_ = false;
};

}  // namespace engine
