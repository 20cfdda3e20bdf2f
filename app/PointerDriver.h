#pragma once
#include <optional>
#include <vector>

#include "engine/object/Math.h"

namespace engine {
class GameObject;
class TouchView;
}  // namespace engine

namespace app {

// Where a finger must touch to reach the object: its collider through the camera that sees it, or its
// UI rectangle. None when nothing on screen leads to it.
std::optional<engine::Vector2> TapPointOf(const engine::GameObject& object);
// A point for the object even when it cannot be touched (a drop target): else its place through the
// main camera.
std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& object);
// Where a tap meant for an object that the screen shows at `shown` goes: its tap point, else `shown`.
engine::Vector2 TapPointOr(const engine::GameObject& object, engine::Vector2 shown);
// The same, for many objects of one unchanging screen: the colliders' shapes are worked out once.
std::optional<engine::Vector2> TapPointOf(const engine::GameObject& object, engine::TouchView& view);
std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& object, engine::TouchView& view);

// One frame of a finger: where it is and whether it is down.
struct PointerStep {
    engine::Vector2 point;
    bool pressed = false;
};

// A finger's press and release at one point, a frame each.
void Tap(engine::Vector2 point);
// Press at `from`, lift straight up or down a little, move to `to` over several frames, hold there a
// frame, release.
void Drag(engine::Vector2 from, engine::Vector2 to);
// A drag that picks targets one after another (a spread shot): from one to the next it goes round by
// `lift` pixels above them, so as not to pass over another; on each it stays two frames, and a target
// picked again in a row is held there long enough to count once more.
void DragThrough(engine::Vector2 from, const std::vector<engine::Vector2>& targets, float lift);

// How a touch's frames are run. At once, each step running its own frame (scripts and programs that
// move the game by commands); or queued, the game's own frames taking one step each, so that a touch
// lasts as long in real time as in simulated time and the game's input code sees the same frames.
class PointerDriver {
public:
    static void SetQueued(bool queued);
    static bool Queued();
    // Steps of a queued touch are left to run.
    static bool Busy();
    // Puts the pointer where the next queued step has it, for the frame about to run; false when none.
    static bool ApplyNextStep();
    static void Play(std::vector<PointerStep> steps);
};

}  // namespace app
