#pragma once
// Notifications kept in "notifications.json" in the data folder, so that they survive a restart, and
// delivered once per frame when the DeviceClock has reached their time (also those that fell due while
// the game was closed). A delivery is logged and recorded. Finished ones are kept for their status,
// the most recent kFinishedKept of them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/services/Notifications.h"

namespace engine {

class Engine;

struct NotificationRecord {
    int id = 0;
    std::string title;
    std::string text;
    int64_t fireTime = 0;  // UTC epoch seconds
    NotificationStatus status = NotificationStatus::Unknown;
    std::string channelId;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("title", title);
        v("text", text);
        v("fireTime", fireTime);
        v("status", status);
        v("channelId", channelId);
    }
};

class LocalNotifications : public Notifications {
public:
    static constexpr const char* kFileName = "notifications.json";
    static constexpr size_t kFinishedKept = 100;

    struct Config {
        std::string dataFolder;  // empty: kept in memory only
        std::string channelId;
        std::string channelName;
        std::string channelDescription;
        // The data folder and "notificationChannelId", "notificationChannelName",
        // "notificationChannelDescription".
        static Config FromSettings();
    };

    // Reads the file; a damaged one is logged and set aside as "<file>.damaged".
    LocalNotifications(Engine& engine, Config config);
    ~LocalNotifications() override;
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    int Schedule(const std::string& title, const std::string& text, int64_t fireTimeUtc) override;
    NotificationStatus Status(int id) const override;
    void Cancel(int id) override;
    void CancelAll() override;

    // Delivers what the clock has reached; runs once per frame by itself.
    void DeliverDue();
    // Delivered since this object was made, in delivery order.
    const std::vector<NotificationRecord>& Delivered() const { return delivered_; }
    const std::string& FilePath() const { return path_; }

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

    Engine& engine_;
    Config config_;
    std::string path_;
    Stored stored_;
    std::vector<NotificationRecord> delivered_;
    int hookId_ = 0;
};

}  // namespace engine
