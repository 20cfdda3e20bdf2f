/*
 * Answers 3D ray casts by testing every collider in the PhysicsWorld list in turn, with no spatial
 * index, so the cost grows with the number of enabled colliders. The pointer query runs the same
 * cast through the cameras.
 */
#include "engine/input/Physics.h"

#include <algorithm>

#include "engine/input/Collider.h"
#include "engine/input/PhysicsWorld.h"
#include "engine/input/TouchView.h"
#include "engine/render/Camera.h"

namespace engine {

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    std::optional<RayHit> best;
    PhysicsWorld* world = PhysicsWorld::Find();
    // Find does not make a world, so a cast before there is one simply hits nothing.
    if (!world) return best;
    for (Collider* c : world->colliders()) {
        RayHit hit;
        // Strictly nearer, so of equal distances the collider earlier in the list wins.
        if (c->Raycast(ray, maxDistance, hit) && (!best || hit.distance < best->distance))
            best = std::move(hit);
    }
    return best;
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RayHit> out;
    if (PhysicsWorld* world = PhysicsWorld::Find())
        for (Collider* c : world->colliders()) {
            RayHit hit;
            if (c->Raycast(ray, maxDistance, hit)) out.push_back(std::move(hit));
        }
    // Stable, so equal distances keep list order and the first entry agrees with Raycast.
    std::stable_sort(out.begin(), out.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return out;
}

std::optional<RayHit> Physics::PointerRaycast(Vector2 screenPoint) {
    return Camera::CastThroughCameras(screenPoint,
                                      [](const Ray& ray, float distance) { return Raycast(ray, distance); });
}

std::optional<Vector2> Physics::ScreenPointOf(const Collider& collider) {
    return TouchView().ScreenPointOf(collider);
}

}  // namespace engine
