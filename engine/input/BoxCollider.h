#pragma once
#include "engine/input/Collider.h"

namespace engine {

// A box in its object's space: turned with the object and stretched by its scale.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::One();

    template <class V>
    void Reflect(V& v) {
        Collider::Reflect(v);
        v("center", center);
        v("size", size);
    }
    WorldShape GetWorldShape() const override;

private:
    // The shape last worked out and what it came from: every cast at the pointer asks each box, and
    // boxes rarely move between casts.
    struct Kept {
        uint64_t worldStamp = 0;
        Vector3 center, size;
        WorldShape shape;
    };
    mutable Kept kept_;
};

}  // namespace engine
