/*
 * Finds the screen point where a tap would reach a given collider: projects the collider's centre
 * through a camera, casts the pointer's ray back from there and sees whether that collider is the
 * one hit. Refresh takes the cameras, projections and screen size at once, while the colliders of
 * the 3D or 2D world are gathered on the first question about that world. A collider and its shape
 * or outline share one index, and that index is what the ray tests return and the callers compare.
 */
#include "engine/input/TouchView.h"

#include <algorithm>

#include "engine/input/Collider2D.h"
#include "engine/input/PhysicsWorld.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
template <class C>
int IndexOf(const std::vector<const C*>& list, const C& item) {
    auto it = std::find(list.begin(), list.end(), &item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}
}  // namespace

TouchView::TouchView() { Refresh(); }

void TouchView::Refresh() {
    Camera::AllByDepth(cameras_);
    projections_.clear();
    for (const Camera* c : cameras_) projections_.emplace_back(*c);
    screenWidth_ = Screen::width();
    screenHeight_ = Screen::height();
    mainKnown_ = false;
    main_ = nullptr;
    known3D_ = false;
    colliders_.clear();
    shapes_.clear();
    known2D_ = false;
    colliders2D_.clear();
    outlinesUsed_ = 0;
}

Camera* TouchView::mainCamera() {
    // The flag is apart from the pointer so that a null answer is remembered too.
    if (!mainKnown_) main_ = Camera::main();
    mainKnown_ = true;
    return main_;
}

template <class Nearest>
int TouchView::PointerTarget(Vector2 screenPoint, Nearest&& nearest) const {
    // The list runs from the lowest depth up, so the walk goes backwards to begin at the top; with
    // two cameras i is 1, then 0.
    for (size_t i = cameras_.size(); i-- > 0;) {
        Ray ray = projections_[i].ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
        // The ray may reach as far as the gap between the clip planes: near 0.5 and far 100 allow
        // 99.5.
        if (int hit = nearest(ray, cameras_[i]->farClipPlane - cameras_[i]->nearClipPlane); hit >= 0)
            return hit;
    }
    return -1;
}

template <class Nearest>
std::optional<Vector2> TouchView::PointReaching(Vector3 worldPoint, int index, Nearest&& nearest) const {
    for (size_t i = cameras_.size(); i-- > 0;) {
        Vector3 p = projections_[i].WorldToScreenPoint(worldPoint);
        if (p.z < cameras_[i]->nearClipPlane || p.z > cameras_[i]->farClipPlane) continue;
        // The far edges are outside: on a screen 1080 wide, x = 1079.5 counts and x = 1080 does
        // not.
        if (p.x < 0 || p.y < 0 || p.x >= screenWidth_ || p.y >= screenHeight_) continue;
        // When another collider covers the point, the search goes on with the next camera down
        // instead of giving up.
        if (PointerTarget({p.x, p.y}, nearest) == index) return Vector2{p.x, p.y};
    }
    return std::nullopt;
}

// As Physics::Raycast: a later collider wins only when strictly nearer.
int TouchView::NearestShape(const Ray& ray, float maxDistance) const {
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < shapes_.size(); ++i) {
        float t = 0;
        Vector3 normal;
        if (Collider::Enters(shapes_[i], ray, maxDistance, t, normal) && (best < 0 || t < bestDistance)) {
            best = static_cast<int>(i);
            bestDistance = t;
        }
    }
    return best;
}

// As Physics2D::Raycast with a 3D ray.
int TouchView::NearestOutline(const Ray& ray, float maxDistance) const {
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < outlinesUsed_; ++i) {
        float t = 0;
        // An outline is flat, so the ray is first taken to the outline's z, and the x and y it has
        // there are tested against the polygon.
        if (!Collider2D::RayMeetsZ(ray, outlines_[i].z, maxDistance, t)) continue;
        Vector3 p = ray.GetPoint(t);
        if (Collider2D::OutlineContains(outlines_[i].polygon, {p.x, p.y}) && (best < 0 || t < bestDistance)) {
            best = static_cast<int>(i);
            bestDistance = t;
        }
    }
    return best;
}

void TouchView::Know3D() {
    if (known3D_) return;
    // Set before the world is looked for, so a missing world counts as an empty one until the next
    // Refresh.
    known3D_ = true;
    if (PhysicsWorld* world = PhysicsWorld::Find())
        for (const Collider* c : world->colliders()) {
            colliders_.push_back(c);
            shapes_.push_back(c->GetWorldShape());
        }
}

void TouchView::Know2D() {
    if (known2D_) return;
    known2D_ = true;
    if (PhysicsWorld* world = PhysicsWorld::Find())
        for (const Collider2D* c : world->colliders2D()) {
            colliders2D_.push_back(c);
            // The outlines keep their room from one look to the next.
            if (outlinesUsed_ == outlines_.size()) outlines_.emplace_back();
            // Taken only after the list has grown, since growth can move the outlines.
            Outline& o = outlines_[outlinesUsed_++];
            c->WorldPolygon(o.polygon);
            o.z = c->WorldZ();
        }
}

std::optional<Vector2> TouchView::ScreenPointOf(const Collider& collider) {
    Know3D();
    // A collider outside the world is never what a ray hits.
    const int index = IndexOf(colliders_, collider);
    if (index < 0) return std::nullopt;
    return PointReaching(shapes_[index].center, index,
                         [this](const Ray& ray, float distance) { return NearestShape(ray, distance); });
}

std::optional<Vector2> TouchView::ScreenPointOf(const Collider2D& collider) {
    Know2D();
    const int index = IndexOf(colliders2D_, collider);
    if (index < 0) return std::nullopt;
    const Outline& outline = outlines_[index];
    const Vector2 c = Collider2D::CenterOf(outline.polygon);
    return PointReaching({c.x, c.y, outline.z}, index,
                         [this](const Ray& ray, float distance) { return NearestOutline(ray, distance); });
}

}  // namespace engine
