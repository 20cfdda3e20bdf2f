#pragma once
#include "engine/input/Ray.h"
#include "engine/object/Math.h"

namespace engine {

// An infinite plane: the points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal{0, 0, 1};
    float distance = 0;

    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint);

    // True when the ray meets the plane in front of its origin; `enter` is the distance along the ray
    // (negative when the plane is behind, 0 when the ray runs parallel to it).
    bool Raycast(const Ray& ray, float& enter) const;
    float DistanceTo(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
};

}  // namespace engine
