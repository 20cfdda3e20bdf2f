#pragma once
#include <deque>

#include "engine/object/Component.h"

namespace engine {

struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second while playing
    template <class V>
    void Reflect(V& v) {
        v("enabled", enabled);
        v("rateOverTime", rateOverTime);
    }
};

// A particle effect as state: playing, paused or stopped, emitting or not, and how many particles are
// alive, in game time. A cycle lasts `duration`; a non-looping system stops at its end. Particles live
// `startLifetime` seconds, also after the system stops, until cleared.
class ParticleSystem : public Component {
public:
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;  // plays whenever its object becomes active
    float startLifetime = 5;
    int maxParticles = 1000;
    EmissionModule emission;

    // Starts a cycle, or resumes a paused one; nothing when already playing or the object is inactive.
    void Play();
    // Stops emitting; live particles run out their lifetime.
    void Stop();
    // Freezes time: nothing emits, ages or ends until Play.
    void Pause();
    // Removes every live particle.
    void Clear();

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return isPlaying() && emission.enabled; }
    // Not playing and nothing left alive.
    bool isStopped() const { return !playing_ && !paused_ && alive_ == 0; }
    int particleCount() const { return alive_; }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(cycleTime_); }
    // Every Play call, also those that changed nothing.
    int playCount() const { return playCount_; }

    template <class V>
    void Reflect(V& v) {
        v("duration", duration);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
        v("startLifetime", startLifetime);
        v("maxParticles", maxParticles);
        v("emission", emission);
    }

    void OnEnable() override;
    void OnDisable() override;
    // Advances to `gameTime`; false once there is nothing left to advance.
    bool Step(double gameTime);

private:
    struct Batch {
        double expires = 0;
        int count = 0;
    };
    void Advance(double gameTime);
    void StartStepping();

    bool playing_ = false;
    bool paused_ = false;
    double cycleTime_ = 0;
    double age_ = 0;  // time this system has run, the clock its particles expire on
    double lastStep_ = 0;
    double emitCarry_ = 0;
    int alive_ = 0;
    int playCount_ = 0;
    std::deque<Batch> batches_;
};

}  // namespace engine
