#pragma once
#include "engine/input/Ray.h"
#include "engine/input/RayHit.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"

namespace engine {

// A 3D collider: a shape on its object for ray casts, pointer calls and trigger contacts. It takes part
// while it is enabled on an active object. Ray casts hit triggers too.
class Collider : public Behaviour {
public:
    bool isTrigger = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("isTrigger", isTrigger);
    }

    // The shape in world space: a box turned with its object and stretched by its scale, or a sphere.
    struct WorldShape {
        enum class Kind { Box, Sphere };
        Kind kind = Kind::Box;
        Vector3 center;
        Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        Vector3 halfSize;
        float radius = 0;
    };
    virtual WorldShape GetWorldShape() const = 0;
    Vector3 WorldCenter() const { return GetWorldShape().center; }

    // Where the ray enters the shape within maxDistance. A ray that starts inside does not hit it.
    bool Raycast(const Ray& ray, float maxDistance, RayHit& hit) const;
    // As Raycast, on a shape worked out before: the distance and the normal where it enters.
    static bool Enters(const WorldShape& shape, const Ray& ray, float maxDistance, float& distance,
                       Vector3& normal);
    // Touching counts as overlapping.
    bool Overlaps(const Collider& other) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
