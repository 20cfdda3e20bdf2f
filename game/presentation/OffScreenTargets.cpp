/*
 * Keeps an arrow on a circle around the screen's centre, pointing towards this object. Awake reads
 * the screen size, takes the object's own transform as target and makes the arrow if none is set.
 * Update then hides the arrow or turns and places it, and OnDestroy removes it.
 */
#include "game/presentation/OffScreenTargets.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/scene/World.h"

namespace game {

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kOnScreenMargin = 50;  // pixels beyond the radius that still count as on the screen
}  // namespace

void OffScreenTargets::Awake() {
    screen = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    target = engine::Ref<engine::Transform>(transform());
    // The arrow becomes a sibling of this object, not a child, so it does not move along with it.
    if (!indicator && indicatorPrefab)
        indicator = engine::Ref<engine::GameObject>(
            engine::Instantiate(indicatorPrefab.TryGet(), transform()->parent()));
}

void OffScreenTargets::Update() {
    const engine::Transform* tracked = target.TryGet();
    engine::GameObject* arrow = indicator.TryGet();
    if (!tracked || !arrow) return;
    const engine::Vector3 centre{screen.x / 2, screen.y / 2, 0};
    const engine::Vector3 at = tracked->position();
    // With the default radius of 100, the arrow is hidden while the object is less than 150 pixels
    // from the centre.
    if ((at - centre).Magnitude() < radius + kOnScreenMargin) {
        arrow->SetActive(false);
        return;
    }
    arrow->SetActive(true);
    // Measured from where the arrow stands before this call moves it.
    dir = at - arrow->transform()->position();
    angle = std::atan2(dir.y, dir.x) * kRadToDeg;
    // A target straight below gives -90 and so a rotation of 0, which suits an arrow drawn
    // pointing down.
    arrow->transform()->SetRotation(engine::Quaternion::AngleAxis(angle + 90, {0, 0, 1}));
    heading = at - centre;
    distance = heading.Magnitude();
    // The check above has ruled out short distances, so with a radius of 0 or more this does not
    // divide by zero.
    direction = heading / distance;
    // On a 1920 by 1080 screen, an object at (960, 1040) has direction (0, 1), which puts the
    // arrow at (960, 640).
    const engine::Vector3 place = centre + direction * radius;
    arrow->transform()->SetPosition({place.x, place.y, 0});
}

// As a sibling the arrow needs its own Destroy; this also applies to one that was set beforehand.
void OffScreenTargets::OnDestroy() {
    if (engine::GameObject* arrow = indicator.TryGet()) engine::Destroy(arrow);
}

}  // namespace game
