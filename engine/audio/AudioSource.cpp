/*
 * Simulates playback by moving positions along game time instead of producing sound. Play and
 * PlayOneShot record the start and hand the source to the FrameStepper, whose steps advance it
 * until nothing is left. The clip and the one-shots share one clock, lastStep_, so starting or
 * pausing first settles the time elapsed so far through Advance.
 */
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioRecorder.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/Assets.h"
#include "engine/render/FrameStepper.h"

namespace engine {

std::shared_ptr<AudioClip> AudioSource::clip() const {
    // The name may have been written by a scene file or a copy since the last look.
    if (resolvedName_ != clipName_) {
        // A null result is remembered as well, so a missing clip is not looked up again until the
        // name changes.
        clip_ = clipName_.empty() ? nullptr : Assets::Current().FindClip(clipName_);
        resolvedName_ = clipName_;
    }
    return clip_;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    // Comparing with clip() resolves a pending name first, so setting the clip already in use does
    // not interrupt it.
    if (value != clip()) {
        playing_.reset();
        position_ = 0;
    }
    clipName_ = value ? value->name : std::string();
    // Marks the name as resolved so that clip() returns this very object instead of asking Assets.
    resolvedName_ = clipName_;
    clip_ = std::move(value);
}

void AudioSource::SetClipName(std::string name) {
    if (name == clipName_) return;
    clipName_ = std::move(name);
    playing_.reset();
    position_ = 0;
}

bool AudioSource::CanPlay() const {
    return gameObject()->IsLive() && isActiveAndEnabled();
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    auto c = clip();
    if (!c) return;
    Advance(Time::timeAsDouble());  // one-shots keep the time they have played
    playing_ = c;
    // This also lets one-shots held by the pause continue.
    paused_ = false;
    position_ = 0;
    Record(*c, false, std::clamp(volume, 0.0f, 1.0f));
    StartStepping();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !CanPlay()) return;
    Advance(Time::timeAsDouble());
    oneShots_.push_back({oneShot, 0});
    // Only the source's volume has an upper bound: volume 0.5 with scale 3 records 1.5, and a
    // negative scale records 0.
    Record(*oneShot, true, std::clamp(volume, 0.0f, 1.0f) * std::max(volumeScale, 0.0f));
    StartStepping();
}

void AudioSource::Stop() {
    playing_.reset();
    oneShots_.clear();
    paused_ = false;
    position_ = 0;
}

void AudioSource::Pause() {
    if (paused_ || (!playing_ && oneShots_.empty())) return;
    Advance(Time::timeAsDouble());  // count what played up to the pause
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Restarts the clock so that time since the last step, spent paused, is not counted as played.
    lastStep_ = Time::timeAsDouble();
}

bool AudioSource::isPlaying() const {
    return !paused_ && (playing_ || !oneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
    // The clip being played sets the limit, otherwise the assigned one; with neither, the position
    // is 0. Seeking to 12 in a 10 second clip lands on 10, where the next advance ends or wraps
    // it.
    auto c = playing_ ? playing_ : clip();
    const double length = c ? c->length : 0;
    position_ = std::clamp<double>(seconds, 0, length);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(double gameTime) {
    // The sign of pitch is ignored: 0.5 seconds at pitch 2 or -2 moves on by 1 second, and pitch 0
    // holds the position.
    const double elapsed = (gameTime - lastStep_) * std::fabs(pitch);
    // Moved on before the early return, so a paused stretch is dropped rather than added at the
    // next step.
    lastStep_ = gameTime;
    if (paused_ || elapsed < 0) return;
    if (playing_) {
        const double length = playing_->length;
        position_ += elapsed;
        if (position_ + kTimeEpsilon >= length) {
            if (!loop) {
                playing_.reset();
                position_ = 0;
            } else if (length > 0) {
                // Keeps the overshoot so loops do not drift: in a 2 second clip, 2.2 becomes 0.2.
                // A remainder within the epsilon of the end counts as the start of the next loop.
                position_ = std::fmod(position_, length);
                if (position_ + kTimeEpsilon >= length) position_ = 0;
            } else {
                // A looping clip of zero length keeps playing at 0, since fmod by zero would give
                // NaN.
                position_ = 0;
            }
        }
    }
    for (auto& s : oneShots_) s.position += elapsed;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.position + kTimeEpsilon >= s.clip->length; });
}

bool AudioSource::Step(double gameTime) {
    Advance(gameTime);
    // A paused source that still holds a clip or one-shot also returns true.
    return playing_ || !oneShots_.empty();
}

void AudioSource::Record(const AudioClip& played, bool oneShot, float playVolume) {
    Engine& engine = Engine::Current();
    AudioPlay entry;
    entry.frame = engine.GetTime().frameCount;
    entry.time = engine.GetTime().time;
    entry.source = gameObject()->Path();
    entry.clip = played.name;
    entry.oneShot = oneShot;
    entry.volume = playVolume;
    entry.muted = mute;
    entry.loop = !oneShot && loop;
    engine.GetSystem<AudioRecorder>().Record(std::move(entry));
}

void AudioSource::StartStepping() {
    Engine::Current().GetSystem<FrameStepper<AudioSource>>().Add(this);
}

}  // namespace engine
