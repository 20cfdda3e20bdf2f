#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/World.h"
#include "game/presentation/OffScreenTargets.h"

using namespace game;

namespace {

// On a 1080 x 1920 screen with a radius of 100, a target within 150 pixels of the centre hides its
// arrow; one farther off shows it on the circle towards the target, turned to point at it.
TEST(OffScreenTargets, TheArrowSitsOnTheCircleTowardsATargetOffTheScreen) {
    engine::Engine e;
    auto* arrow = engine::GameObject::Create("Arrow");
    arrow->transform()->SetPosition({540, 960, 0});
    auto* tracked = engine::GameObject::Create("Target");
    tracked->transform()->SetPosition({540, 1100, 0});
    auto* targets = tracked->AddComponent<OffScreenTargets>();
    targets->indicator = engine::Ref<engine::GameObject>(arrow);
    e.RunFrame();
    EXPECT_FALSE(arrow->activeSelf());

    tracked->transform()->SetPosition({540, 1200, 0});
    e.RunFrame();
    ASSERT_TRUE(arrow->activeSelf());
    const engine::Vector3 at = arrow->transform()->position();
    EXPECT_NEAR(at.x, 540, 1e-3);
    EXPECT_NEAR(at.y, 1060, 1e-3);
    EXPECT_NEAR(arrow->transform()->eulerAngles().z, 180, 1e-2);

    const engine::Ref<engine::GameObject> kept(arrow);
    engine::Destroy(tracked);
    e.RunFrame();
    e.RunFrame();
    EXPECT_FALSE(kept) << "the arrow goes with its target";
}

}  // namespace
