/*
 * Places the rectangle's corners and depth in the world once and serves both queries from that
 * kept result until the transform, center or size changes.
 */
#include "engine/input/BoxCollider2D.h"

#include <iterator>

#include "engine/object/Transform.h"

namespace engine {

const BoxCollider2D::Kept& BoxCollider2D::Place() const {
    const Transform* t = transform();
    const uint64_t stamp = t->worldStamp();
    if (kept_.worldStamp == stamp && SameBits(kept_.center, center) && SameBits(kept_.size, size)) return kept_;
    float hx = size.x / 2;
    float hy = size.y / 2;
    // Listed in order around the edge, so that joining neighbours gives the outline and not a
    // crossed shape.
    const Vector2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    for (int i = 0; i < 4; ++i) {
        Vector3 w = t->TransformPoint({center.x + corners[i].x, center.y + corners[i].y, 0});
        kept_.corners[i] = {w.x, w.y};
    }
    // The depth is taken at the center alone, so a tilted rectangle still has a single z.
    kept_.z = t->TransformPoint({center.x, center.y, 0}).z;
    kept_.worldStamp = stamp;
    kept_.center = center;
    kept_.size = size;
    return kept_;
}

void BoxCollider2D::WorldPolygon(std::vector<Vector2>& out) const {
    const Kept& placed = Place();
    // Copied out, because a later Place may overwrite the kept corners.
    out.assign(std::begin(placed.corners), std::end(placed.corners));
}

float BoxCollider2D::WorldZ() const {
    return Place().z;
}

}  // namespace engine
