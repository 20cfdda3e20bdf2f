#pragma once
#include <limits>
#include <memory>
#include <string>

#include "engine/anim/CallbackList.h"
#include "engine/anim/RigData.h"

namespace engine {

// One animation playing (or queued) on a track of an AnimationState. Holders may keep it after it is
// replaced; it then stays as it was.
class TrackEntry {
public:
    const std::string& animationName() const { return animation_->name; }
    // The animation's length in seconds.
    float duration() const { return animation_->duration; }
    int trackIndex() const { return trackIndex_; }
    float delay() const { return delay_; }
    // Seconds played, loops included.
    float trackTime() const { return static_cast<float>(time_); }
    // Jumps without firing the events passed over.
    void SetTrackTime(float seconds) { time_ = seconds < 0 ? 0 : seconds; }
    // Played to its end at least once.
    bool IsComplete() const { return time_ + 1e-6 >= animation_->duration; }

    bool loop = false;
    float timeScale = 1;

    // Also raised on the state's lists of the same name, after these.
    CallbackList<TrackEntry&> onComplete;  // each loop, or once when a non-looping animation ends
    CallbackList<TrackEntry&> onEnd;       // replaced, cleared, or followed by the next queued entry
    CallbackList<TrackEntry&, const RigEvent&> onEvent;

    TrackEntry(std::shared_ptr<const RigData> data, const RigAnimation& animation, int track, bool looping,
               float delaySeconds)
        : loop(looping),
          data_(std::move(data)),
          animation_(&animation),
          trackIndex_(track),
          delay_(delaySeconds) {}

private:
    friend class AnimationState;
    std::shared_ptr<const RigData> data_;  // keeps animation_ alive
    const RigAnimation* animation_;
    int trackIndex_;
    float delay_;
    double time_ = 0;
    double wait_ = 0;     // left of the delay before it starts on an empty track
    double startAt_ = 0;  // queued: the previous entry's track time at which this one starts
    bool fresh_ = true;   // not stepped yet: events at its start time still fire
    // Below track time mark_ it passes no event and no end, while its time is at or past markFrom_ and it
    // loops as it did then (markLoop_): an update short of it only moves the time.
    double mark_ = 0;
    double markFrom_ = std::numeric_limits<double>::infinity();
    bool markLoop_ = false;
};

}  // namespace engine
