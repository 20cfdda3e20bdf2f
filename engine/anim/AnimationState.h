#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/CallbackList.h"
#include "engine/anim/RigData.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

// The tracks of a rig: on each, the entry playing and the ones queued after it. Time moves only in
// Update. Callbacks run inside Update (and End inside SetAnimation and ClearTrack); they may set or
// queue animations, and what they replace stops at once.
class AnimationState {
public:
    // Drops every track without callbacks and plays from this rig's animations from now on.
    void Reset(std::shared_ptr<const RigData> data, std::string label);

    // Plays at once, replacing the track's entry (which ends) and dropping what was queued. Null, logged,
    // for an animation the rig lacks.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& animation, bool loop);
    // Queues after the last entry of the track: with delay > 0 it starts once the entry before it has
    // played that long, else when that entry next completes (at once if it already has and does not loop).
    // On an empty track it starts after the delay. Queued entries that never start get no callbacks.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& animation, bool loop, float delay);
    // Null when nothing plays on the track.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    // Advances every track by delta seconds (times each entry's timeScale). Events and completions
    // passed fire once each; events at an entry's start fire on its first update, Update(0) included.
    void Update(float delta);

    // A handler on onEvent that only hears events of that name; remove it with onEvent.Remove(id).
    int SubscribeEvent(std::string eventName, std::function<void(TrackEntry&, const RigEvent&)> handler);

    // Raised for every entry, after the entry's own lists.
    CallbackList<TrackEntry&> onComplete;
    CallbackList<TrackEntry&> onEnd;
    CallbackList<TrackEntry&, const RigEvent&> onEvent;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& animation, bool loop, float delay);
    bool IsCurrent(size_t track, const std::shared_ptr<TrackEntry>& entry) const;
    // The update of a track that only moves its entry's time; false, with nothing changed, otherwise.
    bool MoveTimeOnly(size_t track, double delta);
    [[gnu::noinline]] bool MoveTimeIfNothingPassed(TrackEntry& entry, double from, double to);
    void UpdateTrack(size_t track, double delta);
    // False when a callback took the entry off its track.
    bool Advance(size_t track, const std::shared_ptr<TrackEntry>& entry, double from, double to,
                 bool inclusive);
    void FireEnd(const std::shared_ptr<TrackEntry>& entry);

    std::shared_ptr<const RigData> data_;
    std::string label_;
    std::vector<Track> tracks_;
};

}  // namespace engine
