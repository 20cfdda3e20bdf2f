#pragma once
#include <limits>
#include <optional>
#include <vector>

#include "engine/input/Ray.h"
#include "engine/input/RayHit.h"

namespace engine {

class Collider;

// Ray casts against the enabled 3D colliders on active objects (triggers included).
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kInfinity);
    // Nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity);
    // The hit the pointer calls use at a screen point: the nearest of the first camera, by depth from the
    // top, that meets anything between its clip planes.
    static std::optional<RayHit> PointerRaycast(Vector2 screenPoint);
    // A screen point where a tap reaches this collider (its centre, seen by the first camera that hits it
    // there); empty when no camera does.
    static std::optional<Vector2> ScreenPointOf(const Collider& collider);
};

}  // namespace engine
