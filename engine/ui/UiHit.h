#pragma once
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace engine {

// One UI element under a screen point.
struct UiHit {
    Ref<GameObject> gameObject;
    std::string tag;
    float distance = 0;     // along the camera's ray; 0 on an overlay canvas
    Vector3 worldPosition;  // on the element's plane
    Vector2 screenPosition;
    int sortOrder = 0;  // of the element's canvas
    int depth = 0;      // drawing order among all elements; higher is drawn later

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
