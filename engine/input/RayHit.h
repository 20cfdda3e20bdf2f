#pragma once
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider;

// Where a ray met a 3D collider.
struct RayHit {
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    std::string tag;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

}  // namespace engine
