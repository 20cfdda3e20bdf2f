/*
 * Checks the life cycle of a particle system by running whole engine frames and reading its state
 * and particle count. The counts rest on a step of 1/30 second: at the default rate of 30 a
 * second, one particle appears each frame and lives for 30 frames. Playing, emitting, paused and
 * stopped are separate states, and a system that has ceased playing is not stopped until its last
 * particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"

using namespace engine;

namespace {

struct ParticleSystemTest : ::testing::Test {
    Engine engine;
    GameObject* go = nullptr;

    // Made on an inactive object so that play-on-awake waits for the test.
    ParticleSystem* Make(float duration, bool loop, float rate = 30, float lifetime = 1) {
        go = GameObject::Create("Smoke");
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->duration = duration;
        ps->loop = loop;
        ps->emission.rateOverTime = rate;
        ps->startLifetime = lifetime;
        // Turned off before activation, so a test decides itself when the first Play happens.
        ps->playOnAwake = false;
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, NonLoopingSystemStopsAtTheEndOfItsDuration) {
    auto* ps = Make(1, false);
    ps->Play();
    // 29 frames fall just short of the one second duration, and the 30th completes it.
    engine.RunFrames(29);
    EXPECT_TRUE(ps->isPlaying());
    engine.RunFrame();
    EXPECT_FALSE(ps->isPlaying());
    // What it emitted lives on, then the system is fully stopped.
    EXPECT_GT(ps->particleCount(), 0);
    // Particles are still alive, so the system is neither playing nor stopped.
    EXPECT_FALSE(ps->isStopped());
    engine.RunFor(1.0);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, LoopingSystemPlaysOnAndWrapsItsTime) {
    auto* ps = Make(1, true);
    ps->Play();
    engine.RunFrames(75);
    EXPECT_TRUE(ps->isPlaying());
    // 75 frames are 2.5 seconds, which leaves 0.5 after two full loops of one second.
    EXPECT_NEAR(ps->time(), 0.5, 1e-4);
}

TEST_F(ParticleSystemTest, EmissionSwitchesNewParticlesOnAndOff) {
    auto* ps = Make(10, true, 30, 1);
    ps->Play();
    engine.RunFrames(30);  // one a frame, each living a second
    EXPECT_EQ(ps->particleCount(), 30);
    ps->emission.enabled = false;
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    engine.RunFrames(15);
    // Half of the 30 particles have reached their one second of life, and no new ones have
    // replaced them.
    EXPECT_EQ(ps->particleCount(), 15);
    engine.RunFrames(15);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->emission.enabled = true;
    engine.RunFrames(3);
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(ParticleSystemTest, EmissionStopsAtMaxParticles) {
    auto* ps = Make(10, true, 300, 5);
    ps->maxParticles = 25;
    ps->Play();
    engine.RunFrames(10);
    // 300 a second is 10 a frame, so ten frames would make 100. With a lifetime of 5 seconds none
    // has died, and only the limit holds the count at 25.
    EXPECT_EQ(ps->particleCount(), 25);
}

TEST_F(ParticleSystemTest, StopLetsParticlesDieAndClearRemovesThem) {
    auto* ps = Make(10, true);
    ps->Play();
    engine.RunFrames(15);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 15);
    engine.RunFrames(10);
    EXPECT_EQ(ps->particleCount(), 15);  // nothing new, nothing old enough to die yet
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
    auto* ps = Make(1, false);
    ps->Play();
    engine.RunFrames(15);
    ps->Pause();
    const int count = ps->particleCount();
    // Three seconds, far beyond both duration and lifetime, so time or particles that moved during
    // a pause would show.
    engine.RunFrames(90);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), count);
    EXPECT_NEAR(ps->time(), 0.5, 1e-4);
    ps->Play();
    // 15 frames before the pause and 14 after make 29, and the next frame ends the cycle.
    engine.RunFrames(14);
    EXPECT_TRUE(ps->isPlaying());
    engine.RunFrame();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->playCount(), 2);
}

TEST_F(ParticleSystemTest, PlayWhilePlayingKeepsTheCycleButIsCounted) {
    auto* ps = Make(1, false);
    ps->Play();
    engine.RunFrames(20);
    ps->Play();
    // 20 and 10 frames make the full second. Had the second Play restarted the cycle, 20 frames
    // would still remain.
    engine.RunFrames(10);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->playCount(), 2);
}

TEST_F(ParticleSystemTest, PlaysOnActivationAndDeactivationClears) {
    auto* ps = Make(1, true);
    ps->playOnAwake = true;
    // The object is already active, so it must be switched off and on again for playOnAwake to
    // take effect.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    engine.RunFrames(10);
    go->SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();  // on an inactive object: counted, not played
    EXPECT_FALSE(ps->isPlaying());
    // One play from the activation and one from the refused call.
    EXPECT_EQ(ps->playCount(), 2);
}

}  // namespace
