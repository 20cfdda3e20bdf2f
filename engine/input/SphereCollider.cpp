/*
 * Turns the sphere's local center and radius into a world-space shape.
 */
#include "engine/input/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"

namespace engine {

Collider::WorldShape SphereCollider::GetWorldShape() const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    WorldShape shape;
    shape.kind = WorldShape::Kind::Sphere;
    shape.center = t->TransformPoint(center);
    // Radius 0.5 under scale (1, -3, 2) gives 1.5; a mirrored axis counts by its size.
    shape.radius = std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return shape;
}

}  // namespace engine
