#pragma once
#include <optional>
#include <utility>

#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Moves its content inside its viewport (its own rectangle when none is set) as the pointer drags,
// along the axes allowed. The content follows the pointer from where the drag began and stops at its
// edges: it never moves away from an edge of the viewport it covers, nor along an axis where it is not
// larger than the viewport. No inertia.
//
// Drag events come from the event system when the drag starts over it, or are forwarded by a handler
// (a card that decides the drag is a scroll); a disabled scroll view ignores them.
//
// Normalised positions: 0 shows the content's left (bottom) edge, 1 its right (top) edge.
//
// Content that shrinks is brought back to its edges at the end of the frame.
//
// Without a finger the content steps a viewport at a time (ScrollPage, bound to buttons); the two page
// buttons, when set, can be pressed only while there is more to see their way.
class ScrollRect : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Ref<Button> previousPageButton;  // towards the content's top (left)
    Ref<Button> nextPageButton;      // towards its bottom (right)

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("content", content);
        v("viewport", viewport);
        v("horizontal", horizontal);
        v("vertical", vertical);
        v("previousPageButton", previousPageButton);
        v("nextPageButton", nextPageButton);
    }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    bool isDragging() const { return dragging_; }
    // Moves the content by `pages` viewports along its axis (vertical when allowed), towards its bottom
    // (right) for a positive count, and stops at its edges.
    void ScrollPage(int pages);
    void LateUpdate() override;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDisable() override { dragging_ = false; }

private:
    RectTransform* Viewport() const;
    // The content's bounds in the viewport's units.
    Rect ContentBounds() const;
    // Moves the content by an offset in the viewport's units.
    void MoveContent(Vector2 offset);
    void SetNormalized(int axis, float value);
    int PageAxis() const { return vertical ? 1 : 0; }
    // Once the content has shrunk, moves it back to its edges where it has left them (content larger than
    // the viewport covers it, smaller content stays inside it), along the axes allowed. Takes the content's
    // bounds; true when it moved the content.
    bool KeepContentInView(const RectTransform& viewport, const Rect& content);
    // How far the content reaches past the viewport's two ends along the axis, towards the top (left)
    // and towards the bottom (right); none for content that fits.
    std::pair<float, float> HiddenBeyond(int axis) const;
    static std::pair<float, float> HiddenBeyond(int axis, const Rect& content, const Rect& view);
    // Each page button can be pressed while the content reaches more than a sliver past its end.
    void SetPageButtons(float before, float after);
    bool CursorInViewport(Vector2 screenPoint, Vector2& local) const;

    bool dragging_ = false;
    Vector2 startCursor_;
    Vector2 contentStart_;             // content pivot in viewport units
    std::optional<Vector2> seenSize_;  // the content's size at the last end of a frame
};

}  // namespace engine
