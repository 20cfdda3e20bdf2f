#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Log.h"

namespace engine {

namespace {
// Frame times are sums of float steps: a moment this close to the end of a step counts as reached.
constexpr double kEpsilon = 1e-6;
constexpr int kMaxTracks = 32;
// Shorter looping animations play as if they did not loop, so that one update cannot spin through
// millions of passes.
constexpr double kShortestLoop = 1e-3;

bool Loops(const TrackEntry& e) {
    return e.loop && e.duration() >= kShortestLoop;
}

// Walks what an entry passes from `from` to `to`, in order: fire(event, at) for each event, complete(at)
// for each end of the animation. Either returns false to stop the walk, which then returns false.
template <class Fire, class Complete>
bool Pass(const TrackEntry& entry, const RigAnimation& anim, double from, double to, bool inclusive,
          Fire&& fire, Complete&& complete) {
    auto inWindow = [&](double x) {
        return (inclusive ? x >= from - kEpsilon : x > from + kEpsilon) && x <= to + kEpsilon;
    };
    if (Loops(entry)) {
        const double d = anim.duration;
        for (double pass = std::max(0.0, std::floor(from / d)); pass * d <= to + kEpsilon; ++pass) {
            const double base = pass * d;
            for (const RigEvent& e : anim.events)
                if (inWindow(base + e.time) && !fire(e, base + e.time)) return false;
            const double end = base + d;
            if (end > from + kEpsilon && end <= to + kEpsilon && !complete(end)) return false;
        }
        return true;
    }
    for (const RigEvent& e : anim.events)
        if (inWindow(e.time) && !fire(e, e.time)) return false;
    if (inWindow(anim.duration) && !complete(anim.duration)) return false;
    return true;
}

// The earliest moment Pass could reach for an entry past its start at `from` or later: no event and no
// end lies between from + kEpsilon (excluded) and it. Infinite when none can come.
double NextMark(const TrackEntry& entry, const RigAnimation& anim, double from) {
    const double after = from + kEpsilon;
    double mark = std::numeric_limits<double>::infinity();
    const auto consider = [&](double x) {
        if (x > after && x < mark) mark = x;
    };
    if (!Loops(entry)) {
        for (const RigEvent& e : anim.events) consider(e.time);
        consider(anim.duration);
        return mark;
    }
    const double d = anim.duration;
    // No moment of a later pass lies before that pass's start plus the earliest event offset.
    double lowest = 0;
    for (const RigEvent& e : anim.events) lowest = std::min(lowest, static_cast<double>(e.time));
    double pass = std::max(0.0, std::floor(from / d));
    for (int looked = 0; looked < 3 && pass * d + lowest <= mark; ++looked, ++pass) {
        const double base = pass * d;
        for (const RigEvent& e : anim.events) consider(base + e.time);
        consider(base + d);
    }
    return std::min(mark, pass * d + lowest);
}

// The track time of `previous` at which an entry queued with `delay` behind it starts.
double StartPoint(const TrackEntry& previous, float delay) {
    if (delay > 0) return delay;
    const double d = previous.duration();
    const double t = previous.trackTime();
    if (Loops(previous)) return d * (std::floor(t / d + kEpsilon) + 1);
    return std::max(d, t);
}
}  // namespace

void AnimationState::Reset(std::shared_ptr<const RigData> data, std::string label) {
    data_ = std::move(data);
    label_ = std::move(label);
    tracks_.clear();
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, const std::string& animation, bool loop,
                                                      float delay) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Error(label_ + ": no track " + std::to_string(track) + " (0 to " +
                   std::to_string(kMaxTracks - 1) + ")");
        return nullptr;
    }
    const RigAnimation* anim = data_ ? data_->FindAnimation(animation) : nullptr;
    if (!anim) {
        Log::Error(label_ + ": no animation '" + animation + "'");
        return nullptr;
    }
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    return std::make_shared<TrackEntry>(data_, *anim, track, loop, delay);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
    auto entry = MakeEntry(track, animation, loop, 0);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    t.queue.clear();
    t.current = entry;
    if (old) FireEnd(old);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& animation, bool loop,
                                                         float delay) {
    auto entry = MakeEntry(track, animation, loop, delay);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    if (!t.current) {
        entry->wait_ = std::max(0.0f, delay);
        t.current = entry;
        return entry;
    }
    if (t.queue.empty()) entry->startAt_ = StartPoint(*t.current, delay);
    t.queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[track].current;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    std::shared_ptr<TrackEntry> old = std::move(tracks_[track].current);
    tracks_[track].queue.clear();
    if (old) FireEnd(old);
}

void AnimationState::ClearTracks() {
    for (size_t t = 0; t < tracks_.size(); ++t) ClearTrack(static_cast<int>(t));
}

int AnimationState::SubscribeEvent(std::string eventName,
                                   std::function<void(TrackEntry&, const RigEvent&)> handler) {
    return onEvent.Add(
        [name = std::move(eventName), handler = std::move(handler)](TrackEntry& e, const RigEvent& ev) {
            if (ev.name == name) handler(e, ev);
        });
}

bool AnimationState::IsCurrent(size_t track, const std::shared_ptr<TrackEntry>& entry) const {
    return track < tracks_.size() && tracks_[track].current == entry;
}

void AnimationState::FireEnd(const std::shared_ptr<TrackEntry>& entry) {
    entry->onEnd.Raise(*entry);
    onEnd.Raise(*entry);
}

// Most updates of a playing entry pass no event, no end and no handover to a queued entry: only its time
// moves. In line, as it is most updates; the rest of the update is out of line.
[[gnu::always_inline]] inline bool AnimationState::MoveTimeOnly(size_t track, double delta) {
    TrackEntry* entry = track < tracks_.size() ? tracks_[track].current.get() : nullptr;
    if (!entry || !(entry->wait_ <= 0)) return false;
    const double scale = entry->timeScale > 0 ? entry->timeScale : 0;
    const double from = entry->time_;
    const double to = from + delta * scale;
    const auto& queue = tracks_[track].queue;
    if (!queue.empty() && queue.front()->startAt_ <= to + kEpsilon) return false;
    if (!entry->fresh_ && entry->loop == entry->markLoop_ && from >= entry->markFrom_ &&
        to + kEpsilon < entry->mark_) {
        entry->time_ = to;
        return true;
    }
    return MoveTimeIfNothingPassed(*entry, from, to);
}

bool AnimationState::MoveTimeIfNothingPassed(TrackEntry& entry, double from, double to) {
    const auto stop = [](auto&&...) { return false; };
    if (!Pass(entry, *entry.animation_, from, to, entry.fresh_, stop, stop)) return false;
    entry.fresh_ = false;
    entry.time_ = to;
    entry.mark_ = NextMark(entry, *entry.animation_, to);
    entry.markFrom_ = to;
    entry.markLoop_ = entry.loop;
    return true;
}

void AnimationState::Update(float delta) {
    const double d = delta > 0 ? delta : 0;
    // Callbacks may add tracks; those start on the next update.
    const size_t count = tracks_.size();
    for (size_t t = 0; t < count; ++t)
        if (!MoveTimeOnly(t, d)) UpdateTrack(t, d);
}

void AnimationState::UpdateTrack(size_t track, double delta) {
    double remaining = delta;
    // Each pass hands over to the next queued entry; the bound only matters for entries of length 0.
    for (int handovers = 0; handovers < 1000; ++handovers) {
        if (track >= tracks_.size()) return;
        std::shared_ptr<TrackEntry> entry = tracks_[track].current;
        if (!entry) return;
        if (entry->wait_ > 0) {
            const double used = std::min(entry->wait_, remaining);
            entry->wait_ -= used;
            remaining -= used;
            if (entry->wait_ > kEpsilon) return;
            entry->wait_ = 0;
        }
        const double scale = entry->timeScale > 0 ? entry->timeScale : 0;
        const double from = entry->time_;
        double to = from + remaining * scale;
        std::shared_ptr<TrackEntry> next =
            tracks_[track].queue.empty() ? nullptr : tracks_[track].queue.front();
        const bool handOver = next && next->startAt_ <= to + kEpsilon;
        if (handOver) to = std::max(from, next->startAt_);
        const bool inclusive = entry->fresh_;
        entry->fresh_ = false;
        if (!Advance(track, entry, from, to, inclusive)) return;
        entry->time_ = to;
        if (!handOver) return;
        if (scale > 0) remaining = std::max(0.0, remaining - (to - from) / scale);
        Track& t = tracks_[track];
        t.queue.pop_front();
        t.current = next;
        if (!t.queue.empty()) t.queue.front()->startAt_ = StartPoint(*next, t.queue.front()->delay_);
        FireEnd(entry);
        if (!IsCurrent(track, next)) return;
    }
}

bool AnimationState::Advance(size_t track, const std::shared_ptr<TrackEntry>& entry, double from, double to,
                             bool inclusive) {
    // Handlers see the track time of the moment they are raised for.
    auto fireEvent = [&](const RigEvent& e, double at) {
        entry->time_ = at;
        entry->onEvent.Raise(*entry, e);
        onEvent.Raise(*entry, e);
        return IsCurrent(track, entry);
    };
    auto fireComplete = [&](double at) {
        entry->time_ = at;
        entry->onComplete.Raise(*entry);
        onComplete.Raise(*entry);
        return IsCurrent(track, entry);
    };
    return Pass(*entry, *entry->animation_, from, to, inclusive, fireEvent, fireComplete);
}

}  // namespace engine
