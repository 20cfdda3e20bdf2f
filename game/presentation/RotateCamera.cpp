/*
 * Turns pointer drags into yaw and clamped pitch while canRotate is set, and eases the view back
 * to targetRot once it is cleared. LateUpdate applies the movement since the last frame, with
 * touchPos as the shared reference point; the ease runs as a coroutine kept in resetRoutine.
 */
#include "game/presentation/RotateCamera.h"

#include <algorithm>

#include "engine/anim/Mathf.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

namespace game {

namespace {
constexpr float kWrapFrom = 100;  // a pitch read above this counts as that angle minus a turn
constexpr float kAfterReset = 1;  // seconds the ease routine lasts after the view is back
}  // namespace

void RotateCamera::EnableRotateCamera() {
    transform()->SetLocalRotation(targetRot);
    setAngles = false;
    canRotate = true;
}

void RotateCamera::DisableRotateCamera() {
    canRotate = false;
    // Stops an ease still under way, so two routines never write the rotation in the same frame.
    StopCoroutine(resetRoutine);
    resetRoutine = StartCoroutine(ResetRotationRoutine());
}

void RotateCamera::StopResetRotationRoutine() {
    StopCoroutine(resetRoutine);
}

float RotateCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void RotateCamera::SetAngles() {
    setAngles = true;
    const engine::Vector3 angles = transform()->eulerAngles();
    x = angles.y;
    y = angles.x;
    if (y > yMaxLimit) y = 0;
}

void RotateCamera::LateUpdate() {
    if (!canRotate) return;
    if (!setAngles) SetAngles();
    if (!target) return;
    const engine::Vector2 pointer = engine::Input::pointerPosition();
    // Moving the reference point to the press makes the first step of a drag zero instead of a
    // jump.
    if (engine::Input::GetPointerDown()) touchPos = {pointer.x, pointer.y, 0};
    if (!engine::Input::GetPointer()) return;
    x = (pointer.x - touchPos.x) * xSpeed;
    y = (pointer.y - touchPos.y) * ySpeed;
    touchPos = {pointer.x, pointer.y, 0};
    const engine::Vector3 e = transform()->localRotation().EulerAngles();
    // Euler pitch reads 350 for -10. Dragging up 40 pixels at 0.25 gives y = 10, so the pitch
    // becomes -20, just inside the default limit.
    float pitch = (e.x > kWrapFrom ? e.x - 360 : e.x) - y;
    pitch = ClampAngle(pitch, yMinLimit, yMaxLimit);
    transform()->localEulerAngles = {pitch, e.y + x, 0};
}

engine::Routine RotateCamera::ResetRotationRoutine() {
    const float start = engine::Time::time();
    startRot = changingRot = transform()->localRotation();
    // A duration of zero skips the loop, and with it the division.
    while (engine::Time::time() < start + resetDuration) {
        const float w = easingCurve.Evaluate((engine::Time::time() - start) / resetDuration);
        changingRot = engine::Mathf::Lerp(startRot, targetRot, w);
        transform()->SetLocalRotation(changingRot);
        co_await engine::EndOfFrame{};
    }
    // The last pass falls short of full weight, so the exact rest turn is set here.
    transform()->SetLocalRotation(targetRot);
    co_await engine::WaitForSeconds{kAfterReset};
}

}  // namespace game
