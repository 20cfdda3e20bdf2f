#pragma once
// Scalar, vector, colour and rotation helpers for animation and presentation code. Angles are in
// degrees; Euler angles come back in [0, 360) as Quaternion::EulerAngles gives them.
#include <concepts>
#include <limits>

#include "engine/loop/Time.h"
#include "engine/object/Math.h"

namespace engine {

class Mathf {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr float kDeg2Rad = 0.017453292519943295f;
    static constexpr float kRad2Deg = 57.29577951308232f;

    static float Clamp(float value, float min, float max);
    // Only for three ints, so that Clamp(x, 0, 1) with a float x stays a float clamp.
    template <std::same_as<int> I>
    static int Clamp(I value, I min, I max) {
        return value < min ? min : value > max ? max : value;
    }
    static float Clamp01(float value);

    // t is clamped to [0, 1].
    static float Lerp(float a, float b, float t);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Color Lerp(Color a, Color b, float t);
    static float LerpUnclamped(float a, float b, float t);
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    static Color LerpUnclamped(Color a, Color b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);

    // Steps at most maxDelta towards target and never past it; a negative maxDelta moves away.
    static float MoveTowards(float current, float target, float maxDelta);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);

    // A critically damped spring towards target that reaches it in about smoothTime seconds without
    // overshooting. velocity is carried between calls. The step is the frame's delta time unless given.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed = kInfinity, float deltaTime = Time::deltaTime());
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed = kInfinity, float deltaTime = Time::deltaTime());

    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    // t bounced between 0 and length.
    static float PingPong(float t, float length);
    // The shortest signed turn from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Lerp along the shortest turn; the result is not wrapped.
    static float LerpAngle(float a, float b, float t);

    static float Distance(Vector3 a, Vector3 b);

    static float Dot(Quaternion a, Quaternion b);
    static Quaternion Normalize(Quaternion q);
    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // The rotation that turns +z to forward with +y as near to upwards as it can be. Identity for a zero
    // forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = {0, 1, 0});
    // Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // The smallest rotation that turns direction from onto direction to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
};

}  // namespace engine
