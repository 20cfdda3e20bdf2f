/*
 * Keeps scheduled notifications in a JSON file and marks them delivered when the device's local
 * clock reaches their time. The constructor loads the file, delivers what is already due and then
 * hooks DeliverDue into the engine's frame. Send, Cancel, CancelAll and DeliverDue change the
 * records in stored_ and then call Save, which also drops the cached earliest due time; a change
 * without Save would leave that cache stale. Times are kept as local civil text and compared as
 * seconds on one scale, so they follow the device's local clock.
 */
#include "engine/platform/services/LocalNotifications.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>

#include "engine/loop/Engine.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Json.h"

namespace engine {

namespace {
constexpr const char* kOwner = "Notifications";

bool IsFinished(NotificationStatus s) {
    return s == NotificationStatus::Delivered || s == NotificationStatus::Cancelled;
}

bool IsKnown(NotificationStatus s) {
    // Unknown is what Status answers for a missing id, so a stored record may not carry it.
    return s == NotificationStatus::Scheduled || IsFinished(s);
}

bool IsCivilTime(const DateTime& t) {
    using namespace std::chrono;
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)},
                              day{static_cast<unsigned>(t.day)}};
    // date.ok() checks month lengths and leap years, so the 30th of February fails. Seconds stop
    // at 59: a leap second is not accepted.
    return date.ok() && t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 &&
           t.second < 60;
}

// Seconds of a civil time counted as if it were UTC: local times compare by it.
double CivilSeconds(const DateTime& t) {
    using namespace std::chrono;
    // One day after the epoch at 01:00:00 gives 1 * 86400 + 3600 = 90000. The date must be valid,
    // so callers check the time with IsCivilTime or get it from LocalTimeFromText.
    const sys_days days{year{t.year} / month{static_cast<unsigned>(t.month)} / day{static_cast<unsigned>(t.day)}};
    return static_cast<double>(days.time_since_epoch().count()) * 86400.0 + t.hour * 3600.0 + t.minute * 60.0 +
           t.second;
}

double LocalNowCivilSeconds() {
    const auto clock = DeviceClock::Current();
    const double utc = clock->UtcNowSeconds();
    // An offset of 120 minutes adds 7200 s, which puts the clock on the same scale as
    // CivilSeconds.
    return utc + clock->UtcOffsetMinutesAt(utc) * 60.0;
}
}  // namespace

std::string LocalNotifications::LocalTimeText(const DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

std::optional<DateTime> LocalNotifications::LocalTimeFromText(const std::string& text) {
    DateTime t;
    char tail = 0;
    // Exactly six fields must be read: a character after the seconds fills tail, makes the count 7
    // and fails the text. The widths alone would let 32 through as a day, hence the second check.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second, &tail) != 6 ||
        !IsCivilTime(t))
        return std::nullopt;
    return t;
}

LocalNotifications::LocalNotifications(Engine& engine, std::string dataFolder)
    : engine_(engine), path_(dataFolder.empty() ? std::string() : dataFolder + "/" + kFileName) {
    // Load comes first, as DeliverDue works on the loaded records. What fell due while the game
    // was closed is delivered here, without waiting for the hook.
    Load();
    DeliverDue();
    hookId_ = engine_.AddHook(FramePhase::MainThread, [this] { DeliverDue(); });
}

LocalNotifications::~LocalNotifications() {
    // The hook's lambda holds this, so it must not outlive the object.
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
    // A file that cannot be read or parsed is moved aside, because the next Save would otherwise
    // replace it.
    if (!text || !FromJson(*text, stored, &ctx)) {
        std::string aside = path_ + ".damaged";
        const bool kept = File::Move(path_, aside);
        Log::Error(std::string(kOwner) + ": " + path_ + " is damaged; starting without notifications" +
                   (kept ? " (kept as " + aside + ")" : ""));
        return;
    }
    for (const std::string& w : ctx.warnings) Log::Warning(std::string(kOwner) + ": " + path_ + ": " + w);
    // Entries a hand edit left without a usable id, status or time would only confuse Status().
    const size_t before = stored.notifications.size();
    std::erase_if(stored.notifications, [](const NotificationRecord& n) {
        return n.id <= 0 || !IsKnown(n.status) || !LocalTimeFromText(n.fireTime);
    });
    if (stored.notifications.size() != before)
        Log::Warning(std::string(kOwner) + ": " + path_ + ": " + std::to_string(before - stored.notifications.size()) +
                     " entries without a usable id, status or time were left out");
    // Ids must not be handed out twice: if the file says nextId 3 but holds a record with id 7,
    // the next id becomes 8.
    int highest = 0;
    for (const NotificationRecord& n : stored.notifications) highest = std::max(highest, n.id);
    stored.nextId = std::max(stored.nextId, highest + 1);
    stored_ = std::move(stored);
    earliestDueKnown_ = false;
}

void LocalNotifications::Save() {
    // Every change to what is scheduled is saved.
    earliestDueKnown_ = false;
    // Forget the oldest finished ones beyond the limit; scheduled ones always stay.
    size_t finished = std::count_if(stored_.notifications.begin(), stored_.notifications.end(),
                                    [](const NotificationRecord& n) { return IsFinished(n.status); });
    // Send appends, so the first finished records met are the oldest. With a limit of 2 and 5
    // finished, the count falls from 5 to 2 as three are erased, and the rest stay. It is captured
    // by reference so that copies of the predicate share it.
    std::erase_if(stored_.notifications, [&finished](const NotificationRecord& n) {
        if (finished <= kFinishedKept || !IsFinished(n.status)) return false;
        --finished;
        return true;
    });
    if (path_.empty()) return;
    // Written beside the file and then moved over it, so a failed write leaves the previous file
    // as it was. The change itself stays in memory and goes out with the next Save that succeeds.
    const std::string pending = path_ + ".new";
    if (File::WriteAllText(pending, ToJson(stored_) + "\n") && File::Move(pending, path_)) return;
    Log::Error(std::string(kOwner) + ": could not save " + path_);
}

// The pointer holds only until the vector changes: Send may grow it and Save may erase from it.
NotificationRecord* LocalNotifications::Find(int id) {
    auto it = std::find_if(stored_.notifications.begin(), stored_.notifications.end(),
                           [id](const NotificationRecord& n) { return n.id == id; });
    return it == stored_.notifications.end() ? nullptr : &*it;
}

const NotificationChannel* LocalNotifications::FindChannel(const std::string& id) const {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const NotificationChannel& c) { return c.id == id; });
    return it == channels_.end() ? nullptr : &*it;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) {
        Log::Error(std::string(kOwner) + ": a channel needs an id; not registered");
        return;
    }
    // A known id is replaced in place, so there is one entry per id. Channels are not part of what
    // Save writes, so each run must register them before Send.
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
    Log::Info(std::string(kOwner) + ": channel \"" + channel.id + "\" (" + channel.name + ")");
}

// Returns the new id, or 0 when nothing was scheduled. The time is checked before it is turned
// into seconds, and an id is taken only after the other checks have passed, so a refusal uses none
// up.
int LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
    const std::string what = "\"" + notification.text + "\"";
    if (!FindChannel(channelId)) {
        Log::Error(std::string(kOwner) + ": " + what + " is for the channel \"" + channelId +
                   "\", which is not registered; not scheduled");
        return 0;
    }
    if (!IsCivilTime(notification.fireTime)) {
        Log::Error(std::string(kOwner) + ": " + what + " has no valid time; not scheduled");
        return 0;
    }
    const std::string when = LocalTimeText(notification.fireTime);
    // A time exactly equal to now counts as passed.
    if (CivilSeconds(notification.fireTime) <= LocalNowCivilSeconds()) {
        Log::Warning(std::string(kOwner) + ": " + what + " is due at " + when + ", which has passed; not scheduled");
        return 0;
    }
    // The largest int is not handed out, so the increment below cannot overflow.
    if (stored_.nextId == std::numeric_limits<int>::max()) {
        Log::Error(std::string(kOwner) + ": out of ids");
        return 0;
    }
    const int id = stored_.nextId++;
    stored_.notifications.push_back({id, notification.title, notification.text, notification.smallIcon,
                                     notification.largeIcon, when, NotificationStatus::Scheduled, channelId});
    Save();
    Log::Info(std::string(kOwner) + ": #" + std::to_string(id) + " " + what + " scheduled for " + when);
    return id;
}

NotificationStatus LocalNotifications::Status(int id) const {
    for (const NotificationRecord& n : stored_.notifications)
        if (n.id == id) return n.status;
    return NotificationStatus::Unknown;
}

void LocalNotifications::Cancel(int id) {
    NotificationRecord* n = Find(id);
    // A delivered notification can be cancelled too and then reports Cancelled. An unknown id or a
    // repeated cancel writes nothing.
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

// Empty when nothing is scheduled, which lets DeliverDue return before it reads the clock.
std::optional<double> LocalNotifications::EarliestDue() const {
    std::optional<double> earliest;
    for (const NotificationRecord& n : stored_.notifications) {
        if (n.status != NotificationStatus::Scheduled) continue;
        const std::optional<DateTime> due = LocalTimeFromText(n.fireTime);
        // One without a readable time is delivered at once.
        const double at = due ? CivilSeconds(*due) : -std::numeric_limits<double>::infinity();
        if (!earliest || at < *earliest) earliest = at;
    }
    return earliest;
}

void LocalNotifications::DeliverDue() {
    // The cache spares parsing the stored times whenever the hook runs. With times 100 and 200 and
    // a clock at 150, the first is delivered, Save drops the cache, and the next call finds 200
    // and returns early until then.
    if (!earliestDueKnown_) {
        earliestDue_ = EarliestDue();
        earliestDueKnown_ = true;
    }
    if (!earliestDue_) return;
    const double now = LocalNowCivilSeconds();
    if (*earliestDue_ > now) return;
    bool changed = false;
    for (NotificationRecord& n : stored_.notifications) {
        if (n.status != NotificationStatus::Scheduled) continue;
        const std::optional<DateTime> due = LocalTimeFromText(n.fireTime);
        if (due && CivilSeconds(*due) > now) continue;
        n.status = NotificationStatus::Delivered;
        changed = true;
        // Copied after the status is set, so the entry in delivered_ says Delivered. Save waits
        // until the loop is over, since it may erase records from the vector being walked.
        delivered_.push_back(n);
        Log::Info(std::string(kOwner) + ": delivered #" + std::to_string(n.id) + " on \"" + n.channelId +
                  "\": " + (n.title.empty() ? n.text : n.title + " - " + n.text));
    }
    if (changed) Save();
}

}  // namespace engine
