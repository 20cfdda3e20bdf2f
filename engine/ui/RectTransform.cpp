#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRay.h"

namespace engine {

namespace {
// A screen-space root canvas sizes its own object, pivot at the centre.
const Canvas* ScreenCanvasOn(const GameObject* go) {
    auto* c = go ? go->GetComponent<Canvas>() : nullptr;
    return c && c->isRootCanvas() && c->mode != CanvasMode::World ? c : nullptr;
}

Vector2 SizeOf(const GameObject* go) {
    if (!go) return {};
    if (const Canvas* c = ScreenCanvasOn(go)) return c->size();
    auto* rt = go->GetComponent<RectTransform>();
    return rt ? rt->size() : Vector2{};
}

// An object without a rectangle is a point at its pivot.
Rect RectOf(const GameObject* go) {
    Vector2 s = SizeOf(go);
    Vector2 pv{0.5f, 0.5f};
    if (!ScreenCanvasOn(go))
        if (auto* rt = go ? go->GetComponent<RectTransform>() : nullptr) pv = rt->pivot;
    return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
}

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

Vector2 RectTransform::size() const {
    if (const Canvas* c = ScreenCanvasOn(gameObject())) return c->size();
    Vector2 parent = SizeOf(gameObject()->parent());
    return {parent.x * (anchorMax.x - anchorMin.x) + sizeOffset.x,
            parent.y * (anchorMax.y - anchorMin.y) + sizeOffset.y};
}

void RectTransform::SetSize(Vector2 value) {
    Vector2 parent = SizeOf(gameObject()->parent());
    sizeOffset = {value.x - parent.x * (anchorMax.x - anchorMin.x),
                  value.y - parent.y * (anchorMax.y - anchorMin.y)};
}

Rect RectTransform::rect() const {
    return RectOf(gameObject());
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 local = transform()->localPosition;
    if (ScreenCanvasOn(gameObject())) return {local.x, local.y};
    Rect parent = RectOf(gameObject()->parent());
    Vector2 reference = Lerp(anchorMin, anchorMax, pivot);
    return {local.x - (parent.x + parent.width * reference.x),
            local.y - (parent.y + parent.height * reference.y)};
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Vector2 now = anchoredPosition();
    Vector3& local = transform()->localPosition;
    local.x += value.x - now.x;
    local.y += value.y - now.y;
}

void RectTransform::WorldCorners(Vector3 (&corners)[4]) const {
    Rect r = rect();
    const Transform* t = transform();
    corners[0] = t->TransformPoint({r.xMin(), r.yMin(), 0});
    corners[1] = t->TransformPoint({r.xMin(), r.yMax(), 0});
    corners[2] = t->TransformPoint({r.xMax(), r.yMax(), 0});
    corners[3] = t->TransformPoint({r.xMax(), r.yMin(), 0});
}

Canvas* RectTransform::rootCanvas() const {
    auto* c = gameObject()->GetComponentInParent<Canvas>();
    return c ? c->rootCanvas() : nullptr;
}

bool RectTransform::ScreenPointToWorldPoint(Vector2 screenPoint, Vector3& worldPoint) const {
    auto ray = CanvasRay::For(rootCanvas(), screenPoint);
    float distance = 0;
    return ray && ray->HitPlane(*transform(), worldPoint, distance);
}

bool RectTransform::ScreenPointToWorldPoint(Vector2 screenPoint, const Camera* camera,
                                            Vector3& worldPoint) const {
    CanvasRay ray = camera ? CanvasRay::FromCamera(*camera, screenPoint) : CanvasRay::Overlay(screenPoint);
    float distance = 0;
    return ray.HitPlane(*transform(), worldPoint, distance);
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    Vector3 world;
    if (!ScreenPointToWorldPoint(screenPoint, world)) return false;
    Vector3 local = transform()->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screenPoint, local) && rect().Contains(local);
}

std::optional<Vector2> RectTransform::ScreenCenter() const {
    Vector2 c = rect().center();
    Vector3 world = transform()->TransformPoint({c.x, c.y, 0});
    Canvas* root = rootCanvas();
    if (!root || root->IsOverlay()) return Vector2{world.x, world.y};
    Camera* cam = root->viewingCamera();
    if (!cam) return std::nullopt;
    Vector3 screen = cam->WorldToScreenPoint(world);
    if (screen.z <= 0) return std::nullopt;
    return Vector2{screen.x, screen.y};
}

}  // namespace engine
