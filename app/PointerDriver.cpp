#include "app/PointerDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Collider.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/TouchView.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace app {

namespace {
// Pixels a drag moves per frame: quick, yet several frames so per-frame drag handlers run.
constexpr float kDragStep = 60.0f;

void Frame(engine::Vector2 point, bool pressed) {
    engine::Input::SetPointer(point, pressed);
    engine::Engine::Current().RunFrame();
}
}  // namespace

std::optional<engine::Vector2> TapPointOf(const engine::GameObject& object) {
    const engine::Transform::ReadOnlyPass reading;
    engine::TouchView view;
    return TapPointOf(object, view);
}

std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& object) {
    const engine::Transform::ReadOnlyPass reading;
    engine::TouchView view;
    return ScreenPointOf(object, view);
}

std::optional<engine::Vector2> TapPointOf(const engine::GameObject& object, engine::TouchView& view) {
    using engine::ComponentIndex;
    for (const auto& c : object.components())
        if (auto* collider = ComponentIndex::As<engine::Collider>(*c); collider && collider->enabled())
            if (auto p = view.ScreenPointOf(*collider)) return p;
    for (const auto& c : object.components())
        if (auto* collider = ComponentIndex::As<engine::Collider2D>(*c); collider && collider->enabled())
            if (auto p = view.ScreenPointOf(*collider)) return p;
    if (object.GetComponent<engine::RectTransform>()) return engine::EventSystem::Current().ScreenPointOf(object);
    return std::nullopt;
}

std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& object, engine::TouchView& view) {
    if (auto p = TapPointOf(object, view)) return p;
    engine::Camera* cam = view.mainCamera();
    if (!cam) return std::nullopt;
    engine::Vector3 p = cam->WorldToScreenPoint(object.transform()->position());
    if (p.z < cam->nearClipPlane) return std::nullopt;
    return engine::Vector2{p.x, p.y};
}

void Tap(engine::Vector2 point) {
    Frame(point, true);
    Frame(point, false);
}

void Drag(engine::Vector2 from, engine::Vector2 to) {
    Frame(from, true);
    engine::Vector2 d = to - from;
    int steps = std::max(1, static_cast<int>(std::ceil(d.Magnitude() / kDragStep)));
    for (int i = 1; i <= steps; ++i) Frame(from + d * (static_cast<float>(i) / static_cast<float>(steps)), true);
    Frame(to, true);  // the release frame sends no movement, so the last step lands first
    Frame(to, false);
}

}  // namespace app
