/*
 * Answers point, ray and overlap queries on convex outlines in the x-y plane. The member queries
 * get their corners from WorldPolygon and pass them to the local helpers, which treat each edge as
 * the border of a half-plane. The helpers need a convex outline with its corners in order, but
 * find the winding themselves, so either direction works. Enabling puts the collider into the
 * PhysicsWorld lists that the ray casts and trigger checks walk, and disabling takes it out.
 */
#include "engine/input/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/input/PhysicsWorld.h"
#include "engine/object/GameObject.h"
#include "engine/object/KeptList.h"

namespace engine {

namespace {
constexpr float kEpsilon = 1e-5f;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// The shoelace sum, positive for counter-clockwise corners: (0,0), (1,0), (1,1), (0,1) gives 0 + 1
// + 1 + 0 = 2.
float TwiceArea(const std::vector<Vector2>& poly) {
    float area = 0;
    for (size_t i = 0; i < poly.size(); ++i) area += Cross(poly[i], poly[(i + 1) % poly.size()]);
    return area;
}

// A collider scaled to nothing covers nothing.
bool Degenerate(const std::vector<Vector2>& poly) {
    return poly.size() < 3 || std::fabs(TwiceArea(poly)) < 1e-10f;
}

// +1 when the corners run counter-clockwise.
float Winding(const std::vector<Vector2>& poly) {
    return TwiceArea(poly) >= 0 ? 1.0f : -1.0f;
}

Vector2 OutwardNormal(const std::vector<Vector2>& poly, size_t i, float winding) {
    Vector2 e = poly[(i + 1) % poly.size()] - poly[i];
    // A quarter turn clockwise points out of a counter-clockwise outline: the bottom edge (1,0)
    // gives (0,-1). The winding flips it for a clockwise one. The result is as long as the edge,
    // not a unit vector.
    return Vector2{e.y, -e.x} * winding;
}

bool Contains(const std::vector<Vector2>& poly, Vector2 p) {
    if (Degenerate(poly)) return false;
    float w = Winding(poly);
    for (size_t i = 0; i < poly.size(); ++i) {
        Vector2 n = OutwardNormal(poly, i, w);
        // The dot product is the distance outside times the edge length, so the slack grows with
        // long edges and stays 1e-5 units from the edge.
        float scale = std::max(1.0f, n.Magnitude());
        if (Dot(n, p - poly[i]) > kEpsilon * scale) return false;
    }
    return true;
}

// Clips the ray origin + t * direction, t in [0, maxT], against the outline; the entering t.
bool ClipRay(const std::vector<Vector2>& poly, Vector2 origin, Vector2 direction, float maxT, float& t) {
    if (Degenerate(poly)) return false;
    float w = Winding(poly);
    // Starting at 0 rather than at minus infinity drops crossings behind the origin and makes a
    // start inside enter at 0.
    float enter = 0;
    float exit = maxT;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vector2 n = OutwardNormal(poly, i, w);
        // Negative when the origin lies outside this edge. For the unit square, origin (-1,0.5)
        // and direction (1,0), the left edge gives -1 / -1 = 1 as entry and the right edge 2 / 1 =
        // 2 as exit, so t is 1.
        float num = Dot(n, poly[i] - origin);
        float den = Dot(n, direction);
        if (std::fabs(den) < 1e-9f) {
            // Parallel to the edge and outside it, the ray can never get in; inside it, this edge
            // sets no limit.
            if (num < 0) return false;
            continue;
        }
        float at = num / den;
        if (den < 0)
            enter = std::max(enter, at);
        else
            exit = std::min(exit, at);
        if (enter > exit) return false;
    }
    t = enter;
    return true;
}

void Project(const std::vector<Vector2>& poly, Vector2 axis, float& lo, float& hi) {
    // Needs at least one corner; Overlaps turns degenerate outlines away before it gets here.
    lo = hi = Dot(poly[0], axis);
    for (Vector2 p : poly) {
        float d = Dot(p, axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

// Tries only the edge normals of a, so a full separating-axis test has to call it both ways round.
bool SeparatedByEdgeOf(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    float w = Winding(a);
    for (size_t i = 0; i < a.size(); ++i) {
        Vector2 n = OutwardNormal(a, i, w);
        float aLo, aHi, bLo, bHi;
        Project(a, n, aLo, aHi);
        Project(b, n, bLo, bHi);
        // Strict comparisons: outlines that share just an edge or a corner are not separated.
        if (aHi < bLo || bHi < aLo) return true;
    }
    return false;
}

void FillHit(const Collider2D& c, Vector2 point, float distance, RayHit2D& hit) {
    hit.collider = Ref<Collider2D>(const_cast<Collider2D*>(&c));
    hit.gameObject = Ref<GameObject>(c.gameObject());
    hit.tag = c.gameObject()->tag;
    hit.point = point;
    hit.distance = distance;
}
}  // namespace

// The average of the corners, not the centroid of the area. An empty outline skips the division by
// zero.
Vector2 Collider2D::CenterOf(const std::vector<Vector2>& polygon) {
    Vector2 sum;
    for (Vector2 p : polygon) sum = sum + p;
    return polygon.empty() ? sum : sum * (1.0f / static_cast<float>(polygon.size()));
}

bool Collider2D::OutlineContains(const std::vector<Vector2>& polygon, Vector2 point) {
    return Contains(polygon, point);
}

bool Collider2D::RayMeetsZ(const Ray& ray, float z, float maxDistance, float& distance) {
    // A ray running along the plane has no single crossing, and the division below would blow up.
    if (std::fabs(ray.direction.z) < 1e-7f) return false;
    distance = (z - ray.origin.z) / ray.direction.z;
    return !(distance < 0 || distance > maxDistance);
}

Vector2 Collider2D::WorldCenter() const {
    KeptList<Vector2, Collider2D> polygon;
    WorldPolygon(*polygon);
    return CenterOf(*polygon);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    KeptList<Vector2, Collider2D> polygon;
    WorldPolygon(*polygon);
    return Contains(*polygon, point);
}

bool Collider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, RayHit2D& hit) const {
    float length = direction.Magnitude();
    if (length < 1e-9f) return false;
    // With a unit direction, t is a distance in world units: (3,4) becomes (0.6,0.8), so
    // maxDistance means the same for any length of direction.
    Vector2 dir = direction * (1.0f / length);
    float t = 0;
    KeptList<Vector2, Collider2D> polygon;
    WorldPolygon(*polygon);
    if (!ClipRay(*polygon, origin, dir, maxDistance, t)) return false;
    FillHit(*this, origin + dir * t, t, hit);
    return true;
}

bool Collider2D::IntersectRay(const Ray& ray, float maxDistance, RayHit2D& hit) const {
    float t = 0;
    // The plane test comes first, so the outline is built only when the crossing is within reach.
    if (!RayMeetsZ(ray, WorldZ(), maxDistance, t)) return false;
    Vector3 p = ray.GetPoint(t);
    if (!OverlapPoint({p.x, p.y})) return false;
    FillHit(*this, {p.x, p.y}, t, hit);
    return true;
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    std::vector<Vector2> a = WorldPolygon();
    std::vector<Vector2> b = other.WorldPolygon();
    if (Degenerate(a) || Degenerate(b)) return false;
    return !SeparatedByEdgeOf(a, b) && !SeparatedByEdgeOf(b, a);
}

void Collider2D::OnEnable() {
    PhysicsWorld::Current().Add(this);
}

void Collider2D::OnDisable() {
    // Looks the world up without making one, so disabling does nothing when there is none.
    if (auto* world = Engine::Current().FindSystem<PhysicsWorld>()) world->Remove(this);
}

}  // namespace engine
