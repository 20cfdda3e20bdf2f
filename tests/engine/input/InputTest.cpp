/*
 * Feeds raw pointer, key and sensor state into Input and checks what game code reads back once a
 * frame has run. A frame takes in the last state fed, and edges such as down and up come from
 * comparing it with the state of the frame before. The tests therefore alternate a Set call with
 * RunFrame, usually from a table with one row per frame. The last test covers Screen, whose size
 * belongs to the running Engine.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Screen.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

TEST(Input, PointerStatesComeFromTheFedStateAndThePreviousFrame) {
    struct Frame {
        Vector2 fed;
        bool pressed;
        bool down, held, up;
        int touches;
        Vector2 delta;
        TouchPhase phase;
    };
    // The rows are consecutive frames of one engine, so their order matters: down needs an
    // unpressed row before it, and up a pressed one. The second row's delta is zero although the
    // pointer jumped by (90, 190), so that putting a finger down does not read as a drag.
    const std::vector<Frame> frames = {
        {{10, 10}, false, false, false, false, 0, {10, 10}, TouchPhase::Down},  // a hovering mouse moves
        {{100, 200}, true, true, true, false, 1, {0, 0}, TouchPhase::Down},  // no movement on the down frame
        {{100, 200}, true, false, true, false, 1, {0, 0}, TouchPhase::Held},
        {{130, 180}, true, false, true, false, 1, {30, -20}, TouchPhase::Moved},
        {{130, 180}, false, false, false, true, 1, {0, 0}, TouchPhase::Up},  // the lifting frame still
                                                                             // counts
        {{130, 180}, false, false, false, false, 0, {0, 0}, TouchPhase::Down},
    };
    Engine engine;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        Input::SetPointer(f.fed, f.pressed);
        engine.RunFrame();
        EXPECT_EQ(Input::pointerPosition(), f.fed) << "frame " << i;
        EXPECT_EQ(Input::GetPointerDown(), f.down) << "frame " << i;
        EXPECT_EQ(Input::GetPointer(), f.held) << "frame " << i;
        EXPECT_EQ(Input::GetPointerUp(), f.up) << "frame " << i;
        EXPECT_EQ(Input::touchCount(), f.touches) << "frame " << i;
        EXPECT_EQ(Input::pointerDelta(), f.delta) << "frame " << i;
        // With no touch there is nothing to ask GetTouch for, so the phase given in the rows with
        // 0 touches is not compared.
        if (f.touches) {
            EXPECT_EQ(Input::GetTouch(0).phase, f.phase) << "frame " << i;
        }
    }
}

// Records what Update sees, to show that the state holds for the whole frame.
struct Watcher : Behaviour {
    std::vector<bool> downs;
    void Update() override { downs.push_back(Input::GetPointerDown()); }
};

// Three frames run, so the watcher holds three entries: the press is seen by the first frame, the
// release by the second, and the third sees no change.
TEST(Input, FeedingTakesEffectAtTheNextFrame) {
    Engine engine;
    auto* w = GameObject::Create("W")->AddComponent<Watcher>();
    Input::SetPointer({5, 5}, true);
    EXPECT_FALSE(Input::GetPointerDown());  // not before the frame latches it
    engine.RunFrame();
    Input::SetPointer({5, 5}, false);  // fed mid-way, seen next frame
    // The release has been fed but no frame has taken it in, so the pointer still reads as held.
    EXPECT_TRUE(Input::GetPointer());
    engine.RunFrame();
    // A press and a release fed between the same two frames cancel out.
    Input::SetPointer({5, 5}, true);
    // Only the last state fed before a frame counts. It is unpressed, as in the frame before, so
    // neither down nor up is reported.
    Input::SetPointer({5, 5}, false);
    engine.RunFrame();
    EXPECT_EQ(w->downs, (std::vector<bool>{true, false, false}));
}

TEST(Input, KeysByNameAnyCase) {
    Engine engine;
    struct Frame {
        bool held;
        bool down, key, up;
    };
    // Held for two frames, then released for two: down shows only in the first frame, up only in
    // the third, and key in the first two.
    const std::vector<Frame> frames = {{true, true, true, false},
                                       {true, false, true, false},
                                       {false, false, false, true},
                                       {false, false, false, false}};
    for (const Frame& f : frames) {
        // Fed under one spelling and read under three, so the match must ignore case; "space" is
        // not fed and stays unpressed.
        Input::SetKey("Escape", f.held);
        engine.RunFrame();
        EXPECT_EQ(Input::GetKeyDown("escape"), f.down);
        EXPECT_EQ(Input::GetKey("ESCAPE"), f.key);
        EXPECT_EQ(Input::GetKeyUp("Escape"), f.up);
        EXPECT_FALSE(Input::GetKey("space"));
    }
}

TEST(Input, SensorsReadOnlyWhatTheDeviceHas) {
    Engine engine;
    Gyroscope g;
    g.gravity = {0, -1, 0};
    g.rotationRate = {0.5f, 0, 0};
    // Readings are fed before support is declared. They are kept though reported as zero, as the
    // later checks get these same values without feeding them again.
    Input::SetAcceleration({0.1f, -0.9f, 0});
    Input::SetGyroscope(g);
    engine.RunFrame();
    EXPECT_FALSE(Input::supportsAccelerometer());
    EXPECT_EQ(Input::acceleration(), (Vector3{}));
    EXPECT_EQ(Input::gyro().gravity, (Vector3{}));

    // Support alone is enough for the accelerometer, whereas the gyroscope must also be enabled;
    // both changes are followed by a frame before they are checked.
    Input::SetSensorSupport(true, true);
    engine.RunFrame();
    EXPECT_EQ(Input::acceleration(), (Vector3{0.1f, -0.9f, 0}));
    EXPECT_EQ(Input::gyro().gravity, (Vector3{}));  // until the game enables it
    Input::SetGyroEnabled(true);
    engine.RunFrame();
    EXPECT_TRUE(Input::supportsGyroscope());
    EXPECT_EQ(Input::gyro().gravity, (Vector3{0, -1, 0}));
    EXPECT_EQ(Input::gyro().rotationRate, (Vector3{0.5f, 0, 0}));
}

TEST(Screen, SizeIsPerEngineAndMustBePositive) {
    {
        Engine engine;
        EXPECT_EQ(Screen::width(), 1080);
        EXPECT_EQ(Screen::height(), 1920);
        EXPECT_TRUE(Screen::SetResolution(800, 600));
        LogCapture log;
        // A width of 0 is refused with an error in the log, and the size set before stays in
        // force: the camera below still measures 800 by 600.
        EXPECT_FALSE(Screen::SetResolution(0, 600));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "0 x 600"));
        auto* cam = GameObject::Create("C")->AddComponent<Camera>();
        EXPECT_EQ(cam->pixelWidth(), 800);
        EXPECT_FLOAT_EQ(cam->aspect(), 800.0f / 600.0f);
    }
    // The first engine has gone out of scope by now, and its 800 by 600 with it; the new one
    // starts at the default 1080 by 1920.
    Engine next;
    EXPECT_EQ(Screen::width(), 1080);
}

}  // namespace
