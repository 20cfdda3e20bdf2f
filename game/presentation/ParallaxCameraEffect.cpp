/*
 * Turns a smoothed gravity reading into a camera position on a sphere around a pivot. Each fixed
 * step filters the sensor, eases the pivot, its distance and its pitch towards their destinations,
 * and places the camera from the result. InitialiseParallaxCamera sets the pivot and takes the
 * present holding angle as neutral; the SetNewPosition members change the destinations. An
 * override stops the placement but not the filter.
 */
#include "game/presentation/ParallaxCameraEffect.h"

#include <cmath>

#include "engine/anim/Mathf.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"

namespace game {

engine::Ref<engine::GameObject> ParallaxCameraEffect::camera3DInstance;

namespace {

// The effect's own constants: pi taken as 3.14, degrees to radians as 0.0174533.
constexpr float kPi = 3.14f;
constexpr float kDegToRad = 0.0174533f;
// Added to theta, this brings its sine near 1 and its cosine near 0, which sets an untilted camera
// level with the pivot.
constexpr float kHalfTurn = 1.57f;
constexpr float kSway = 0.3f;
constexpr float kRecentred = 0.01f;
// The z of -0.8 cancels the 0.8 added in SetPosition, so without a device both sway angles are 0.
const engine::Vector3 kNoDevice{0, 0, -0.8f};

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return engine::Mathf::Lerp(a, b, t);
}

float Length(engine::Vector3 v) {
    return v.Magnitude();
}

}  // namespace

// Computed from e^(-2x): for x = 1, e is about 0.135 and the result 0.865 / 1.135, about 0.76.
float ParallaxCameraEffect::tanh(float x) {
    const float e = std::pow(2.71828f, -2 * x);
    return (1 - e) / (1 + e);
}

void ParallaxCameraEffect::SetMaxHorizontal(float /*maxPhi*/) {}

void ParallaxCameraEffect::SetMaxVertical(float /*maxTheta*/) {}

engine::Vector3 ParallaxCameraEffect::Reading() const {
    return useGyro ? engine::Input::gyro().gravity : engine::Input::acceleration();
}

void ParallaxCameraEffect::LookAt(engine::Vector3 point) {
    transform()->SetRotation(engine::Mathf::LookRotation(point - transform()->position()));
}

void ParallaxCameraEffect::Start() {
    camera3DInstance = engine::Ref<engine::GameObject>(gameObject());
    deviceEnabled = true;
    lowPassValue = lowPassCentral;
    // With the defaults this is (1/30) / 0.36, about 0.093, and replaces the initial 0.08.
    LowPassFilterFactor = AccelerometerUpdateInterval / LowPassKernelWidthInSeconds;
    if (engine::Input::supportsGyroscope()) {
        useGyro = true;
        engine::Input::SetGyroEnabled(true);
        engine::Log::Info("Gyro available");
    }
    if (!engine::Input::supportsAccelerometer()) {
        engine::Log::Info("No accelerometer - disable component");
        // The component itself goes on running. Only the filter's input is replaced by kNoDevice,
        // so changes of pivot still work.
        deviceEnabled = false;
    }
}

// Without setNewPos, later calls go back to the pivot stored first. A camera at (0, 0, -5) looking
// along +z with pivotDist 5 gives the pivot (0, 0, 0).
void ParallaxCameraEffect::InitialiseParallaxCamera(bool setNewPos) {
    if (!originalPosSet || setNewPos) {
        originalPosSet = true;
        originalPos = transform()->position() + transform()->forward() * pivotDist;
    }
    // Current and destination values are set together, so FixedUpdate has nothing left to ease.
    pivotPos = destPivotPos = originalPos;
    destPivotDist = pivotDist;
    pivotXRotOffset = destPivotXRotOffset = transform()->eulerAngles().x;
    const engine::Vector3 s = Reading();
    gyroTarget = s;
    // Subtracting this offset from the same reading gives lowPassCentral, which makes the present
    // holding angle the neutral one.
    lowPassOffset = s - lowPassCentral;
    lowPassValue = lowPassCentral;
    UpdateLowPassFilterAccelerometer();
    SetPosition();
    SetEnabled(true);
}

void ParallaxCameraEffect::FixedUpdate() {
    // The filter runs before the override check, so the smoothed value is up to date when the
    // override ends.
    UpdateLowPassFilterAccelerometer();
    if (cameraOverride) return;
    // With a step of 0.02 s and lerpSpeed 5, k is 0.1: each step closes a tenth of the remaining
    // gap.
    const float k = engine::Time::fixedDeltaTime() * lerpSpeed;
    pivotDist = engine::Mathf::Lerp(pivotDist, destPivotDist, k);
    pivotPos = Lerp(pivotPos, destPivotPos, k);
    pivotXRotOffset = engine::Mathf::Lerp(pivotXRotOffset, destPivotXRotOffset, k);
    SetPosition();
}

void ParallaxCameraEffect::UpdateLowPassFilterAccelerometer() {
    if (!deviceEnabled) {
        lowPassValue = kNoDevice;
        return;
    }
    const engine::Vector3 s = Reading();
    // While the view recentres, the sensor does not steer it. Once the value is within kRecentred
    // of the centre, the reading of that moment becomes the new neutral angle.
    if (resetBack) {
        lowPassValue = Lerp(lowPassValue, lowPassCentral, LowPassFilterFactor);
        if (Length(lowPassValue - lowPassCentral) <= kRecentred) {
            resetCount = 0;
            resetBack = false;
            hasMoved = false;
            lowPassOffset = s - lowPassCentral;
        }
        return;
    }
    previousLowPass = lowPassValue;
    gyroTarget = s - lowPassOffset;
    lowPassValue = Lerp(lowPassValue, gyroTarget, LowPassFilterFactor);
    lowPassDifference = lowPassValue - previousLowPass;
    // Only x and z are compared, as SetPosition reads no other component.
    if (std::abs(lowPassDifference.x) > nearZeroFloat || std::abs(lowPassDifference.z) > nearZeroFloat) {
        hasMoved = true;
        return;
    }
    ++resetCount;
    // A return needs an earlier movement as well as enough quiet steps, so a phone that was never
    // moved does not trigger one. resetCount goes back to 0 only when a return ends.
    if (resetCount >= resetCap && hasMoved) resetBack = true;
}

void ParallaxCameraEffect::SetPosition() {
    theta = (lowPassValue.z + 0.8f) * kSway;
    phi = lowPassValue.x * kSway;
    // The tanh limits softly: a z of -0.6 gives 0.06 rad, which becomes about 0.043 and can
    // approach maxTheta but not pass it.
    theta = maxTheta * tanh(theta / maxTheta);
    phi = maxPhi * tanh(phi / maxPhi);
    if (_debug) {
        theta = debugTheta * kPi / 180;
        phi = debugPhi * kPi / 180;
    }
    // Added after the limit and the debug angles, so neither affects the pitch. An offset of 30
    // degrees with no sway and r = 5 puts the camera about 2.5 above the pivot and 4.3 behind it.
    theta = theta + kHalfTurn + pivotXRotOffset * kDegToRad;
    const float r = pivotDist;
    const engine::Vector3 p = pivotPos;
    transform()->SetPosition({p.x - r * std::sin(theta) * std::sin(phi), p.y - r * std::cos(theta),
                              p.z - r * std::sin(theta) * std::cos(phi)});
    // Has to follow SetPosition, because the rotation is worked out from the camera's current
    // position.
    LookAt(p);
}

void ParallaxCameraEffect::Retarget(engine::Vector3 position, engine::Vector3 forward, float xAngle,
                                    bool tween) {
    const engine::Vector3 flatPosition{position.x, 0, position.z};
    const engine::Vector3 flatForward{forward.x, 0, forward.z};
    // A pose looking straight up or down has no reach along the ground: the pivot stays where it is.
    if (Length(flatForward) <= 0) {
        engine::Log::Warning("ParallaxCameraEffect: a pose looking straight up or down gives no pivot");
        return;
    }
    // The pivot lies on the line of sight, as far along the ground as the pose is from the world's
    // origin. Position (0, 3, -4) with forward (0, -0.6, 0.8) gives 4 / 0.8 = 5 and the pivot (0,
    // 0, 0), at distance 5.
    destPivotPos = position + forward * (Length(flatPosition) / Length(flatForward));
    destPivotDist = Length(position);
    destPivotXRotOffset = xAngle;
    // With tween only the destinations change, and FixedUpdate eases towards them.
    if (tween) return;
    transform()->SetPosition(position);
    // The current values jump too; otherwise the next steps would ease from the old pivot.
    pivotPos = destPivotPos;
    pivotDist = destPivotDist;
    pivotXRotOffset = destPivotXRotOffset;
}

void ParallaxCameraEffect::SetNewPositionTransform(const engine::Transform& cameraPosition, bool tween) {
    Retarget(cameraPosition.position(), cameraPosition.forward(), cameraPosition.eulerAngles().x, tween);
    if (!tween) transform()->SetLocalRotation(cameraPosition.rotation());
}

void ParallaxCameraEffect::SetNewPositionVector3(engine::Vector3 cameraPosition,
                                                 engine::Vector3 cameraRotation, bool tween) {
    // Forward is fixed to +z here, so only the x angle of the rotation reaches the pivot values.
    // Position (0, 2, -6) gives the pivot (0, 2, 0).
    Retarget(cameraPosition, {0, 0, 1}, cameraRotation.x, tween);
    if (!tween) transform()->localEulerAngles = cameraRotation;
}

void ParallaxCameraEffect::OverrideFixedCameraPosition(engine::Vector3 position, engine::Vector3 lookAt) {
    // Saved for CancelCameraOverridePosition. Cancel one override before starting the next, or the
    // pinned position is what gets saved.
    restorePosition = transform()->localPosition;
    LookAt(lookAt);
    transform()->localPosition = position;
    cameraOverride = true;
}

void ParallaxCameraEffect::CancelCameraOverridePosition() {
    // From the next fixed step SetPosition places the camera again.
    cameraOverride = false;
    transform()->localPosition = restorePosition;
}

}  // namespace game
