#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

struct FixedCounter : Behaviour {
    int steps = 0;
    int waits = 0;
    void FixedUpdate() override { ++steps; }
};

Routine CountFixedSteps(FixedCounter* c) {
    while (true) {
        co_await FixedStep{};
        ++c->waits;
    }
}

TEST(Engine, AStalledFrameRunsAtMostFiveFixedSteps) {
    Engine e;
    auto* c = GameObject::Create("c")->AddComponent<FixedCounter>();
    c->StartCoroutine(CountFixedSteps(c));
    e.RunFrame();  // starts the counter
    std::vector<int> perFrame;
    auto frame = [&] {
        c->steps = c->waits = 0;
        e.RunFrame();
        EXPECT_EQ(c->waits, c->steps);
        perFrame.push_back(c->steps);
    };
    // A whole second per frame: the fixed clock drops what it cannot cover instead of catching up later.
    e.SetTargetFrameRate(1);
    frame();
    frame();
    e.SetTargetFrameRate(30);
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_EQ(perFrame, (std::vector<int>{5, 5, 2, 2, 1, 2, 2, 1}));
}

}  // namespace
