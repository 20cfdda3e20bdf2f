/*
 * Scrolls by moving the content's Transform, with positions and bounds measured in the viewport's
 * local units. Normalised positions, pages, drags and the correction after a shrink each come down
 * to an offset for MoveContent. A drag runs from OnBeginDrag, which stores where pointer and
 * content were, through OnDrag until OnEndDrag or OnDisable. LateUpdate then pulls shrunken
 * content back, unless a drag is on, and sets the page buttons from what is still hidden.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
float AxisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.TryGet()) return v;
    return GetComponent<RectTransform>();
}

// Callers check content and viewport first. All four corners are compared because content turned
// or mirrored against the viewport need not have its lowest corner first.
Rect ScrollRect::ContentBounds() const {
    RectTransform* vp = Viewport();
    Vector3 corners[4];
    content->WorldCorners(corners);
    Vector3 lo = vp->transform()->InverseTransformPoint(corners[0]);
    Vector3 hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vector3 p = vp->transform()->InverseTransformPoint(corners[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), 0};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), 0};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Goes through the viewport's space, so the offset is right whatever scale or rotation the
// viewport has; the depth there is kept.
void ScrollRect::MoveContent(Vector2 offset) {
    Transform* vt = Viewport()->transform();
    Vector3 local = vt->InverseTransformPoint(content->transform()->position());
    content->transform()->SetPosition(vt->TransformPoint({local.x + offset.x, local.y + offset.y, local.z}));
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 out;
    RectTransform* vp = Viewport();
    if (!content || !vp) return out;
    Rect c = ContentBounds();
    Rect v = vp->rect();
    for (int axis = 0; axis < 2; ++axis) {
        float cMin = axis == 0 ? c.xMin() : c.yMin();
        float vMin = axis == 0 ? v.xMin() : v.yMin();
        // Content 400 long from -150 in a viewport 200 long from 0 hides 200, 150 of it below the
        // min edge: 0.75. Content that fits has no range to divide by, so it reads 1 or 0.
        float hidden = AxisOf(c.size(), axis) - AxisOf(v.size(), axis);
        SetAxis(out, axis, hidden > 0 ? (vMin - cMin) / hidden : (vMin > cMin ? 1.0f : 0.0f));
    }
    return out;
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* vp = Viewport();
    if (!content || !vp) return;
    Rect c = ContentBounds();
    Rect v = vp->rect();
    float hidden = AxisOf(c.size(), axis) - AxisOf(v.size(), axis);
    if (hidden <= 0) return;
    float cMin = axis == 0 ? c.xMin() : c.yMin();
    float vMin = axis == 0 ? v.xMin() : v.yMin();
    Vector2 offset;
    // The reverse of normalizedPosition: 0.75 with 200 hidden and the viewport's min edge at 0
    // puts the content's min edge at -150.
    SetAxis(offset, axis, vMin - std::clamp(value, 0.0f, 1.0f) * hidden - cMin);
    MoveContent(offset);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalized(0, value.x);
    SetNormalized(1, value.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalized(0, value);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalized(1, value);
}

std::pair<float, float> ScrollRect::HiddenBeyond(int axis) const {
    RectTransform* vp = Viewport();
    if (!content || !vp) return {0, 0};
    return HiddenBeyond(axis, ContentBounds(), vp->rect());
}

std::pair<float, float> ScrollRect::HiddenBeyond(int axis, const Rect& c, const Rect& v) {
    // Content from -150 to 250 in a viewport from 0 to 200 reaches 150 below and 50 above, so the
    // vertical axis gives {50, 150}.
    const float belowMin = std::max(0.0f, (axis == 0 ? v.xMin() - c.xMin() : v.yMin() - c.yMin()));
    const float aboveMax = std::max(0.0f, (axis == 0 ? c.xMax() - v.xMax() : c.yMax() - v.yMax()));
    // Top first for a vertical list (its top is its max edge), left first for a horizontal one.
    return axis == 0 ? std::pair{belowMin, aboveMax} : std::pair{aboveMax, belowMin};
}

void ScrollRect::ScrollPage(int pages) {
    RectTransform* vp = Viewport();
    if (!content || !vp) {
        Log::Error("The scroll view '" + gameObject()->Path() + "' has no content or viewport");
        return;
    }
    const int axis = PageAxis();
    const auto [before, after] = HiddenBeyond(axis);
    // Neither end is negative, so the clamp's range below is valid and includes staying put: a
    // step of 200 with 150 left moves 150.
    const float step = AxisOf(vp->rect().size(), axis) * static_cast<float>(pages);
    // On means the content moves up (vertical) or left (horizontal), as far as it reaches.
    const float shift = std::clamp(step, -before, after);
    Vector2 offset;
    SetAxis(offset, axis, axis == 1 ? shift : -shift);
    MoveContent(offset);
}

bool ScrollRect::KeepContentInView(const RectTransform& viewport, const Rect& c) {
    // Only a list that has become shorter or narrower is moved: one that has just been filled and placed
    // may not have its size yet.
    const Vector2 size = c.size();
    const bool shrank = seenSize_ && (size.x < seenSize_->x || size.y < seenSize_->y);
    // Kept even when nothing moves, so each call compares with the one before. Drags skip this
    // method, so a shrink during one is met after it ends.
    seenSize_ = size;
    if (!shrank) return false;
    const Rect v = viewport.rect();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // Larger content covers the viewport; smaller content stays inside it.
        const float toMax = axis == 0 ? v.xMax() - c.xMax() : v.yMax() - c.yMax();
        const float toMin = axis == 0 ? v.xMin() - c.xMin() : v.yMin() - c.yMin();
        // Takes the shift nearest to zero between lining up the max edges and the min edges.
        // Content from -250 to 50 in a viewport from 0 to 200 gives 150 and 250, so it moves 150.
        SetAxis(offset, axis, std::clamp(0.0f, std::min(toMax, toMin), std::max(toMax, toMin)));
    }
    if (offset.x == 0 && offset.y == 0) return false;
    MoveContent(offset);
    return true;
}

void ScrollRect::LateUpdate() {
    RectTransform* vp = Viewport();
    const bool placed = content && vp;
    const bool paged = previousPageButton || nextPageButton;
    // Without page buttons a drag leaves nothing to do here. The buttons are cleared only when
    // content or viewport is absent, as a drag with buttons goes on below.
    if (!placed || (dragging_ && !paged)) {
        if (paged) SetPageButtons(0, 0);
        return;
    }
    // The bounds are worked out once for both uses, again only where the content moved between them.
    Rect bounds = ContentBounds();
    // A list made shorter (a tab with fewer cards) would otherwise stay scrolled past its end.
    if (!dragging_ && KeepContentInView(*vp, bounds) && paged) bounds = ContentBounds();
    if (!paged) return;
    const auto [before, after] = HiddenBeyond(PageAxis(), bounds, vp->rect());
    SetPageButtons(before, after);
}

void ScrollRect::SetPageButtons(float before, float after) {
    // A content less than a hundredth of a unit past an end shows all there is.
    constexpr float kSlack = 0.01f;
    if (Button* b = previousPageButton.TryGet()) b->interactable = before > kSlack;
    if (Button* b = nextPageButton.TryGet()) b->interactable = after > kSlack;
}

// Tells only whether the pointer meets the viewport's plane, not whether it is inside the
// rectangle, so a drag carries on beyond the edges.
bool ScrollRect::CursorInViewport(Vector2 screenPoint, Vector2& local) const {
    RectTransform* vp = Viewport();
    return vp && vp->ScreenPointToLocalPoint(screenPoint, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled()) return;
    if (!content || !Viewport()) {
        Log::Error("The scroll view '" + gameObject()->Path() + "' has no content or viewport");
        return;
    }
    if (!CursorInViewport(eventData.position, startCursor_)) return;
    Vector3 local = Viewport()->transform()->InverseTransformPoint(content->transform()->position());
    contentStart_ = {local.x, local.y};
    // Set only once the start positions are stored, since OnDrag measures from them.
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vector2 cursor;
    if (!CursorInViewport(eventData.position, cursor)) return;
    Vector3 now3 = Viewport()->transform()->InverseTransformPoint(content->transform()->position());
    Vector2 now{now3.x, now3.y};
    // Measured from the start of the drag, not the last event, so after pushing past an edge the
    // content moves again only once the pointer has come back as far.
    Vector2 target = contentStart_ + (cursor - startCursor_);
    Rect c = ContentBounds();
    Rect v = Viewport()->rect();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        bool allowed = axis == 0 ? horizontal : vertical;
        float hidden = AxisOf(c.size(), axis) - AxisOf(v.size(), axis);
        if (!allowed || hidden <= 0) continue;
        float shift = AxisOf(target, axis) - AxisOf(now, axis);
        // Keep the content covering the viewport: its min edge at or below, its max edge at or above.
        float cMin = axis == 0 ? c.xMin() : c.yMin();
        float cMax = axis == 0 ? c.xMax() : c.yMax();
        float vMin = axis == 0 ? v.xMin() : v.yMin();
        float vMax = axis == 0 ? v.xMax() : v.yMax();
        // std::clamp needs its bounds in order, which holds because content that fits was skipped
        // above. Content from -100 to 300 over a viewport from 0 to 200 may shift by -100 to 100.
        SetAxis(offset, axis, std::clamp(shift, vMax - cMax, vMin - cMin));
    }
    MoveContent(offset);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

}  // namespace engine
