#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/render/CameraProjection.h"
#include "engine/scene/World.h"

namespace engine {

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    return CameraProjection(*this).ScreenPointToRay(screenPoint);
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    return CameraProjection(*this).WorldToScreenPoint(worldPoint);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return CameraProjection(*this).ScreenToWorldPoint(screenPoint);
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
