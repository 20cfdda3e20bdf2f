/*
 * Converts between screen pixels and world space for one camera. The constructor copies all it
 * needs, so one instance can convert many points but does not follow later changes to the camera
 * or screen. Both screen-to-world paths go through LocalPointAt, and WorldToScreenPoint undoes the
 * same mapping.
 */
#include "engine/render/CameraProjection.h"

#include <cmath>
#include <numbers>

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

// Degrees times pi / 360 is half the angle in radians: a view of 60 gives tan(30°), about 0.577.
// toLocal_ is computed from rotation_, so rotation_ must stay declared before it.
CameraProjection::CameraProjection(const Camera& camera)
    : position_(camera.transform()->position()),
      rotation_(camera.transform()->rotation()),
      toLocal_(rotation_.Inverse()),
      orthographic_(camera.orthographic),
      orthographicSize_(camera.orthographicSize),
      tanHalfView_(std::tan(camera.fieldOfView * std::numbers::pi_v<float> / 360.0f)),
      nearClipPlane_(camera.nearClipPlane),
      width_(static_cast<float>(camera.pixelWidth())),
      height_(static_cast<float>(camera.pixelHeight())),
      aspect_(camera.aspect()) {}

float CameraProjection::HalfHeightAt(float distance) const {
    return orthographic_ ? orthographicSize_ : distance * tanHalfView_;
}

Vector3 CameraProjection::LocalPointAt(Vector3 screenPoint, float distance) const {
    // Maps 0..width to -1..1: x = 1440 on a width of 1920 gives 0.5.
    float nx = 2.0f * screenPoint.x / width_ - 1.0f;
    float ny = 2.0f * screenPoint.y / height_ - 1.0f;
    float halfH = HalfHeightAt(distance);
    return {nx * halfH * aspect_, ny * halfH, distance};
}

Ray CameraProjection::ScreenPointToRay(Vector3 screenPoint) const {
    Vector3 nearPoint = LocalPointAt(screenPoint, nearClipPlane_);
    // In local space the camera is the origin, so the near point is also the perspective
    // direction; orthographic rays all run parallel.
    Vector3 direction = orthographic_ ? Vector3{0, 0, 1} : nearPoint;
    return Ray(position_ + rotation_ * nearPoint, rotation_ * direction);
}

Vector3 CameraProjection::WorldToScreenPoint(Vector3 worldPoint) const {
    Vector3 local = toLocal_ * (worldPoint - position_);
    float halfH = HalfHeightAt(std::fabs(local.z));
    // A point level with a perspective camera has no projection; returning here avoids dividing by
    // zero.
    if (halfH == 0) return {0, 0, local.z};
    // Behind a perspective camera the point mirrors, as a projection does.
    float sign = !orthographic_ && local.z < 0 ? -1.0f : 1.0f;
    float nx = sign * local.x / (halfH * aspect_);
    float ny = sign * local.y / halfH;
    return {(nx + 1) / 2 * width_, (ny + 1) / 2 * height_, local.z};
}

Vector3 CameraProjection::ScreenToWorldPoint(Vector3 screenPoint) const {
    // A negative z makes the perspective half height negative too, which matches the mirroring in
    // WorldToScreenPoint, so points behind the camera convert back.
    return position_ + rotation_ * LocalPointAt(screenPoint, screenPoint.z);
}

}  // namespace engine
