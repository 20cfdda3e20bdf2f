/*
 * Answers 2D queries by walking the PhysicsWorld list of 2D colliders and asking each in turn.
 * Point queries order their results by z, ray queries by distance along the ray. Both keep list
 * order among equals, so the single-result forms agree with the first entry of the full lists.
 */
#include "engine/input/Physics2D.h"

#include <algorithm>

#include "engine/input/Collider2D.h"
#include "engine/input/PhysicsWorld.h"
#include "engine/input/TouchView.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
const std::vector<Collider2D*>& All() {
    // Gives the function something lasting to refer to when there is no world. Otherwise callers
    // walk the live list, so nothing in their loops may enable or disable a collider.
    static const std::vector<Collider2D*> kNone;
    PhysicsWorld* world = PhysicsWorld::Find();
    return world ? world->colliders2D() : kNone;
}

// The nearest hit, the first among equals: what sorting every hit stably by distance puts first.
template <class Cast>
std::optional<RayHit2D> Nearest(Cast&& cast) {
    // With distances 4, 2 and 2 the second collider wins: 2 beats 4, and the third is not strictly
    // nearer.
    std::optional<RayHit2D> best;
    RayHit2D hit;
    for (Collider2D* c : All())
        if (cast(*c, hit) && (!best || hit.distance < best->distance)) best = std::move(hit);
    return best;
}

void SortByDistance(std::vector<RayHit2D>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit2D& a, const RayHit2D& b) { return a.distance < b.distance; });
}
}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    // Collects and sorts all matches to return one, so it costs as much as OverlapPointAll.
    auto all = OverlapPointAll(point);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : All())
        if (c->OverlapPoint(point)) out.push_back(c);
    // Colliders at z 5, -1 and 5 come out as -1, then the two at 5 in list order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Collider2D* a, const Collider2D* b) { return a->WorldZ() < b->WorldZ(); });
    return out;
}

std::optional<RayHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    // Collider2D::Raycast scales the direction to unit length, so distance is in world units
    // whatever length is passed.
    return Nearest([&](Collider2D& c, RayHit2D& hit) { return c.Raycast(origin, direction, distance, hit); });
}

std::vector<RayHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance) {
    std::vector<RayHit2D> out;
    for (Collider2D* c : All()) {
        RayHit2D hit;
        if (c->Raycast(origin, direction, distance, hit)) out.push_back(std::move(hit));
    }
    SortByDistance(out);
    return out;
}

std::optional<RayHit2D> Physics2D::Raycast(const Ray& ray, float distance) {
    // Distance here runs along the 3D ray, so a camera looking towards lower z meets the higher z
    // first, unlike OverlapPoint.
    return Nearest([&](Collider2D& c, RayHit2D& hit) { return c.IntersectRay(ray, distance, hit); });
}

std::vector<RayHit2D> Physics2D::RaycastAll(const Ray& ray, float distance) {
    std::vector<RayHit2D> out;
    for (Collider2D* c : All()) {
        RayHit2D hit;
        if (c->IntersectRay(ray, distance, hit)) out.push_back(std::move(hit));
    }
    SortByDistance(out);
    return out;
}

std::optional<RayHit2D> Physics2D::PointerRaycast(Vector2 screenPoint) {
    return Camera::CastThroughCameras(screenPoint,
                                      [](const Ray& ray, float distance) { return Raycast(ray, distance); });
}

std::optional<Vector2> Physics2D::ScreenPointOf(const Collider2D& collider) {
    return TouchView().ScreenPointOf(collider);
}

}  // namespace engine
