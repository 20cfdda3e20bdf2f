#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"

namespace engine {

// Plays clips in game time. Nothing is heard: each play is recorded in the engine's AudioRecorder, and
// isPlaying() holds for as long as the clip would sound (length / pitch seconds, forever when looping).
// A source that is disabled, on an inactive object or without a clip starts nothing and records nothing.
class AudioSource : public Behaviour {
public:
    float volume = 1;  // 0..1; a play outside that range uses the nearest bound
    float pitch = 1;   // playback rate
    bool loop = false;
    bool mute = false;        // plays still happen and are recorded, marked muted
    bool playOnAwake = true;  // plays whenever the source becomes enabled

    // The clip, resolved by name through Assets; the scene file gives the name ("clip": "Rain").
    std::shared_ptr<AudioClip> clip() const;
    const std::string& clipName() const { return clipName_; }
    // Changing the clip stops what it was playing; one-shots go on.
    void SetClip(std::shared_ptr<AudioClip> value);
    void SetClipName(std::string name);

    // From the start, replacing what the clip was playing.
    void Play();
    // Mixed with whatever plays; never replaces the clip and never loops.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    // Ends the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(position_); }
    void SetTime(float seconds);

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("clip", clipName_);
        v("volume", volume);
        v("pitch", pitch);
        v("loop", loop);
        v("mute", mute);
        v("playOnAwake", playOnAwake);
    }

    void OnEnable() override;
    void OnDisable() override;
    // Advances playback to `gameTime`; false once nothing plays.
    bool Step(double gameTime);

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        double position = 0;
    };
    bool CanPlay() const;
    void Advance(double gameTime);
    void Record(const AudioClip& played, bool oneShot, float playVolume);
    void StartStepping();

    std::string clipName_;
    mutable std::string resolvedName_;
    mutable std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioClip> playing_;  // the clip being played, null when stopped
    std::vector<OneShot> oneShots_;
    bool paused_ = false;
    double position_ = 0;
    double lastStep_ = 0;
};

}  // namespace engine
