#pragma once
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider2D;

// Where a ray met a 2D collider. A ray that starts inside a collider hits it at distance 0.
struct RayHit2D {
    Ref<Collider2D> collider;
    Ref<GameObject> gameObject;
    std::string tag;
    Vector2 point;
    float distance = 0;
};

}  // namespace engine
