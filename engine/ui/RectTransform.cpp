/*
 * Works out a UI element's size by walking up its parents: each size is the parent's share between
 * the anchors plus an offset. The walk ends at a screen-space root canvas, which supplies its own
 * size, or at a parent without a rectangle, which counts as zero. RectSizing remembers the
 * components found and, inside a read-only pass, the sizes. The rectangle, anchored position and
 * corners derive from that size, and the screen queries cast a CanvasRay onto the element's plane.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRay.h"

namespace engine {

namespace {
// What sizes an object: a screen-space root canvas sizes its own object, pivot at the centre; else its
// RectTransform, if any.
struct Sizing {
    const Canvas* screenCanvas = nullptr;
    const RectTransform* rect = nullptr;
};

// Declared ahead because sizing recurses: SizeOf calls AnchoredSize, whose work in RectSizing asks
// SizeOf for the parent.
Vector2 SizeOf(const Sizing& s);
Vector2 AnchoredSize(const RectTransform& rt);
}  // namespace

struct RectSizing {
    // The first canvas and rectangle on the object, in one pass over its components.
    static RectTransform::Found FindOn(const GameObject* go) {
        RectTransform::Found f;
        // A null object finds nothing, so a size measured against it is just the size offset.
        if (!go) return f;
        for (const auto& c : go->components()) {
            if (!f.canvas) f.canvas = ComponentIndex::As<Canvas>(*c);
            if (!f.rect) f.rect = ComponentIndex::As<RectTransform>(*c);
        }
        return f;
    }
    static void Find(const RectTransform& rt) {
        // The lookups last until the index's version moves; the pointers kept are only as good as
        // that version.
        if (rt.foundVersion_ == ComponentIndex::Version()) return;
        rt.own_ = FindOn(rt.gameObject());
        rt.parent_ = FindOn(rt.gameObject()->parent());
        rt.foundVersion_ = ComponentIndex::Version();
    }
    // Whether a canvas is a screen-space root is read each time: its mode is a field.
    static Sizing Of(const RectTransform::Found& f) {
        Sizing s;
        s.rect = f.rect;
        // A world canvas or a nested one leaves screenCanvas null, so its object is sized by its
        // RectTransform.
        if (f.canvas && f.canvas->isRootCanvas() && f.canvas->mode != CanvasMode::World) s.screenCanvas = f.canvas;
        return s;
    }
    static Sizing Own(const RectTransform& rt) {
        Find(rt);
        return Of(rt.own_);
    }
    static Sizing Parent(const RectTransform& rt) {
        Find(rt);
        return Of(rt.parent_);
    }
    // In a parent 800 wide, anchors 0 to 1 and an offset of -20 give 780; equal anchors give the
    // offset alone.
    static Vector2 Within(const RectTransform& rt, Vector2 parent) {
        return {parent.x * (rt.anchorMax.x - rt.anchorMin.x) + rt.sizeOffset.x,
                parent.y * (rt.anchorMax.y - rt.anchorMin.y) + rt.sizeOffset.y};
    }
    // Within its parent by its anchors, widened by its size offset.
    static Vector2 Anchored(const RectTransform& rt) {
        // Zero stands for no pass, and sizedInPass_ also starts at zero, so testing for it keeps
        // an unset size from being returned. Anchors or offsets changed inside a pass would not
        // show in a size already kept.
        const uint64_t pass = Transform::ReadOnlyPass::Current();
        if (pass != 0 && rt.sizedInPass_ == pass) return rt.sizeInPass_;
        const Vector2 size = Within(rt, SizeOf(Parent(rt)));
        rt.sizedInPass_ = pass;
        rt.sizeInPass_ = size;
        return size;
    }
};

namespace {
Vector2 AnchoredSize(const RectTransform& rt) {
    return RectSizing::Anchored(rt);
}

Vector2 SizeOf(const Sizing& s) {
    if (s.screenCanvas) return s.screenCanvas->size();
    return s.rect ? AnchoredSize(*s.rect) : Vector2{};
}

// An object without a rectangle is a point at its pivot.
Rect RectOf(const Sizing& s) {
    Vector2 size = SizeOf(s);
    Vector2 pv{0.5f, 0.5f};
    if (!s.screenCanvas && s.rect) pv = s.rect->pivot;
    // The pivot is the origin: 200 by 100 with pivot (0.5, 0) starts at (-100, 0).
    return {-pv.x * size.x, -pv.y * size.y, size.x, size.y};
}

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

Vector2 RectTransform::size() const {
    if (const Canvas* c = RectSizing::Own(*this).screenCanvas) return c->size();
    return AnchoredSize(*this);
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    if (const Canvas* c = RectSizing::Own(*this).screenCanvas) return c->size();
    return RectSizing::Within(*this, parentSize);
}

// Solves Within for the offset: a width of 780 in a parent 800 wide with anchors 0 to 1 stores
// -20.
void RectTransform::SetSize(Vector2 value) {
    Vector2 parent = SizeOf(RectSizing::Parent(*this));
    sizeOffset = {value.x - parent.x * (anchorMax.x - anchorMin.x),
                  value.y - parent.y * (anchorMax.y - anchorMin.y)};
}

Rect RectTransform::rect() const {
    return RectOf(RectSizing::Own(*this));
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 local = transform()->localPosition;
    if (RectSizing::Own(*this).screenCanvas) return {local.x, local.y};
    Rect parent = RectOf(RectSizing::Parent(*this));
    // The reference lies at the pivot's fraction between the anchors. In a parent 800 wide with a
    // central pivot, parent.x is -400; anchors at 0 put the reference there, so a local x of -350
    // reads as 50.
    Vector2 reference = Lerp(anchorMin, anchorMax, pivot);
    return {local.x - (parent.x + parent.width * reference.x),
            local.y - (parent.y + parent.height * reference.y)};
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // Local and anchored positions differ by a fixed amount, so the change in one is added to the
    // other; z stays as it was.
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

// Tested in the element's own units, so a turned or scaled rectangle is handled too.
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
