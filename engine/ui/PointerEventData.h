#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/ui/UiHit.h"

namespace engine {

// What the event system tells a UI handler about the pointer. Positions are screen pixels.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;  // since the last frame
    Vector2 pressPosition;
    Ref<GameObject> pressedObject;  // the object that took the press
    Ref<GameObject> dragObject;     // the object that takes the drag events
    Ref<GameObject> hoveredObject;  // the object under the pointer
    UiHit currentHit;               // nearest hit this frame
    UiHit pressHit;                 // nearest hit when the pointer went down
    bool dragging = false;
    bool clickPossible = false;
};

}  // namespace engine
