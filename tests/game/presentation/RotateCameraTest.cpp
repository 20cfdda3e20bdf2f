#include <gtest/gtest.h>

#include "game/presentation/RotateCamera.h"

using game::RotateCamera;

namespace {

// An angle is brought once into a turn either way, then held between the limits.
TEST(RotateCamera, ClampAngleWrapsOnceThenHoldsTheLimits) {
    const struct {
        float angle, expected;
    } rows[] = {{-20, -20}, {80, 80}, {-25, -20}, {95, 80}, {30, 30}, {-370, -10}, {390, 30}, {-740, -20}};
    for (const auto& r : rows)
        EXPECT_FLOAT_EQ(RotateCamera::ClampAngle(r.angle, -20, 80), r.expected) << r.angle;
}

}  // namespace
