#include "engine/input/BoxCollider2D.h"

#include "engine/object/Transform.h"

namespace engine {

std::vector<Vector2> BoxCollider2D::WorldPolygon() const {
    const Transform* t = transform();
    float hx = size.x / 2;
    float hy = size.y / 2;
    const Vector2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    std::vector<Vector2> out;
    out.reserve(4);
    for (Vector2 c : corners) {
        Vector3 w = t->TransformPoint({center.x + c.x, center.y + c.y, 0});
        out.push_back({w.x, w.y});
    }
    return out;
}

float BoxCollider2D::WorldZ() const {
    return transform()->TransformPoint({center.x, center.y, 0}).z;
}

}  // namespace engine
