#pragma once
#include <algorithm>

#include "engine/object/Math.h"

namespace engine {

// An axis-aligned rectangle: corner (x, y) and size. Contains counts the edges as inside.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMin() const { return std::min(x, x + width); }
    float xMax() const { return std::max(x, x + width); }
    float yMin() const { return std::min(y, y + height); }
    float yMax() const { return std::max(y, y + height); }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    Vector2 size() const { return {width, height}; }
    bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax();
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
