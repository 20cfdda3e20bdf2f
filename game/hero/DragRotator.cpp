/*
 * Turns the object's movement between frames into pitch and roll offsets that decay to zero and
 * are added to originalAngles. Update adds tilt from the motion, damps it, writes the rotation and
 * stores the position for the next delta. It does nothing unless the info and both its axes are
 * present.
 */
#include "game/hero/DragRotator.h"

#include "engine/anim/Mathf.h"
#include "engine/object/Transform.h"

namespace game {

void DragRotator::Reset() {
    prevPos = transform()->position();
    transform()->SetLocalRotation(engine::Quaternion::Euler(originalAngles));
    pitchDeg = rollDeg = pitchVel = rollVel = 0;
}

void DragRotator::Awake() {
    Reset();
    prevPos = transform()->position();
    originalAngles = transform()->localRotation().EulerAngles();
}

void DragRotator::Update() {
    const DragRotatorInfo* info = m_info.TryGet();
    const DragRotatorAxisInfo* pitch = info ? info->pitchInfo.TryGet() : nullptr;
    const DragRotatorAxisInfo* roll = info ? info->rollInfo.TryGet() : nullptr;
    if (!pitch || !roll) return;
    const engine::Vector3 position = transform()->position();
    const engine::Vector3 delta = position - prevPos;
    // The dot product is a squared length, so 0.0001 means movement beyond 0.01 units.
    if (engine::Vector3::Dot(delta, delta) > EPSILON) {
        pitchDeg = engine::Mathf::Clamp(pitchDeg + delta.y * pitch->forceMultiplier, pitch->minDegrees,
                                        pitch->maxDegrees);
        rollDeg = engine::Mathf::Clamp(rollDeg - delta.x * roll->forceMultiplier, roll->minDegrees,
                                       roll->maxDegrees);
    }
    // Damping runs on moving frames too, and the velocities must persist between calls. A
    // resetSeconds of 2 gives a smoothing time of 0.2.
    pitchDeg = engine::Mathf::SmoothDamp(pitchDeg, 0, pitchVel, pitch->resetSeconds * SMOOTH_DAMP_SEC_FUDGE);
    rollDeg = engine::Mathf::SmoothDamp(rollDeg, 0, rollVel, roll->resetSeconds * SMOOTH_DAMP_SEC_FUDGE);
    transform()->SetLocalRotation(engine::Quaternion::Euler(
        {originalAngles.x + pitchDeg, originalAngles.y + rollDeg, originalAngles.z}));
    prevPos = position;
}

}  // namespace game
