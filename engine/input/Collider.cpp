/*
 * Tests rays and overlaps against the world shapes that GetWorldShape supplies, choosing the
 * routine by whether each shape is a box or a sphere. A ray that starts inside a shape does not
 * hit it, while shapes that just touch do overlap. Enabled colliders are registered with the
 * PhysicsWorld.
 */
#include "engine/input/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/PhysicsWorld.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace {
using Shape = Collider::WorldShape;
// Below this the ray counts as parallel to a pair of faces, which avoids dividing by almost zero.
constexpr float kParallel = 1e-7f;

// Intersects the stretches of the ray lying between each pair of opposite faces. From (-5,0,0)
// along +x, a box of half size 1 at the origin is entered at 4 and left at 6, so t is 4 and the
// normal is (-1,0,0).
bool RayBox(const Shape& box, const Ray& ray, float& t, Vector3& normal) {
    float tMin = -INFINITY;
    float tMax = INFINITY;
    Vector3 offset = ray.origin - box.center;
    const float half[3] = {box.halfSize.x, box.halfSize.y, box.halfSize.z};
    for (int i = 0; i < 3; ++i) {
        float o = Vector3::Dot(offset, box.axes[i]);
        float d = Vector3::Dot(ray.direction, box.axes[i]);
        if (std::fabs(d) < kParallel) {
            // A parallel ray never crosses these faces, so it misses if it starts outside them and
            // is otherwise unrestricted by them.
            if (std::fabs(o) > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - o) / d;
        float t2 = (half[i] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        // The ray is inside the box only after entering the last pair of faces, so the latest
        // entry gives both the distance and the normal, which faces against the ray.
        if (t1 > tMin) {
            tMin = t1;
            normal = box.axes[i] * (d > 0 ? -1.0f : 1.0f);
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    t = tMin;
    // A negative entry means the ray starts inside the box or the box lies behind it.
    return tMin >= 0;
}

// Solves t*t + 2*b*t + c = 0 for the nearer root, which needs a direction of unit length. With
// radius 1 and the centre 5 ahead, b is -5, c is 24 and disc is 1, so t is 4.
bool RaySphere(const Shape& s, const Ray& ray, float& t) {
    Vector3 m = ray.origin - s.center;
    float b = Vector3::Dot(m, ray.direction);
    float c = Vector3::Dot(m, m) - s.radius * s.radius;
    if (c <= 0) return false;  // starts inside
    float disc = b * b - c;
    // The start is outside here, so a positive b means the ray is heading away from the sphere.
    if (b > 0 || disc < 0) return false;
    t = -b - std::sqrt(disc);
    return true;
}

// Separating axis test for two oriented boxes.
bool BoxBox(const Shape& a, const Shape& b) {
    const float ea[3] = {a.halfSize.x, a.halfSize.y, a.halfSize.z};
    const float eb[3] = {b.halfSize.x, b.halfSize.y, b.halfSize.z};
    Vector3 d = b.center - a.center;
    // The axis need not have unit length, because its length scales both sides of the comparison
    // alike.
    auto separated = [&](Vector3 axis) {
        if (Vector3::Dot(axis, axis) < 1e-10f) return false;  // parallel edges give no axis
        float ra = 0;
        float rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += ea[i] * std::fabs(Vector3::Dot(a.axes[i], axis));
            rb += eb[i] * std::fabs(Vector3::Dot(b.axes[i], axis));
        }
        return std::fabs(Vector3::Dot(d, axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(a.axes[i]) || separated(b.axes[i])) return false;
    // Boxes can be apart with no face axis showing it, when edge passes edge, so the nine cross
    // products are tried too.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::Cross(a.axes[i], b.axes[j]))) return false;
    return true;
}

bool SphereBox(const Shape& s, const Shape& box) {
    Vector3 d = s.center - box.center;
    Vector3 closest = box.center;
    const float half[3] = {box.halfSize.x, box.halfSize.y, box.halfSize.z};
    // Clamping the offset along each axis gives the box point nearest the sphere's centre. With
    // half size 1 and the centre at 3 on one axis, the gap is 2, so a radius of 2 just touches. A
    // centre inside the box leaves no gap.
    for (int i = 0; i < 3; ++i)
        closest = closest + box.axes[i] * std::clamp(Vector3::Dot(d, box.axes[i]), -half[i], half[i]);
    Vector3 gap = s.center - closest;
    return Vector3::Dot(gap, gap) <= s.radius * s.radius;
}
}  // namespace

bool Collider::Enters(const WorldShape& shape, const Ray& ray, float maxDistance, float& distance,
                      Vector3& normal) {
    bool met = shape.kind == Shape::Kind::Box ? RayBox(shape, ray, distance, normal)
                                              : RaySphere(shape, ray, distance);
    // A hit exactly at maxDistance counts. When this is false, distance and normal may still have
    // been written, so callers must not use them.
    return met && !(distance > maxDistance);
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RayHit& hit) const {
    Shape shape = GetWorldShape();
    float t = 0;
    Vector3 normal;
    if (!Enters(shape, ray, maxDistance, t, normal)) return false;
    // The hit is filled only from here on, so a miss leaves the caller's value alone.
    hit.collider = Ref<Collider>(const_cast<Collider*>(this));
    hit.gameObject = Ref<GameObject>(gameObject());
    hit.tag = gameObject()->tag;
    hit.point = ray.GetPoint(t);
    // RaySphere gives no normal, so for a sphere it is taken from the centre towards the hit
    // point.
    hit.normal = shape.kind == Shape::Kind::Box ? normal : (hit.point - shape.center).Normalized();
    hit.distance = t;
    return true;
}

bool Collider::Overlaps(const Collider& other) const {
    Shape a = GetWorldShape();
    Shape b = other.GetWorldShape();
    using K = Shape::Kind;
    if (a.kind == K::Sphere && b.kind == K::Sphere) {
        Vector3 d = a.center - b.center;
        float r = a.radius + b.radius;
        return Vector3::Dot(d, d) <= r * r;
    }
    // SphereBox takes the sphere first, hence the swapped arguments in the next case.
    if (a.kind == K::Sphere) return SphereBox(a, b);
    if (b.kind == K::Sphere) return SphereBox(b, a);
    return BoxBox(a, b);
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(this);
}

void Collider::OnDisable() {
    // With no physics world present there is nothing to leave, so that case is passed over.
    if (auto* world = Engine::Current().FindSystem<PhysicsWorld>()) world->Remove(this);
}

}  // namespace engine
