/*
 * Turns the local box into a world shape, and reuses the last one while the transform's stamp, the
 * center and the size are unchanged.
 */
#include "engine/input/BoxCollider.h"

#include <cmath>

#include "engine/object/Transform.h"

namespace engine {

Collider::WorldShape BoxCollider::GetWorldShape() const {
    const Transform* t = transform();
    const uint64_t stamp = t->worldStamp();
    // The fields are public and can be written directly, so they are compared here on each call.
    if (kept_.worldStamp == stamp && SameBits(kept_.center, center) && SameBits(kept_.size, size))
        return kept_.shape;
    Quaternion rotation = t->rotation();
    Vector3 scale = t->lossyScale();
    WorldShape shape;
    shape.kind = WorldShape::Kind::Box;
    shape.center = t->TransformPoint(center);
    shape.axes[0] = rotation * Vector3{1, 0, 0};
    shape.axes[1] = rotation * Vector3{0, 1, 0};
    shape.axes[2] = rotation * Vector3{0, 0, 1};
    // A mirrored scale must not give negative extents: size 2 at scale -3 gives a half size of 3.
    shape.halfSize = {std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2,
                      std::fabs(size.z * scale.z) / 2};
    kept_ = {stamp, center, size, shape};
    return shape;
}

}  // namespace engine
