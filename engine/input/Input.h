#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Gyroscope.h"
#include "engine/input/Touch.h"
#include "engine/loop/Engine.h"
#include "engine/object/Math.h"

namespace engine {

// The player's input, per engine. The front end or a test feeds the raw state (Set... calls) at any time
// before a frame; FramePhase::Input latches it, so everything in the frame reads the same values, and
// "down" and "up" compare with the previous frame. A state fed once holds until it is fed again.
//
// The pointer is one finger: the mouse and touch are the same thing, and touchCount is 0 or 1.
// Screen points are pixels from the bottom-left corner, y up.
//
// A tap: SetPointer(p, true), a frame, SetPointer(p, false), a frame. A press and a release fed between
// the same two frames cancel out.
class Input : public EngineSystem {
public:
    explicit Input(Engine& engine);

    // Feeding.
    static void SetPointer(Vector2 position, bool pressed);
    static void SetPointerPosition(Vector2 position);
    // Key names are case-insensitive ("space", "escape", "a").
    static void SetKey(std::string_view name, bool held);
    static void SetAcceleration(Vector3 value);
    static void SetGyroscope(const Gyroscope& value);
    // What the device has; both absent by default.
    static void SetSensorSupport(bool accelerometer, bool gyroscope);
    // The stand-in for a phone's motion sensors on a machine that has none: both are there and read the
    // phone held still, flat in the hand, gravity alone (1 g into the screen).
    static void HoldStill();
    static constexpr Vector3 kHeldStillGravity{0, 0, -1};

    // Reading.
    static Vector2 pointerPosition();
    // Movement since the last frame; zero on the frame the pointer goes down.
    static Vector2 pointerDelta();
    static bool GetPointerDown();
    static bool GetPointer();
    static bool GetPointerUp();
    // 1 while the finger touches, including the frame it lifts (phase Up).
    static int touchCount();
    // The touch at index 0; a default touch when there is none.
    static Touch GetTouch(int index);
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool supportsAccelerometer();
    static bool supportsGyroscope();
    // Zero when the device has no accelerometer.
    static Vector3 acceleration();
    // Readings only while the device has a gyroscope and the game enabled it.
    static Gyroscope gyro();
    static bool gyroEnabled();
    static void SetGyroEnabled(bool value);

    // The latched pointer is down, held or lifted this frame: the frame listeners have something to do.
    bool pointerInPlay() const { return pressed_ || up_; }

    // Engine systems that act on the latched input, called in ascending order after the latch
    // (the UI event system, then the collider pointer calls).
    void AddFrameListener(int order, std::function<void()> listener);

private:
    static Input* Find();
    static Input* ForFeeding();
    void Latch();

    struct Fed {
        Vector2 position;
        bool pressed = false;
        std::set<std::string> keys;
        Vector3 acceleration;
        Gyroscope gyro;
    };
    Fed fed_;
    Vector2 position_;
    Vector2 delta_;
    bool pressed_ = false;
    bool down_ = false;
    bool up_ = false;
    std::set<std::string> keys_;
    std::set<std::string> previousKeys_;
    Vector3 acceleration_;
    Gyroscope gyro_;
    bool hasAccelerometer_ = false;
    bool hasGyroscope_ = false;
    bool gyroEnabled_ = false;
    // Held apart, so that a listener added while they run moves none of them.
    std::vector<std::pair<int, std::unique_ptr<std::function<void()>>>> listeners_;
};

}  // namespace engine
