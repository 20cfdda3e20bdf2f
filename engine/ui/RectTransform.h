#pragma once
#include <optional>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Canvas;

// The rectangle of a UI element, in canvas units (pixels of the canvas's reference resolution).
//
// It sits beside the object's Transform and keeps no position of its own: the Transform's local
// position is where the pivot sits relative to the parent's pivot, and its local scale and rotation
// turn and stretch the rectangle. Anchors only say how the size follows the parent's (stretched when
// anchorMin and anchorMax differ) and what anchoredPosition is measured from. Under an overlay canvas
// a world position is a screen pixel (see Canvas).
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeOffset{100, 100};

    template <class V>
    void Reflect(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("sizeOffset", sizeOffset);
    }

    // Width and height: the parent's size between the anchors plus sizeOffset.
    Vector2 size() const;
    // The size it has when its parent's size() is parentSize: for sizing many children of one parent.
    Vector2 SizeIn(Vector2 parentSize) const;
    // Keeps the anchors.
    void SetSize(Vector2 value);
    // In the element's own units, around its pivot.
    Rect rect() const;
    // The pivot's offset from the anchors' reference point in the parent; reads and writes the
    // Transform's local position.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // Bottom-left, top-left, top-right, bottom-right.
    void WorldCorners(Vector3 (&corners)[4]) const;

    // The outermost canvas above the element (its own included); null when none.
    Canvas* rootCanvas() const;
    // Where the pointer at a screen point meets the element's plane, through its canvas's camera
    // (none for an overlay canvas or no canvas). False when it misses the plane.
    bool ScreenPointToWorldPoint(Vector2 screenPoint, Vector3& worldPoint) const;
    // The same through a given camera; null means no camera, as for an overlay canvas.
    bool ScreenPointToWorldPoint(Vector2 screenPoint, const Camera* camera, Vector3& worldPoint) const;
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // Where the rectangle's centre shows on screen; empty behind the canvas's camera.
    std::optional<Vector2> ScreenCenter() const;

private:
    // A walk of the screen asks each object's size many times, and each answer walks up to the canvas:
    // within a read-only pass, where nothing changes, it is worked out once.
    friend struct RectSizing;
    mutable uint64_t sizedInPass_ = 0;
    mutable Vector2 sizeInPass_;
    // The first canvas and rectangle of the element's object and of its parent, which size it: every
    // size asks for them, and which components an object has changes only with the scenes' structure.
    struct Found {
        const Canvas* canvas = nullptr;
        const RectTransform* rect = nullptr;
    };
    mutable uint64_t foundVersion_ = ~uint64_t{0};  // none yet
    mutable Found own_, parent_;
};

}  // namespace engine
