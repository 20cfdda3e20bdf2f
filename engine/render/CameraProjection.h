#pragma once
#include "engine/input/Ray.h"
#include "engine/object/Math.h"

namespace engine {

class Camera;

// A camera's conversions between the world and the screen with its pose and the screen's size read once,
// for projecting many points of one unchanging frame. Camera's own conversions are made through it.
class CameraProjection {
public:
    explicit CameraProjection(const Camera& camera);

    // As Camera's.
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;

private:
    float HalfHeightAt(float distance) const;
    // The point at `distance` in front of the camera, in the camera's own axes.
    Vector3 LocalPointAt(Vector3 screenPoint, float distance) const;

    Vector3 position_;
    Quaternion rotation_;
    Quaternion toLocal_;
    bool orthographic_;
    float orthographicSize_;
    float tanHalfView_;  // of the vertical field of view
    float nearClipPlane_;
    float width_;
    float height_;
    float aspect_;
};

}  // namespace engine
