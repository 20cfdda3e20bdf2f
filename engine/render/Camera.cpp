/*
 * Answers camera queries from the current screen and scenes. Point conversions are handed to a
 * CameraProjection built for that one call, so they follow the camera's present position and
 * settings. The static lookups walk the current engine's Camera components afresh on each call and
 * keep no list between calls.
 */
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
    // Cast before dividing: 1920 by 1080 gives about 1.78, where integer division would give 1.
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
    for (const auto& f : Engine::Current().Scenes().ComponentsOfType<Camera>())
        if (f.object->activeInHierarchy() && f.component->isActiveAndEnabled() &&
            f.component->CompareTag("MainCamera"))
            return f.component;
    return nullptr;
}

std::vector<Camera*> Camera::AllByDepth() {
    std::vector<Camera*> out;
    AllByDepth(out);
    return out;
}

// Depths 2, 0, 2, 1 end as 0, 1, 2, 2. The strict < in the swap test keeps the two cameras of
// depth 2 in scene order.
void Camera::AllByDepth(std::vector<Camera*>& out) {
    out.clear();
    for (const auto& f : Engine::Current().Scenes().ComponentsOfType<Camera>())
        if (f.object->activeInHierarchy() && f.component->isActiveAndEnabled()) out.push_back(f.component);
    // A handful of cameras: a stable insertion sort, which needs no room of its own.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
}

}  // namespace engine
