#pragma once
#include "engine/input/Collider2D.h"

namespace engine {

// A rectangle in its object's x-y plane, turned and stretched with the object.
class BoxCollider2D : public Collider2D {
public:
    Vector2 center;
    Vector2 size{1, 1};

    template <class V>
    void Reflect(V& v) {
        Collider2D::Reflect(v);
        v("center", center);
        v("size", size);
    }
    std::vector<Vector2> WorldPolygon() const override;
    float WorldZ() const override;
};

}  // namespace engine
