#pragma once
#include <optional>
#include <vector>

#include "engine/input/Collider.h"
#include "engine/object/Math.h"
#include "engine/render/CameraProjection.h"

namespace engine {

class Camera;
class Collider2D;

// The cameras and the colliders as they stand at one moment, for asking where taps reach many colliders:
// each shape is worked out once instead of once per ray. The answers are Physics::ScreenPointOf's and
// Physics2D::ScreenPointOf's. Good while nothing moves and no camera or collider comes or goes.
class TouchView {
public:
    TouchView();
    // Looks again, for a new moment: what is kept keeps its room.
    void Refresh();

    // Enabled cameras on active objects, lowest depth first (Camera::AllByDepth), and their projections.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<CameraProjection>& projections() const { return projections_; }
    // Camera::main(), looked for once.
    Camera* mainCamera();

    std::optional<Vector2> ScreenPointOf(const Collider& collider);
    std::optional<Vector2> ScreenPointOf(const Collider2D& collider);

private:
    struct Outline {
        std::vector<Vector2> polygon;
        float z = 0;
    };
    // The collider the pointer's ray at the screen point calls on: the nearest hit, first among equals,
    // of the first camera from the top whose ray meets anything; -1 when none.
    template <class Nearest>
    int PointerTarget(Vector2 screenPoint, Nearest&& nearest) const;
    // Where the point shows through the first camera from the top that has it on screen and whose tap
    // there calls on collider `index`.
    template <class Nearest>
    std::optional<Vector2> PointReaching(Vector3 worldPoint, int index, Nearest&& nearest) const;
    int NearestShape(const Ray& ray, float maxDistance) const;
    int NearestOutline(const Ray& ray, float maxDistance) const;
    void Know3D();
    void Know2D();

    std::vector<Camera*> cameras_;
    std::vector<CameraProjection> projections_;
    int screenWidth_;
    int screenHeight_;
    bool mainKnown_ = false;
    Camera* main_ = nullptr;
    bool known3D_ = false;
    std::vector<const Collider*> colliders_;
    std::vector<Collider::WorldShape> shapes_;
    bool known2D_ = false;
    std::vector<const Collider2D*> colliders2D_;
    std::vector<Outline> outlines_;  // the first outlinesUsed_ are this moment's
    size_t outlinesUsed_ = 0;
};

}  // namespace engine
