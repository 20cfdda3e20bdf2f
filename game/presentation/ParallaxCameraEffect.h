#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace game {

// A camera that sways with the tilt of the phone: the gravity the sensors read, smoothed, becomes two
// small angles that place the camera on a sphere around a pivot, looking at it. Held still after a
// movement, the view recentres on the new holding angle. Nothing starts it but a scene.
class ParallaxCameraEffect : public engine::Behaviour {
public:
    static engine::Ref<engine::GameObject> camera3DInstance;
    // The sway's soft limits in radians: 3 and 15 degrees.
    static constexpr float maxTheta = 0.052333333f;
    static constexpr float maxPhi = 0.2616667f;

    float pivotDist = 5;
    bool _debug = false;
    float debugTheta = 0;  // degrees
    float debugPhi = 0;
    engine::Vector3 lowPassValue;
    float lerpSpeed = 5;
    float maxHorizontal = 20;
    float maxVertical = 20;
    float nearZeroFloat = 0.001f;  // the largest change of a step that still counts as holding still
    engine::Vector3 pivotPos;
    engine::Vector3 destPivotPos;
    float destPivotDist = 0;
    float pivotXRotOffset = 0;  // degrees
    float destPivotXRotOffset = 0;
    bool useGyro = false;
    float theta = 0;  // radians, of the last placement
    float phi = 0;
    bool cameraOverride = false;
    float AccelerometerUpdateInterval = 1.0f / 30;
    float LowPassKernelWidthInSeconds = 0.36f;
    float LowPassFilterFactor = 0.08f;
    engine::Vector3 restorePosition;
    bool deviceEnabled = false;
    bool originalPosSet = false;
    engine::Vector3 originalPos;
    engine::Vector3 lowPassCentral{0, 0, -0.799f};
    engine::Vector3 lowPassDifference;
    engine::Vector3 previousLowPass;
    engine::Vector3 lowPassOffset;
    engine::Vector3 gyroTarget;
    int resetCount = 0;
    int resetCap = 5;
    bool resetBack = false;
    bool hasMoved = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("pivotDist", pivotDist);
        v("_debug", _debug);
        v("debugTheta", debugTheta);
        v("debugPhi", debugPhi);
        v("lerpSpeed", lerpSpeed);
        v("maxHorizontal", maxHorizontal);
        v("maxVertical", maxVertical);
        v("nearZeroFloat", nearZeroFloat);
        v("AccelerometerUpdateInterval", AccelerometerUpdateInterval);
        v("LowPassKernelWidthInSeconds", LowPassKernelWidthInSeconds);
        v("lowPassCentral", lowPassCentral);
        v("resetCap", resetCap);
    }

    void Start() override;
    // The sway: every physics step while enabled.
    void FixedUpdate() override;
    // The pivot in front of the camera (found anew with setNewPos, or on the first call), then enabled.
    void InitialiseParallaxCamera(bool setNewPos);
    // A new pivot from a pose object, or from a position and rotation angles; without tween the camera
    // jumps there.
    void SetNewPositionTransform(const engine::Transform& cameraPosition, bool tween);
    void SetNewPositionVector3(engine::Vector3 cameraPosition, engine::Vector3 cameraRotation, bool tween);
    // The camera pinned at a local position looking at a world point, and let go again.
    void OverrideFixedCameraPosition(engine::Vector3 position, engine::Vector3 lookAt);
    void CancelCameraOverridePosition();
    static void SetMaxHorizontal(float maxPhi);
    static void SetMaxVertical(float maxTheta);
    static float tanh(float x);

    void UpdateLowPassFilterAccelerometer();
    void SetPosition();

private:
    engine::Vector3 Reading() const;
    void LookAt(engine::Vector3 point);
    void Retarget(engine::Vector3 position, engine::Vector3 forward, float xAngle, bool tween);
};

}  // namespace game
