/*
 * Simulates only particle counts and timing, with no positions. Play, Stop and Pause first call
 * Advance to settle the time elapsed under the old state, then change the flags. In between, a
 * FrameStepper calls Step each frame until it returns false, and Play registers the system again.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/loop/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/FrameStepper.h"

namespace engine {

void ParticleSystem::Play() {
    ++playCount_;
    if (!gameObject()->IsLive() || !gameObject()->activeInHierarchy()) return;
    Advance(Time::timeAsDouble());
    if (paused_) {
        paused_ = false;
    } else if (!playing_) {
        cycleTime_ = 0;
        emitCarry_ = 0;
    }
    playing_ = true;
    StartStepping();
}

void ParticleSystem::Stop() {
    Advance(Time::timeAsDouble());
    playing_ = false;
    paused_ = false;
    cycleTime_ = 0;
}

void ParticleSystem::Pause() {
    // A system that has stopped emitting but still has live particles can be paused too, which
    // freezes their ageing.
    if (paused_ || isStopped()) return;
    Advance(Time::timeAsDouble());
    paused_ = true;
}

void ParticleSystem::Clear() {
    batches_.clear();
    alive_ = 0;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    paused_ = false;
    cycleTime_ = 0;
    Clear();
}

void ParticleSystem::Advance(double gameTime) {
    const double dt = gameTime - lastStep_;
    // Updated even while paused, so paused time is not counted on resuming.
    lastStep_ = gameTime;
    if (paused_ || dt < 0) return;
    age_ += dt;
    // Runs before the playing check, so particles also expire after a stop, and before emission,
    // so the room they free can be used in the same step.
    while (!batches_.empty() && batches_.front().expires <= age_ + kTimeEpsilon) {
        alive_ -= batches_.front().count;
        batches_.pop_front();
    }
    if (!playing_) return;
    if (emission.enabled && emission.rateOverTime > 0) {
        // Fractions carry over between steps: at 10 per second, a step of 0.25 s adds 2.5, so 2
        // are made and 0.5 waits.
        emitCarry_ += emission.rateOverTime * dt;
        const double whole = std::floor(emitCarry_ + kTimeEpsilon);
        emitCarry_ = std::max(0.0, emitCarry_ - whole);
        // Particles over the limit are dropped, not postponed, as the carry has already been
        // reduced by the whole number.
        const int made = static_cast<int>(std::min<double>(whole, std::max(0, maxParticles - alive_)));
        if (made > 0) {
            batches_.push_back({age_ + startLifetime, made});
            alive_ += made;
        }
    }
    cycleTime_ += dt;
    if (cycleTime_ + kTimeEpsilon >= duration) {
        if (!loop) {
            playing_ = false;
            cycleTime_ = 0;
        } else if (duration > 0) {
            // Keeps the overshoot: with a duration of 5, a time of 5.25 becomes 0.25.
            cycleTime_ = std::fmod(cycleTime_, static_cast<double>(duration));
            if (cycleTime_ + kTimeEpsilon >= duration) cycleTime_ = 0;
        } else {
            cycleTime_ = 0;
        }
    }
}

bool ParticleSystem::Step(double gameTime) {
    Advance(gameTime);
    return playing_ || paused_ || alive_ > 0;
}

void ParticleSystem::StartStepping() {
    Engine::Current().GetSystem<FrameStepper<ParticleSystem>>().Add(this);
}

}  // namespace engine
