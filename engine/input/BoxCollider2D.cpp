#include "engine/input/BoxCollider2D.h"

#include "engine/object/Transform.h"

namespace engine {

void BoxCollider2D::WorldPolygon(std::vector<Vector2>& out) const {
    const Transform* t = transform();
    float hx = size.x / 2;
    float hy = size.y / 2;
    const Vector2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    out.clear();
    for (Vector2 c : corners) {
        Vector3 w = t->TransformPoint({center.x + c.x, center.y + c.y, 0});
        out.push_back({w.x, w.y});
    }
}

float BoxCollider2D::WorldZ() const {
    return transform()->TransformPoint({center.x, center.y, 0}).z;
}

}  // namespace engine
