/*
 * Checks the scalar, vector, colour and quaternion helpers of Mathf against values that can be
 * worked out by hand. Several tests run a small table of cases and then add single checks for
 * other types or for edge cases such as an empty range, a zero step or a zero vector. Exact
 * comparison is used where a result has to land on its target, a tolerance where rounding is
 * expected. Rotations are mostly judged by the angle between them or by where they carry a vector,
 * since two different quaternions can stand for one rotation.
 */
#include "engine/anim/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr float kTol = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, float tol = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// Two quaternions for one rotation: compare by the angle between them.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    // The tolerance is in degrees, the unit of Mathf::Angle, so it can't be compared with kTol.
    EXPECT_NEAR(Mathf::Angle(actual, expected), 0, 0.05f);
}

TEST(Mathf, LerpClampsItsParameterAndLerpUnclampedDoesNot) {
    struct Case {
        float t, lerp, unclamped;
    };
    for (const Case& c :
         {Case{-1, 0, -10}, Case{0, 0, 0}, Case{0.25f, 2.5f, 2.5f}, Case{1, 10, 10}, Case{2, 10, 20}}) {
        EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, c.t), c.lerp) << c.t;
        EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, c.t), c.unclamped) << c.t;
    }
    // The vector and colour overloads have to clamp too: t 3 gives exactly the end value here, and
    // t -5 on the colour below gives exactly the start.
    EXPECT_EQ(Mathf::Lerp(Vector3{0, 0, 0}, Vector3{2, 4, -6}, 3), (Vector3{2, 4, -6}));
    EXPECT_EQ(Mathf::Lerp(Vector2{0, 0}, Vector2{2, 4}, 0.5f), (Vector2{1, 2}));
    EXPECT_EQ(Mathf::Lerp(Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, -5), (Color{0, 0, 0, 0}));
    EXPECT_EQ(Mathf::LerpUnclamped(Color{0, 0, 0, 0}, Color{1, 0.5f, 0, 1}, 0.5f),
              (Color{0.5f, 0.25f, 0, 0.5f}));
}

TEST(Mathf, InverseLerpClampsAndToleratesAnEmptyRange) {
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    // A descending range works by the same quotient: (15 - 20) / (10 - 20) = 0.5.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20, 10, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 0), 0);
    // The quotient would be 0 / 0 here, so an empty range has to answer 0 rather than NaN.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 5), 0);
}

TEST(Mathf, MoveTowardsStepsWithoutPassingTheTarget) {
    struct Case {
        float current, target, step, expected;
    };
    for (const Case& c :
         {Case{0, 10, 3, 3}, Case{9, 10, 3, 10}, Case{10, 0, 4, 6}, Case{1, 0, 4, 0}, Case{5, 5, 1, 5}})
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.step), c.expected)
            << c.current << "->" << c.target;
    // The distance is 5, so a step of 2.5 covers half the way. The step limits the length of the
    // move, not each axis by itself.
    ExpectNear(Mathf::MoveTowards(Vector3{0, 0, 0}, Vector3{3, 4, 0}, 2.5f), Vector3{1.5f, 2, 0});
    EXPECT_EQ(Mathf::MoveTowards(Vector3{0, 0, 0}, Vector3{3, 4, 0}, 5), (Vector3{3, 4, 0}));
    // Dividing by the zero distance would give NaN, which doesn't compare equal to anything.
    EXPECT_EQ(Mathf::MoveTowards(Vector3{1, 1, 1}, Vector3{1, 1, 1}, 0), (Vector3{1, 1, 1}));
}

TEST(Mathf, SmoothDampFollowsTheSpringFormula) {
    // One step by hand: omega 2, x 0.2, exp 1 / (1 + 0.2 + 0.0192 + 0.00188).
    float velocity = 0;
    const float out = Mathf::SmoothDamp(0, 1, velocity, 1, Mathf::kInfinity, 0.1f);
    const float exp = 1 / (1 + 0.2f + 0.48f * 0.04f + 0.235f * 0.008f);
    // The offset is 0 - 1 = -1 and the spring term 2 * -1 * 0.1 = -0.2, so the result is 1 + (-1 -
    // 0.2) * exp and the new velocity (0 + 2 * 0.2) * exp.
    EXPECT_NEAR(out, 1 - 1.2f * exp, 1e-6f);
    EXPECT_NEAR(velocity, 0.4f * exp, 1e-6f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float smoothTime, deltaTime, maxSpeed;
    };
    // The second case takes steps ten times as long as its smooth time. The third is capped at 4
    // units per second, so 10 units need at least 2.5 s of the 10 s that 300 steps cover.
    for (const Case& c : {Case{0.3f, 1 / 30.0f, Mathf::kInfinity}, Case{0.05f, 0.5f, Mathf::kInfinity},
                          Case{0.3f, 1 / 30.0f, 4}}) {
        float x = 0;
        float velocity = 0;
        float previous = 0;
        Vector3 v3{};
        // The velocity is what the damper carries from one call to the next, so it lives outside
        // the loop, and the scalar and the vector run each need their own.
        Vector3 velocity3{};
        for (int i = 0; i < 300; ++i) {
            x = Mathf::SmoothDamp(x, 10, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
            v3 = Mathf::SmoothDamp(v3, Vector3{0, 10, 0}, velocity3, c.smoothTime, c.maxSpeed, c.deltaTime);
            EXPECT_LE(x, 10.0f);
            EXPECT_GE(x, previous);  // never turns back
            // With an infinite maxSpeed this bound is infinite as well; it bites in the third
            // case, where a step may cover 4 / 30 = 0.133.
            EXPECT_LE(x - previous, c.maxSpeed * c.deltaTime + 1e-4f);
            EXPECT_LE(v3.y, 10.0f);
            previous = x;
        }
        EXPECT_NEAR(x, 10, 1e-3f) << c.smoothTime;
        EXPECT_NEAR(velocity, 0, 1e-2f);
        EXPECT_NEAR(v3.y, 10, 1e-3f);
        EXPECT_FLOAT_EQ(v3.x, 0);
    }
    // Without a step nothing moves.
    float velocity = 3;
    EXPECT_EQ(Mathf::SmoothDamp(1, 10, velocity, 0.3f, Mathf::kInfinity, 0), 1);
    EXPECT_EQ(velocity, 3);
}

TEST(Mathf, RepeatPingPongAndAngles) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3), 1.5f);
    // Repeat wraps upwards into the range, whereas fmod would keep the sign and give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    // The period is twice the length: 4 has climbed to 3 and come back to 2, while 7 is 1 into the
    // next climb.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::PingPong(7, 3), 1);
    struct Case {
        float current, target, delta;
    };
    // Results lie in (-180, 180]: 10 to 350 is 340 - 360 = -20, and a half turn comes out as +180
    // even for 90 to -90.
    for (const Case& c : {Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, 180}, Case{0, 540, 180},
                          Case{90, -90, 180}, Case{720, 45, 45}})
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta) << c.current << "->" << c.target;
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);  // the short way round, not through 180
    // The parameter is clamped to 1, giving 10 + (-20) = -10; the result isn't wrapped back to
    // 350.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 2), -10);
    const float x = 0.5f;
    EXPECT_FLOAT_EQ(Mathf::Clamp(x, 0, 1), 0.5f);  // a float clamp, not truncated to an int one
    EXPECT_EQ(Mathf::Clamp(-2, 0, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1);
    EXPECT_FLOAT_EQ(Mathf::Distance({1, 2, 3}, {4, 6, 3}), 5);
}

TEST(Mathf, QuaternionSlerpTakesTheShortArc) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::AngleAxis(90, {0, 1, 0});
    EXPECT_NEAR(Mathf::Angle(a, b), 90, 0.01f);
    ExpectSameRotation(Mathf::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, {0, 1, 0}));
    ExpectSameRotation(Mathf::Slerp(a, b, 2), b);  // clamped
    ExpectSameRotation(Mathf::Lerp(a, b, 1), b);
    // The same rotation with all signs flipped must not send it the long way round.
    const Quaternion flipped{-b.x, -b.y, -b.z, -b.w};
    // Taken literally, the flipped quaternion is a turn of -270 degrees, and half of that would be
    // -135 instead of 45.
    ExpectSameRotation(Mathf::Slerp(a, flipped, 0.5f), Quaternion::AngleAxis(45, {0, 1, 0}));
    // Halfway along, a straight blend and the arc agree by symmetry, so Lerp can be held to the
    // same 45 degrees as Slerp.
    ExpectSameRotation(Mathf::Lerp(a, flipped, 0.5f), Quaternion::AngleAxis(45, {0, 1, 0}));
}

TEST(Mathf, LookRotationTurnsForwardOntoTheDirection) {
    struct Case {
        Vector3 forward;
        float yaw;  // Euler y in [0, 360)
    };
    for (const Case& c :
         {Case{{0, 0, 1}, 0}, Case{{1, 0, 0}, 90}, Case{{0, 0, -1}, 180}, Case{{-1, 0, 0}, 270}}) {
        const Quaternion q = Mathf::LookRotation(c.forward);
        ExpectNear(q * Vector3{0, 0, 1}, c.forward);
        // For level directions the up axis has to stay where it is, which rules out any roll.
        ExpectNear(q * Vector3{0, 1, 0}, {0, 1, 0});
        EXPECT_NEAR(q.EulerAngles().y, c.yaw, 0.01f) << c.yaw;
    }
    // Looking straight up still gives a rotation that looks there.
    ExpectNear(Mathf::LookRotation({0, 2, 0}) * Vector3{0, 0, 1}, {0, 1, 0});
    // A zero vector has no direction to look in, so the answer is the identity rather than NaN.
    EXPECT_EQ(Mathf::LookRotation({0, 0, 0}), Quaternion::Identity());
    const Vector3 e = Mathf::LookRotation({0, -1, -1}).EulerAngles();  // down and back: x 45, y 180
    EXPECT_NEAR(e.x, 45, 0.01f);
    EXPECT_NEAR(e.y, 180, 0.01f);
}

TEST(Mathf, FromToAndRotateTowards) {
    struct Case {
        Vector3 from, to;
    };
    // The two opposite pairs have a zero cross product and so give no axis of their own. They lie
    // along x and y, so a fixed fallback to either axis would be parallel to one of them and fail.
    for (const Case& c : {Case{{1, 0, 0}, {0, 1, 0}}, Case{{0, 0, 1}, {0, 0, 3}}, Case{{1, 0, 0}, {-2, 0, 0}},
                          Case{{0, 1, 0}, {0, -1, 0}}, Case{{1, 1, 0}, {0, 0, 1}}})
        ExpectNear(Mathf::FromToRotation(c.from, c.to) * c.from.Normalized(), c.to.Normalized());

    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::AngleAxis(90, {0, 0, 1});
    const Quaternion step = Mathf::RotateTowards(from, to, 30);
    EXPECT_NEAR(Mathf::Angle(from, step), 30, 0.05f);
    EXPECT_NEAR(Mathf::Angle(step, to), 60, 0.05f);
    // The step of 100 exceeds the 90 degrees left, so the result has to equal the target exactly,
    // without passing it.
    EXPECT_EQ(Mathf::RotateTowards(from, to, 100), to);
}

}  // namespace
