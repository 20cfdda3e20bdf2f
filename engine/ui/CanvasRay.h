#pragma once
#include <optional>

#include "engine/object/Math.h"

namespace engine {

class Camera;
class Canvas;
class Transform;

// The pointer's line into a canvas: from a camera for camera and world canvases, or straight into the
// screen for overlay ones, where world x and y are pixels and both directions along the line count.
struct CanvasRay {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    bool fromCamera = false;

    static CanvasRay Overlay(Vector2 screenPoint);
    static CanvasRay FromCamera(const Camera& camera, Vector2 screenPoint);
    // Empty for a world canvas with no camera to see it.
    static std::optional<CanvasRay> For(const Canvas* rootCanvas, Vector2 screenPoint);

    // Where the line meets the x-y plane of the transform, and how far along the line.
    bool HitPlane(const Transform& transform, Vector3& worldPoint, float& distance) const;
};

}  // namespace engine
