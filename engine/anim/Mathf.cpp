/*
 * Computes interpolation, easing, angle and rotation helpers from their arguments alone; the only
 * state carried between calls is the velocity that the caller of SmoothDamp passes by reference.
 * Clamped blends limit t and then use an unclamped version or do the sum themselves, while vector
 * and colour blends go through the float version one component at a time. Rotations built from
 * sums pass through Normalize, which brings them back to unit length.
 */
#include "engine/anim/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Quaternion Scaled(Quaternion q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}
Quaternion Added(Quaternion a, Quaternion b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

// Needs unit quaternions, as the arc cosine of their dot product serves as the angle between them.
// t is not limited here; Slerp clamps it beforehand.
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Mathf::Dot(a, b);
    if (d < 0) {  // q and -q are the same rotation: take the shorter arc
        b = Scaled(b, -1);
        d = -d;
    }
    // Close to parallel, sin(theta) nears 0 and the divisions below break down, so a normalised
    // straight blend stands in. This also keeps a dot product rounded above 1 away from acos.
    if (d > 0.9995f) return Mathf::Normalize(Added(Scaled(a, 1 - t), Scaled(b, t)));
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    return Mathf::Normalize(
        Added(Scaled(a, std::sin((1 - t) * theta) / s), Scaled(b, std::sin(t * theta) / s)));
}
}  // namespace

float Mathf::Clamp(float value, float min, float max) {
    return value < min ? min : value > max ? max : value;
}
float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
Vector2 Mathf::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
Vector3 Mathf::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
Color Mathf::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector2 Mathf::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t)};
}
Vector3 Mathf::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t), LerpUnclamped(a.z, b.z, t)};
}
Color Mathf::LerpUnclamped(Color a, Color b, float t) {
    return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
            LerpUnclamped(a.a, b.a, t)};
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Also works for a descending range: a = 10, b = 0, value = 2.5 gives -7.5 / -10 = 0.75.
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

Vector3 Mathf::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    if (distance <= maxDistanceDelta || distance == 0) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // A paused frame leaves velocity as it was, so the motion resumes at the same speed.
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling the exponential: x = 1 gives 1 / 2.715 = 0.368.
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the target in to at most maxChange from current; originalTarget
    // keeps the real one for the arrival test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    // From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5: omega 2, change -10, temp -10, so
    // velocity becomes 7.37 and output 10 - 20 * 0.368 = 2.63.
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Arriving is exact: the spring must not carry it past the target.
    if ((originalTarget - current > 0) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0;
    }
    return output;
}

Vector3 Mathf::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                          float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    Vector3 change = current - target;
    const float length = change.Magnitude();
    // Shortens the whole vector rather than each component, so the limit does not bend the path.
    if (length > maxChange) change = change / length * maxChange;
    target = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * exp;
    Vector3 output = target + (change + temp) * exp;
    // Positive once output lies beyond the target, seen along the direction from current to
    // target.
    if (Vector3::Dot(originalTarget - current, output - originalTarget) > 0) {
        output = originalTarget;
        velocity = {};
    }
    return output;
}

float Mathf::Repeat(float t, float length) {
    if (!(length > 0)) return 0;
    // floor rounds down, so negative values wrap upwards: -30 with length 360 gives -30 + 360 =
    // 330. The clamp catches rounding at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

float Mathf::Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion Mathf::Normalize(Quaternion q) {
    const float m = std::sqrt(Dot(q, q));
    return m < 1e-6f ? Quaternion::Identity() : Scaled(q, 1 / m);
}

float Mathf::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence the absolute value. The dot product of unit
    // quaternions is the cosine of half the turn, hence the doubling below. Turns under about 0.16
    // degrees count as 0.
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion Mathf::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion Mathf::Lerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    if (Dot(a, b) < 0) b = Scaled(b, -1);
    return Normalize(Added(Scaled(a, 1 - t), Scaled(b, t)));
}

Quaternion Mathf::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3{}) return Quaternion::Identity();
    Vector3 r = Vector3::Cross(upwards, f).Normalized();
    if (r == Vector3{}) {
        // Looking along the up direction: any right-angle helper axis will do.
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0}, f).Normalized();
    }
    // f and r are perpendicular unit vectors, so u has unit length without normalising.
    const Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f of the rotation matrix, turned into a quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch first finds a quaternion component that is well away from 0, with s four times
    // its size, so dividing by s is stable. The identity matrix has trace 3, giving s = 4 and w =
    // 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

Quaternion Mathf::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // The test for 0 prevents a division by zero below. With 90 degrees between the rotations and
    // a step of 30, t is 1/3.
    if (angle == 0 || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Mathf::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3{} || b == Vector3{}) return Quaternion::Identity();
    const float d = Vector3::Dot(a, b);
    if (d >= 1 - 1e-6f) return Quaternion::Identity();
    // Opposite directions have no cross product to turn about, so any perpendicular axis serves:
    // one made from x, or from y when a lies nearly along x.
    if (d <= -1 + 1e-6f) {
        Vector3 axis = Vector3::Cross({1, 0, 0}, a);
        if (axis.Magnitude() < 1e-3f) axis = Vector3::Cross({0, 1, 0}, a);
        return Quaternion::AngleAxis(180, axis);
    }
    const Vector3 axis = Vector3::Cross(a, b);
    // The cross product and 1 + d are the wanted quaternion times 2 cos(half angle), so
    // normalising is enough. Turning x to y gives (0, 0, 1, 1), which becomes (0, 0, 0.707,
    // 0.707).
    return Normalize({axis.x, axis.y, axis.z, 1 + d});
}

}  // namespace engine
