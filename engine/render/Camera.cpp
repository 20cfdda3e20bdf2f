#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
float HalfHeightAt(const Camera& c, float distance) {
    if (c.orthographic) return c.orthographicSize;
    return distance * std::tan(c.fieldOfView * std::numbers::pi_v<float> / 360.0f);
}
}  // namespace

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::LocalPointAt(Vector3 screenPoint, float distance) const {
    float nx = 2.0f * screenPoint.x / static_cast<float>(pixelWidth()) - 1.0f;
    float ny = 2.0f * screenPoint.y / static_cast<float>(pixelHeight()) - 1.0f;
    float halfH = HalfHeightAt(*this, distance);
    return {nx * halfH * aspect(), ny * halfH, distance};
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    Quaternion rotation = transform()->rotation();
    Vector3 position = transform()->position();
    Vector3 nearPoint = LocalPointAt(screenPoint, nearClipPlane);
    Vector3 direction = orthographic ? Vector3{0, 0, 1} : nearPoint;
    return Ray(position + rotation * nearPoint, rotation * direction);
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    Vector3 local = transform()->rotation().Inverse() * (worldPoint - transform()->position());
    float halfH = orthographic ? orthographicSize : HalfHeightAt(*this, std::fabs(local.z));
    if (halfH == 0) return {0, 0, local.z};
    // Behind a perspective camera the point mirrors, as a projection does.
    float sign = !orthographic && local.z < 0 ? -1.0f : 1.0f;
    float nx = sign * local.x / (halfH * aspect());
    float ny = sign * local.y / halfH;
    return {(nx + 1) / 2 * static_cast<float>(pixelWidth()), (ny + 1) / 2 * static_cast<float>(pixelHeight()),
            local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return transform()->position() + transform()->rotation() * LocalPointAt(screenPoint, screenPoint.z);
}

Camera* Camera::main() {
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllByDepth() {
    std::vector<Camera*> out;
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace engine
