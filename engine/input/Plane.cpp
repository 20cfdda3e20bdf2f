/*
 * Builds a plane from a normal and a point on it, and finds where a ray crosses it.
 */
#include "engine/input/Plane.h"

#include <cmath>

namespace engine {

Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal(inNormal.Normalized()), distance(-Vector3::Dot(inNormal.Normalized(), inPoint)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.direction, normal);
    if (std::fabs(along) < 1e-6f) {
        enter = 0;
        return false;
    }
    // Normal (0, 0, 1), distance -5 and a ray from the origin along +z give 5.
    enter = -(Vector3::Dot(ray.origin, normal) + distance) / along;
    return enter > 0;
}

}  // namespace engine
