#pragma once
#include <optional>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/ui/CastTree.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiHit.h"

namespace engine {

// The UI's pointer events, one per engine, made when the first canvas is enabled (or on first use).
//
// Each frame, in FramePhase::Input after Input has latched, it places the screen-space canvases and,
// while the pointer touches, casts at it. A hit is an enabled Graphic with raycastTarget on an active
// object under an enabled canvas, whose rectangle holds the point, inside any ClipRect above it, with no
// canvas group above it that stops rays, on a canvas whose CanvasInput (if any) is enabled. Hits run
// nearest first: overlay canvases, then higher sort order, then (world canvases) nearer the camera,
// then drawn later (a later sibling, a child over its parent).
//
// An event goes to the nearest object, from the first hit up through its parents, that has an enabled
// component implementing its handler (PointerHandlers.h); every such component on that object is called.
// The pointer is a finger, so the order is:
//   down frame:  enter (the hit and its parents), down; the press goes to the down handler, else to the
//                click handler; the drag handler is noted.
//   held frames: exit/enter as the hit changes; once the pointer is pressPosition + dragThreshold
//                away, begin drag on the drag handler (a press taken by another object is then cancelled
//                with an up, and no click follows), then drag on each frame it moves.
//   up frame:    up on the press, click when the click handler under the pointer is the press's object,
//                end drag, then exit for all entered.
// A Button clicked this way runs onClick when it is interactable (see Button::IsInteractable).
class EventSystem : public EngineSystem {
public:
    explicit EventSystem(Engine& engine);

    static EventSystem& Current();

    // While false, no events are sent; casting still works.
    bool enabled = true;
    int dragThreshold = 10;

    std::vector<UiHit> RaycastAll(Vector2 screenPoint) const;
    // Anything hit at the pointer's position.
    bool IsPointerOverUIObject() const;
    // The first of RaycastAll's hits, without the list.
    std::optional<UiHit> RaycastNearest(Vector2 screenPoint) const;
    // Where a tap reaches the element: the centre of its rectangle, when the first hit there is the
    // element or one of its children; empty when it is covered, hidden or has no rectangle.
    std::optional<Vector2> ScreenPointOf(const GameObject& element) const;
    const PointerEventData& pointer() const { return data_; }

private:
    void Process();
    void Hover(GameObject* over);
    void Press(GameObject* over);
    void Drag();
    void Release(GameObject* over);

    PointerEventData data_;
    std::vector<Ref<GameObject>> entered_;  // deepest first
    mutable CastTree casts_;  // kept for the casts until the scenes' structure changes
    int castFrame_ = -1;  // the frame of data_.currentHit's cast, and where it was made
    Vector2 castAt_;
};

}  // namespace engine
