/*
 * Checks the values AnimationCurve gives between, on and beyond its keys, how it orders them, and
 * how it passes through JSON. The curve is piecewise cubic: neighbouring keys give the ends of a
 * segment and their tangents its shape, and outside the keys the nearest end's value holds.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include "engine/reflect/Json.h"

using namespace engine;

namespace {

TEST(AnimationCurve, PresetsEvaluateInsideAndHoldOutside) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float t, expected;
    };
    // A key in braces lists time, value, in-tangent and out-tangent.
    const Case cases[] = {
        {"linear start", AnimationCurve::Linear(1, 10, 3, 20), 1, 10},
        {"linear middle", AnimationCurve::Linear(1, 10, 3, 20), 2.5f, 17.5f},
        {"linear before", AnimationCurve::Linear(1, 10, 3, 20), -4, 10},
        {"linear after", AnimationCurve::Linear(1, 10, 3, 20), 9, 20},
        // Flat tangents: smoothstep, 3s^2 - 2s^3.
        {"ease quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease three quarters", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.75f, 0.84375f},
        {"ease scaled", AnimationCurve::EaseInOut(2, 10, 4, 0), 3, 5},
        {"constant", AnimationCurve::Constant(0, 1, 7), 0.3f, 7},
        {"linear of no length", AnimationCurve::Linear(2, 1, 2, 5), 3, 5},
        {"one key", AnimationCurve({{0.5f, 4, 1, 1}}), 9, 4},
        {"no keys", AnimationCurve(), 0.5f, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurve, HermiteUsesTheTangentsOfBothNeighbours) {
    // Out-tangent 0 at the first key, in-tangent 3 at the second: at s = 0.5 the value is
    // h01 * 1 + h11 * 3 = 0.5 - 0.375.
    AnimationCurve curve({{0, 0, 0, 0}, {1, 1, 3, 0}});
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.125f, 1e-6f);
    // The segment's length scales the tangents: the same shape over two seconds.
    AnimationCurve stretched({{0, 0, 0, 0}, {2, 1, 1.5f, 0}});
    // An in-tangent of 1.5 over 2 seconds weighs 3, as in the curve above, and time 1 is again s =
    // 0.5.
    EXPECT_NEAR(stretched.Evaluate(1), 0.125f, 1e-6f);
    // Three keys: each segment uses its own pair.
    AnimationCurve hill({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
    EXPECT_NEAR(hill.Evaluate(0.5f), 0.5f, 1e-6f);
    // Time 1.25 is a quarter into the falling segment, so the value is 1 - 0.15625.
    EXPECT_NEAR(hill.Evaluate(1.25f), 0.84375f, 1e-6f);
}

TEST(AnimationCurve, KeysOutOfOrderStillEvaluateAndAddKeyKeepsOrder) {
    AnimationCurve curve({{1, 10, 0, 0}, {0, 0, 0, 0}});
    // Sorted by time the keys rise from 0 to 10 with flat tangents, so halfway gives 5.
    EXPECT_NEAR(curve.Evaluate(0.5f), 5, 1e-5f);
    AnimationCurve built;
    built.AddKey(1, 10);
    built.AddKey(0, 0);
    built.AddKey(1, 20);  // same time: replaces
    ASSERT_EQ(built.keys.size(), 2u);
    EXPECT_EQ(built.keys[0].time, 0);
    EXPECT_EQ(built.keys[1].value, 20);
}

TEST(AnimationCurve, ReadsFromSceneJson) {
    AnimationCurve curve;
    JsonReadContext ctx;
    ctx.strict = true;
    ASSERT_TRUE(FromJson(R"({"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2},
                                      {"time": 1, "value": 2, "inTangent": 2, "outTangent": 0}]})",
                         curve, &ctx));
    // Both tangents equal the slope of 2, so the segment is a straight line and 0.25 gives 0.5.
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.5f, 1e-6f);
    EXPECT_EQ(
        ToJson(curve),
        R"({"keys":[{"time":0,"value":0,"inTangent":0,"outTangent":2},{"time":1,"value":2,"inTangent":2,"outTangent":0}]})");
    JsonReadContext strict;
    strict.strict = true;
    // Strict reading refuses a misspelt member and names it by its path, so a typo does not pass
    // unnoticed as a default value.
    EXPECT_FALSE(FromJson(R"({"keys": [{"time": 0, "valeu": 1}]})", curve, &strict));
    EXPECT_EQ(strict.errors, std::vector<std::string>{"keys[0].valeu: unknown member"});
}

}  // namespace
