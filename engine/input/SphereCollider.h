#pragma once
#include "engine/input/Collider.h"

namespace engine {

// A sphere in its object's space; the largest scale axis stretches its radius.
class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    template <class V>
    void Reflect(V& v) {
        Collider::Reflect(v);
        v("center", center);
        v("radius", radius);
    }
    WorldShape GetWorldShape() const override;
};

}  // namespace engine
