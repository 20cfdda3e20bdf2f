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
    using Collider2D::WorldPolygon;
    void WorldPolygon(std::vector<Vector2>& out) const override;
    float WorldZ() const override;

private:
    // The corners and depth last worked out and what they came from: every cast at the pointer asks
    // each box, and boxes rarely move between casts.
    struct Kept {
        uint64_t worldStamp = 0;
        Vector2 center, size;
        Vector2 corners[4];
        float z = 0;
    };
    const Kept& Place() const;
    mutable Kept kept_;
};

}  // namespace engine
