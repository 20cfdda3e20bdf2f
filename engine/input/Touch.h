#pragma once
#include "engine/object/Math.h"

namespace engine {

enum class TouchPhase { Down, Moved, Held, Up };

// The finger on the screen, as Input::GetTouch reports it.
struct Touch {
    Vector2 position;
    Vector2 delta;
    TouchPhase phase = TouchPhase::Down;
};

}  // namespace engine
