/*
 * Turns the object by a small fixed step on each physics tick.
 */
#include "game/presentation/Rotation.h"

#include "engine/loop/Time.h"
#include "engine/object/Transform.h"

namespace game {

namespace {
constexpr float kDegreesPerSecond = 30;
}

void Rotation::FixedUpdate() {
    if (!shouldSpin) return;
    // Multiplying on the right turns about the object's own axis; a 0.02 second tick adds 0.6
    // degrees.
    transform()->SetLocalRotation(
        transform()->localRotation() *
        engine::Quaternion::AngleAxis(kDegreesPerSecond * engine::Time::fixedDeltaTime(), {0, 1, 0}));
}

void Rotation::StartStopSpin(bool startOrStop) {
    shouldSpin = startOrStop;
}

}  // namespace game
