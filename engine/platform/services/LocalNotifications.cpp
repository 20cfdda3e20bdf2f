#include "engine/platform/services/LocalNotifications.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/Json.h"

namespace engine {

namespace {
constexpr const char* kOwner = "Notifications";

bool IsFinished(NotificationStatus s) {
    return s == NotificationStatus::Delivered || s == NotificationStatus::Cancelled;
}

bool IsKnown(NotificationStatus s) {
    return s == NotificationStatus::Scheduled || IsFinished(s);
}
}  // namespace

LocalNotifications::Config LocalNotifications::Config::FromSettings() {
    return {Application::persistentDataPath(), Settings::GetString("notificationChannelId"),
            Settings::GetString("notificationChannelName"),
            Settings::GetString("notificationChannelDescription")};
}

LocalNotifications::LocalNotifications(Engine& engine, Config config)
    : engine_(engine),
      config_(std::move(config)),
      path_(config_.dataFolder.empty() ? std::string() : config_.dataFolder + "/" + kFileName) {
    Load();
    Log::Info(std::string(kOwner) + ": channel \"" + config_.channelId + "\" (" + config_.channelName + ")");
    DeliverDue();
    hookId_ = engine_.AddHook(FramePhase::MainThread, [this] { DeliverDue(); });
}

LocalNotifications::~LocalNotifications() {
    engine_.RemoveHook(hookId_);
}

void LocalNotifications::Load() {
    if (path_.empty()) {
        Log::Warning(std::string(kOwner) + ": no data folder; notifications will not survive a restart");
        return;
    }
    if (!File::Exists(path_)) return;
    std::optional<std::string> text = File::ReadAllText(path_);
    Stored stored;
    JsonReadContext ctx;
    if (!text || !FromJson(*text, stored, &ctx)) {
        std::string aside = path_ + ".damaged";
        const bool kept = File::Move(path_, aside);
        Log::Error(std::string(kOwner) + ": " + path_ + " is damaged; starting without notifications" +
                   (kept ? " (kept as " + aside + ")" : ""));
        return;
    }
    for (const std::string& w : ctx.warnings) Log::Warning(std::string(kOwner) + ": " + path_ + ": " + w);
    // Entries a hand edit left without a usable id or status would only confuse Status().
    std::erase_if(stored.notifications,
                  [](const NotificationRecord& n) { return n.id <= 0 || !IsKnown(n.status); });
    int highest = 0;
    for (const NotificationRecord& n : stored.notifications) highest = std::max(highest, n.id);
    stored.nextId = std::max(stored.nextId, highest + 1);
    stored_ = std::move(stored);
}

void LocalNotifications::Save() {
    // Forget the oldest finished ones beyond the limit; scheduled ones always stay.
    size_t finished = std::count_if(stored_.notifications.begin(), stored_.notifications.end(),
                                    [](const NotificationRecord& n) { return IsFinished(n.status); });
    std::erase_if(stored_.notifications, [&finished](const NotificationRecord& n) {
        if (finished <= kFinishedKept || !IsFinished(n.status)) return false;
        --finished;
        return true;
    });
    if (path_.empty()) return;
    const std::string pending = path_ + ".new";
    if (File::WriteAllText(pending, ToJson(stored_) + "\n") && File::Move(pending, path_)) return;
    Log::Error(std::string(kOwner) + ": could not save " + path_);
}

NotificationRecord* LocalNotifications::Find(int id) {
    auto it = std::find_if(stored_.notifications.begin(), stored_.notifications.end(),
                           [id](const NotificationRecord& n) { return n.id == id; });
    return it == stored_.notifications.end() ? nullptr : &*it;
}

int LocalNotifications::Schedule(const std::string& title, const std::string& text, int64_t fireTimeUtc) {
    if (stored_.nextId == std::numeric_limits<int>::max()) {
        Log::Error(std::string(kOwner) + ": out of ids");
        return 0;
    }
    const int id = stored_.nextId++;
    stored_.notifications.push_back(
        {id, title, text, fireTimeUtc, NotificationStatus::Scheduled, config_.channelId});
    Save();
    return id;
}

NotificationStatus LocalNotifications::Status(int id) const {
    for (const NotificationRecord& n : stored_.notifications)
        if (n.id == id) return n.status;
    return NotificationStatus::Unknown;
}

void LocalNotifications::Cancel(int id) {
    NotificationRecord* n = Find(id);
    if (!n || n->status == NotificationStatus::Cancelled) return;
    n->status = NotificationStatus::Cancelled;
    Save();
}

void LocalNotifications::CancelAll() {
    bool changed = false;
    for (NotificationRecord& n : stored_.notifications) {
        if (n.status == NotificationStatus::Cancelled) continue;
        n.status = NotificationStatus::Cancelled;
        changed = true;
    }
    if (changed) Save();
}

void LocalNotifications::DeliverDue() {
    const double now = DeviceClock::Current()->UtcNowSeconds();
    bool changed = false;
    for (NotificationRecord& n : stored_.notifications) {
        if (n.status != NotificationStatus::Scheduled || static_cast<double>(n.fireTime) > now) continue;
        n.status = NotificationStatus::Delivered;
        changed = true;
        delivered_.push_back(n);
        Log::Info(std::string(kOwner) + ": delivered #" + std::to_string(n.id) + " on \"" + n.channelId +
                  "\": " + n.title + " - " + n.text);
    }
    if (changed) Save();
}

}  // namespace engine
