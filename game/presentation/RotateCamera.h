#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The main menu's view of the hero: while it is open a drag orbits the camera around him; closing it
// eases the camera back to its rest turn.
class RotateCamera : public MonoSingleton<RotateCamera> {
public:
    engine::Ref<engine::GameObject> target;  // what the view orbits; no drag turns it while unset
    float distance = 5;
    float xSpeed = 0.25f;  // degrees per pixel of drag
    float ySpeed = 0.25f;
    float zDifference = 5;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float resetDuration = 1;
    engine::AnimationCurve easingCurve;
    engine::Coroutine resetRoutine;
    float x = 0;
    float y = 0;
    bool setAngles = false;
    bool canRotate = true;
    engine::Quaternion startRot;
    engine::Quaternion changingRot;
    engine::Quaternion targetRot;
    engine::Vector3 touchPos;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("distance", distance);
        v("xSpeed", xSpeed);
        v("ySpeed", ySpeed);
        v("zDifference", zDifference);
        v("yMinLimit", yMinLimit);
        v("yMaxLimit", yMaxLimit);
        v("resetDuration", resetDuration);
        v("easingCurve", easingCurve);
    }

    void EnableRotateCamera();
    void DisableRotateCamera();
    void StopResetRotationRoutine();
    static float ClampAngle(float angle, float min, float max);
    void LateUpdate() override;

private:
    void SetAngles();
    engine::Routine ResetRotationRoutine();
};

}  // namespace game
