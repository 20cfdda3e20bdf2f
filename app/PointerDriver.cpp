#include "app/PointerDriver.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <deque>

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
// Pixels of a drag's first, straight lift.
constexpr float kLift = 12.0f;

struct Queue {
    bool queued = false;
    std::deque<PointerStep> steps;
};
Queue& TheQueue() {
    static Queue q;
    return q;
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

namespace {
// Where a tap reaches one of the object's enabled colliders.
std::optional<engine::Vector2> ColliderPointOf(const engine::GameObject& object, engine::TouchView& view) {
    using engine::ComponentIndex;
    for (const auto& c : object.components())
        if (auto* collider = ComponentIndex::As<engine::Collider>(*c); collider && collider->enabled())
            if (auto p = view.ScreenPointOf(*collider)) return p;
    for (const auto& c : object.components())
        if (auto* collider = ComponentIndex::As<engine::Collider2D>(*c); collider && collider->enabled())
            if (auto p = view.ScreenPointOf(*collider)) return p;
    return std::nullopt;
}
}  // namespace

std::optional<engine::Vector2> TapPointOf(const engine::GameObject& object, engine::TouchView& view) {
    if (auto p = ColliderPointOf(object, view)) return p;
    if (object.GetComponent<engine::RectTransform>()) return engine::EventSystem::Current().ScreenPointOf(object);
    return std::nullopt;
}

engine::Vector2 TapPointOr(const engine::GameObject& object, engine::Vector2 shown) {
    const engine::Transform::ReadOnlyPass reading;
    engine::TouchView view;
    if (auto p = ColliderPointOf(object, view)) return *p;
    const auto* rt = object.GetComponent<engine::RectTransform>();
    if (!rt) return shown;
    // The UI's cast only chooses between the rectangle's centre and `shown`: where they are one point,
    // as they are for an element the screen shows where it stands, it need not be made.
    const std::optional<engine::Vector2> centre = rt->ScreenCenter();
    if (!centre || engine::SameBits(*centre, shown)) return shown;
    return engine::EventSystem::Current().ScreenPointOf(object).value_or(shown);
}

std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& object, engine::TouchView& view) {
    if (auto p = TapPointOf(object, view)) return p;
    engine::Camera* cam = view.mainCamera();
    if (!cam) return std::nullopt;
    engine::Vector3 p = cam->WorldToScreenPoint(object.transform()->position());
    if (p.z < cam->nearClipPlane) return std::nullopt;
    return engine::Vector2{p.x, p.y};
}

void Tap(engine::Vector2 point) { PointerDriver::Play({{point, true}, {point, false}}); }

void Drag(engine::Vector2 from, engine::Vector2 to) {
    std::vector<PointerStep> frames{{from, true}};
    // The first step goes straight up or down towards the target, past the UI's drag threshold, as a
    // finger takes a card off a row: what tells a drag from a sideways scroll then sees a drag. It takes
    // the first step's frame, so a drag lasts as many frames as a straight one.
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from).Magnitude() / kDragStep)));
    const engine::Vector2 lifted{from.x, from.y + (to.y < from.y ? -kLift : kLift)};
    frames.push_back({lifted, true});
    const engine::Vector2 d = to - lifted;
    const int rest = std::max(1, steps - 1);
    for (int i = 1; i <= rest; ++i) frames.push_back({lifted + d * (static_cast<float>(i) / static_cast<float>(rest)), true});
    frames.push_back({to, true});  // the release frame sends no movement, so the last step lands first
    frames.push_back({to, false});
    PointerDriver::Play(std::move(frames));
}

void DragThrough(engine::Vector2 from, const std::vector<engine::Vector2>& targets, float lift) {
    constexpr int kOnATarget = 2;
    constexpr int kHeldAgain = 20;  // longer than a card's hold before it picks the same target again
    std::vector<PointerStep> frames{{from, true}};
    auto moveTo = [&](engine::Vector2 to) {
        const engine::Vector2 at = frames.back().point, d = to - at;
        const int steps = std::max(1, static_cast<int>(std::ceil(d.Magnitude() / kDragStep)));
        for (int i = 1; i <= steps; ++i) frames.push_back({at + d * (static_cast<float>(i) / static_cast<float>(steps)), true});
    };
    for (size_t i = 0; i < targets.size(); ++i) {
        const engine::Vector2 to = targets[i];
        if (i > 0 && to.x == targets[i - 1].x && to.y == targets[i - 1].y) {
            frames.insert(frames.end(), kHeldAgain, {to, true});
            continue;
        }
        if (i > 0) {
            moveTo({frames.back().point.x, frames.back().point.y + lift});
            moveTo({to.x, to.y + lift});
        }
        moveTo(to);
        frames.insert(frames.end(), kOnATarget, {to, true});
    }
    frames.push_back({frames.back().point, false});
    PointerDriver::Play(std::move(frames));
}

void PointerDriver::SetQueued(bool queued) {
    TheQueue().queued = queued;
    if (!queued) TheQueue().steps.clear();
}

bool PointerDriver::Queued() { return TheQueue().queued; }

bool PointerDriver::Busy() { return !TheQueue().steps.empty(); }

bool PointerDriver::ApplyNextStep() {
    Queue& q = TheQueue();
    if (q.steps.empty()) return false;
    engine::Input::SetPointer(q.steps.front().point, q.steps.front().pressed);
    q.steps.pop_front();
    return true;
}

void PointerDriver::Play(std::vector<PointerStep> steps) {
    Queue& q = TheQueue();
    if (q.queued) {
        q.steps.insert(q.steps.end(), steps.begin(), steps.end());
        return;
    }
    for (const PointerStep& s : steps) {
        engine::Input::SetPointer(s.point, s.pressed);
        engine::Engine::Current().RunFrame();
    }
}

}  // namespace app
