/*
 * Drives an AudioSource through a real Engine, frame by frame, and checks both what the source
 * says of itself and what AudioRecorder kept of its plays. The fixture loads a small clip table,
 * makes sources under one "Audio" parent and counts frames until silence. Expected durations rest
 * on 30 frames to a second of game time, so a clip's seconds times 30 give its frames. Actions
 * that must happen inside a frame go through an AtFrame behaviour, while a call made between
 * frames counts as made on the last frame run.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/render/Assets.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// At pitch 1, Shot lasts 30 frames, Click 15 and Music 60. The frame counts in the tests below
// follow from these lengths, so changing one here means recomputing them.
constexpr const char* kClips = R"({"clips": [
    {"name": "Shot", "length": 1.0},
    {"name": "Click", "length": 0.5},
    {"name": "Music", "length": 2.0}]})";

// Acts from its Update on one frame, as game code does: before the frame's audio step.
struct AtFrame : Behaviour {
    // Compared for equality with the running frame count, so a frame that has already gone by when
    // the component is added is missed.
    int frame = 0;
    // Must be set before that frame comes, since calling an empty std::function throws.
    std::function<void()> action;
    void Update() override {
        if (Time::frameCount() == frame) action();
    }
};

// GoogleTest builds a new fixture for each test, and with it a new Engine, so the recorder's list
// starts empty and tests can index it from 0.
struct AudioSourceTest : ::testing::Test {
    Engine engine;
    // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without its
    // clips.
    void SetUp() override { ASSERT_TRUE(Assets::Current().LoadText(kClips, "test clips")); }

    // A source on "Audio/<name>" with the clip set, not yet playing.
    AudioSource* MakeSource(const std::string& name, const std::string& clip) {
        // The parent is found again on later calls, so several sources in one test become siblings
        // and are recorded with paths such as "Audio/Music".
        auto* parent = GameObject::Find("Audio");
        if (!parent) parent = GameObject::Create("Audio");
        auto* source = GameObject::Create(name, parent->transform())->AddComponent<AudioSource>();
        // Set only after AddComponent: the source becomes active with no clip yet, so
        // play-on-awake, which is on by default, has nothing to start and records no play.
        source->SetClipName(clip);
        return source;
    }
    const std::vector<AudioPlay>& Plays() { return engine.GetSystem<AudioRecorder>().Plays(); }
    // Frames run until the source falls silent; -1 when it still plays after `limit` frames.
    int FramesUntilSilent(AudioSource* s, int limit = 300) {
        // The check comes before the frame, so the result is the number of frames run while the
        // source was still playing; a source that is silent at the start gives 0.
        for (int i = 0; i < limit; ++i) {
            if (!s->isPlaying()) return i;
            engine.RunFrame();
        }
        // The loop leaves without checking after its last frame, so a source that falls silent on
        // exactly that frame is told apart here from one that plays on.
        return s->isPlaying() ? -1 : limit;
    }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthInGameTime) {
    struct Case {
        const char* clip;
        float pitch;
        bool loop;
        int frames;  // at 30 frames a second; -1 for never ending
    };
    // Frames are length / pitch * 30: Shot at pitch 2 gives 1.0 / 2 * 30 = 15, and at pitch 0.5 it
    // gives 60. The looping case is given up on after 300 frames, ten times the clip's length.
    const Case cases[] = {
        {"Shot", 1, false, 30},    {"Click", 1, false, 15}, {"Shot", 2, false, 15},
        {"Shot", 0.5f, false, 60}, {"Shot", 1, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " pitch " + std::to_string(c.pitch) + (c.loop ? " looping" : ""));
        auto* s = MakeSource("S", c.clip);
        s->pitch = c.pitch;
        s->loop = c.loop;
        s->Play();
        EXPECT_EQ(FramesUntilSilent(s), c.frames);
        // Destruction is completed by running a frame, so that the next case's "S" does not meet
        // this one.
        Destroy(s->gameObject());
        engine.RunFrame();
    }
}

TEST_F(AudioSourceTest, TimeRunsWithPlaybackAndWrapsWhenLooping) {
    auto* s = MakeSource("Music", "Music");
    s->loop = true;
    s->Play();
    // 45 frames at 30 a second are 1.5 s, still inside the 2 s clip.
    engine.RunFrames(45);
    EXPECT_NEAR(s->time(), 1.5, 1e-4);
    engine.RunFrames(30);  // 2.5 s into a 2 s clip
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5, 1e-4);
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
    auto* s = MakeSource("S", "Shot");
    s->Play();
    // Two thirds of the clip are played. Had the second Play carried on from there, silence would
    // come after 10 more frames instead of 30.
    engine.RunFrames(20);
    s->Play();
    EXPECT_EQ(s->time(), 0);
    EXPECT_EQ(FramesUntilSilent(s), 30);
    EXPECT_EQ(engine.GetSystem<AudioRecorder>().Count("Shot"), 2);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    auto* s = MakeSource("S", "Music");
    s->Play();
    s->PlayOneShot(Assets::Current().FindClip("Shot"));
    engine.RunFrames(3);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    // One more frame shows that the one-shot, which had 27 frames left, does not make the source
    // count as playing again.
    engine.RunFrame();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PausedTimeDoesNotCount) {
    auto* s = MakeSource("S", "Shot");
    s->Play();
    engine.RunFrames(15);
    s->Pause();
    // Twice the clip's length passes while paused, yet the time stays at the 15 frames, or 0.5 s,
    // played before.
    engine.RunFrames(60);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    EXPECT_NEAR(s->time(), 0.5, 1e-4);
    // 75 frames have run by now, so the next one is frame 76 and the behaviour acts in it.
    auto* at = s->gameObject()->AddComponent<AtFrame>();
    at->frame = 76;  // the other half second: frames 77 to 91
    at->action = [s] { s->UnPause(); };
    // Frames 76 to 90. The frame that resumes adds no playing time itself, so 14 of the remaining
    // 15 frames are used up and one is left.
    engine.RunFrames(15);
    EXPECT_TRUE(s->isPlaying());
    engine.RunFrame();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsMixWithTheClipAndAreRecordedWithTheirVolume) {
    auto* s = MakeSource("Music", "Music");
    s->volume = 0.5f;
    s->loop = true;
    s->Play();
    s->PlayOneShot(Assets::Current().FindClip("Click"), 0.5f);
    ASSERT_EQ(Plays().size(), 2u);
    // Safe to index because of the ASSERT above. These are references into the recorder's list, so
    // no further play should be recorded while they are in use.
    const AudioPlay& music = Plays()[0];
    const AudioPlay& click = Plays()[1];
    EXPECT_EQ(music.source, "Audio/Music");
    EXPECT_EQ(music.clip, "Music");
    EXPECT_FALSE(music.oneShot);
    EXPECT_TRUE(music.loop);
    EXPECT_FLOAT_EQ(music.volume, 0.5f);
    EXPECT_EQ(click.clip, "Click");
    EXPECT_TRUE(click.oneShot);
    EXPECT_FALSE(click.loop);
    // The one-shot's own scale is multiplied by the source's volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(click.volume, 0.25f);
    EXPECT_EQ(s->clip()->name, "Music");
    engine.RunFrames(20);  // the click is over, the music is not
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 20.0 / 30, 1e-4);
}

TEST_F(AudioSourceTest, OneShotsAloneKeepTheSourcePlayingUntilTheLastEnds) {
    auto* s = MakeSource("Voice", "");
    auto* at = s->gameObject()->AddComponent<AtFrame>();
    at->frame = 20;  // 15 frames of click from frame 20 on: silent from frame 35
    at->action = [s] { s->PlayOneShot(Assets::Current().FindClip("Click")); };
    s->PlayOneShot(Assets::Current().FindClip("Shot"));
    // The Shot ends after 30 frames, so from there to frame 34 it is the Click alone that keeps
    // the source playing.
    engine.RunFrames(34);
    EXPECT_TRUE(s->isPlaying());
    engine.RunFrame();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, RecordsWhenAndWhetherMuted) {
    auto* s = MakeSource("S", "Shot");
    s->mute = true;
    s->volume = 3;  // out of range: plays at full volume
    engine.RunFrames(4);
    s->Play();
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_TRUE(Plays()[0].muted);
    EXPECT_FLOAT_EQ(Plays()[0].volume, 1.0f);
    EXPECT_EQ(Plays()[0].frame, 4);
    // The tolerance is finer than the spacing of floats near 0.13, so the recorded time has to be
    // kept in double precision.
    EXPECT_NEAR(Plays()[0].time, 4.0 / 30, 1e-9);
    EXPECT_TRUE(s->isPlaying());  // muted still runs its course
}

TEST_F(AudioSourceTest, SourceThatCannotPlayDoesNothingQuietly) {
    struct Case {
        const char* what;
        void (*prepare)(AudioSource&);
        const char* oneShot;  // the clip handed to PlayOneShot
    };
    // Nothing is recorded in any of the cases, so they can share one engine and still expect an
    // empty list each time.
    const Case cases[] = {
        {"disabled source", [](AudioSource& s) { s.SetEnabled(false); }, "Click"},
        {"inactive object", [](AudioSource& s) { s.gameObject()->SetActive(false); }, "Click"},
        {"inactive parent", [](AudioSource& s) { s.gameObject()->parent()->SetActive(false); }, "Click"},
        {"no clip", [](AudioSource& s) { s.SetClipName(""); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* s = MakeSource("S", "Shot");
        c.prepare(*s);
        // Starts after the preparation, so that only lines written by the two play calls are
        // counted.
        LogCapture log;
        s->Play();
        s->PlayOneShot(Assets::Current().FindClip(c.oneShot));
        EXPECT_FALSE(s->isPlaying());
        EXPECT_TRUE(Plays().empty());
        EXPECT_TRUE(log.Lines().empty());
        // The parent goes too, as one case has made it inactive; MakeSource then creates a new one
        // for the next case.
        Destroy(s->gameObject()->parent());
        engine.RunFrame();
    }
}

TEST_F(AudioSourceTest, MissingClipIsLoggedOnceAndPlaysNothing) {
    // Opened before the sources are made, so the one line is counted whether it is written on
    // naming the clip or on playing it. Three plays by two sources share that line.
    LogCapture log;
    auto* a = MakeSource("A", "Gunshot");
    auto* b = MakeSource("B", "Gunshot");
    a->Play();
    a->Play();
    b->Play();
    EXPECT_EQ(log.Count("\"Gunshot\""), 1);
    EXPECT_TRUE(Plays().empty());
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEachActivationAndDeactivationStops) {
    auto* go = GameObject::Create("Ambience");
    // Made inactive first, so the clip and loop flag are in place before the activation that is
    // meant to play them.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->SetClipName("Music");
    s->loop = true;
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);
    // Two activations give two recorded plays; the deactivation between them records nothing.
    EXPECT_EQ(engine.GetSystem<AudioRecorder>().ClipNames(), (std::vector<std::string>{"Music", "Music"}));
    s->playOnAwake = false;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    auto* s = MakeSource("S", "Music");
    s->Play();
    s->SetClip(s->clip());  // the same clip: nothing changes
    EXPECT_TRUE(s->isPlaying());
    // A different clip ends playback and is not started by itself; that takes another Play.
    s->SetClip(Assets::Current().FindClip("Shot"));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->clipName(), "Shot");
    s->SetClip(nullptr);
    EXPECT_EQ(s->clipName(), "");
}

TEST_F(AudioSourceTest, DestroyedSourceStopsBeingStepped) {
    auto* s = MakeSource("S", "Music");
    s->Play();
    Destroy(s->gameObject());
    engine.RunFrames(3);  // would touch freed memory if the source were still stepped
    EXPECT_EQ(GameObject::Find("S"), nullptr);
}

TEST_F(AudioSourceTest, SceneFileNamesTheClip) {
    // The scene text refers to the component by its type name, so the engine's types are
    // registered before it is parsed.
    RegisterEngineTypes();
    auto loaded = ParseSceneText(R"({"objects": [{"name": "Music", "components": [
        {"type": "AudioSource", "clip": "Music", "loop": true, "volume": 0.3, "playOnAwake": false}]}]})",
                                 "test scene", ".");
    ASSERT_EQ(loaded.error, "");
    auto* s = loaded.roots.at(0)->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    // Compares pointers: the source holds the very clip that the loaded asset table returns for
    // that name.
    EXPECT_EQ(s->clip(), Assets::Current().FindClip("Music"));
    EXPECT_TRUE(s->loop);
    EXPECT_FLOAT_EQ(s->volume, 0.3f);
    EXPECT_FALSE(s->playOnAwake);
}

}  // namespace
