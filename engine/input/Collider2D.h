#pragma once
#include <vector>

#include "engine/input/Ray.h"
#include "engine/input/RayHit2D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"

namespace engine {

// A 2D collider: a convex outline in the world's x-y plane (the z of its object only places it along a
// 3D ray). It takes part while it is enabled on an active object. Ray casts hit triggers too.
class Collider2D : public Behaviour {
public:
    bool isTrigger = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("isTrigger", isTrigger);
    }

    // Corners in world x-y, in order around the outline.
    std::vector<Vector2> WorldPolygon() const {
        std::vector<Vector2> out;
        WorldPolygon(out);
        return out;
    }
    // The same into a list whose room is kept.
    virtual void WorldPolygon(std::vector<Vector2>& out) const = 0;
    virtual float WorldZ() const = 0;
    Vector2 WorldCenter() const;

    bool OverlapPoint(Vector2 point) const;
    // A 2D ray in the x-y plane; starting inside hits at distance 0.
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, RayHit2D& hit) const;
    // A 3D ray meeting the collider at its z; the distance is along the 3D ray.
    bool IntersectRay(const Ray& ray, float maxDistance, RayHit2D& hit) const;
    // Touching counts as overlapping.
    bool Overlaps(const Collider2D& other) const;

    // The same questions of an outline worked out before (WorldPolygon, WorldZ).
    static Vector2 CenterOf(const std::vector<Vector2>& polygon);
    static bool OutlineContains(const std::vector<Vector2>& polygon, Vector2 point);
    // The distance along a 3D ray to where it meets the plane at z, within maxDistance.
    static bool RayMeetsZ(const Ray& ray, float z, float maxDistance, float& distance);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
