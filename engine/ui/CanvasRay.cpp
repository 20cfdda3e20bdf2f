/*
 * Turns a screen point into a ray suited to how a canvas is seen, and meets that ray with an
 * element's plane; a canvas that is neither an overlay nor seen by a camera gets no ray.
 */
#include "engine/ui/CanvasRay.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

CanvasRay CanvasRay::Overlay(Vector2 screenPoint) {
    return {{screenPoint.x, screenPoint.y, 0}, {0, 0, 1}, false};
}

CanvasRay CanvasRay::FromCamera(const Camera& camera, Vector2 screenPoint) {
    Ray ray = camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    return {ray.origin, ray.direction, true};
}

std::optional<CanvasRay> CanvasRay::For(const Canvas* rootCanvas, Vector2 screenPoint) {
    if (!rootCanvas || rootCanvas->IsOverlay()) return Overlay(screenPoint);
    const Camera* cam = rootCanvas->viewingCamera();
    if (!cam) return std::nullopt;
    return FromCamera(*cam, screenPoint);
}

bool CanvasRay::HitPlane(const Transform& transform, Vector3& worldPoint, float& distance) const {
    Vector3 normal = transform.rotation() * Vector3{0, 0, 1};
    float along = Vector3::Dot(normal, direction);
    // A ray almost parallel to the plane counts as a miss, which also keeps the division below
    // from blowing up.
    if (std::fabs(along) < 1e-6f) return false;
    float t = Vector3::Dot(normal, transform.position() - origin) / along;
    // Planes behind a camera are missed, but an overlay ray starts at z 0 and may meet elements on
    // either side.
    if (fromCamera && t < 0) return false;
    worldPoint = origin + direction * t;
    distance = fromCamera ? t : 0;
    return true;
}

}  // namespace engine
