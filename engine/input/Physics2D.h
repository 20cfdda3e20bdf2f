#pragma once
#include <limits>
#include <optional>
#include <vector>

#include "engine/input/Ray.h"
#include "engine/input/RayHit2D.h"

namespace engine {

class Collider2D;

// Queries against the enabled 2D colliders on active objects (triggers included).
class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The collider at the point nearest the viewer (lowest z); null when none.
    static Collider2D* OverlapPoint(Vector2 point);
    // Lowest z first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
    // A ray in the x-y plane.
    static std::optional<RayHit2D> Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity);
    static std::vector<RayHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity);
    // A 3D ray (from a camera) against the 2D colliders, each at its z; nearest along the ray first.
    static std::optional<RayHit2D> Raycast(const Ray& ray, float distance = kInfinity);
    static std::vector<RayHit2D> RaycastAll(const Ray& ray, float distance = kInfinity);
    // As Physics::PointerRaycast, for the 2D colliders.
    static std::optional<RayHit2D> PointerRaycast(Vector2 screenPoint);
    // As Physics::ScreenPointOf, for a 2D collider.
    static std::optional<Vector2> ScreenPointOf(const Collider2D& collider);
};

}  // namespace engine
