#pragma once
#include <optional>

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
// The same, for many objects of one unchanging screen: the colliders' shapes are worked out once.
std::optional<engine::Vector2> TapPointOf(const engine::GameObject& object, engine::TouchView& view);
std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& object, engine::TouchView& view);

// A finger's press and release at one point, a frame each.
void Tap(engine::Vector2 point);
// Press at `from`, move to `to` over several frames, hold there a frame, release.
void Drag(engine::Vector2 from, engine::Vector2 to);

}  // namespace app
