#include <gtest/gtest.h>

#include <string>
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

std::vector<std::string> g_frameCalls;
// Its calls come from a base: a type that declares none of its own still gets them.
struct Stepper : Behaviour {
    void FixedUpdate() override { g_frameCalls.push_back(gameObject()->name + ".Fixed"); }
    void Update() override { g_frameCalls.push_back(gameObject()->name + ".Update"); }
    void LateUpdate() override { g_frameCalls.push_back(gameObject()->name + ".Late"); }
};
struct InheritedStepper : Stepper {};
struct Idle : Behaviour {};
// Makes an updating object in Update (it starts on the next frame) and destroys another (gone after
// this frame): the call lists change while they are walked.
struct Spawner : Behaviour {
    Ref<GameObject> victim;
    void Update() override {
        g_frameCalls.push_back("spawner.Update");
        if (victim) Destroy(victim.Get());
        GameObject::Create("late")->AddComponent<Stepper>();
    }
};

TEST(Engine, FrameCallsReachInheritedOverridesInWakeOrder) {
    Engine e;
    e.SetTargetFrameRate(50);  // one fixed step a frame
    GameObject::Create("idle")->AddComponent<Idle>();
    GameObject::Create("a")->AddComponent<Stepper>();
    auto* victim = GameObject::Create("victim");
    victim->AddComponent<InheritedStepper>();
    auto* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
    spawner->victim = Ref<GameObject>(victim);
    GameObject::Create("b")->AddComponent<InheritedStepper>();
    e.RunFrame();
    EXPECT_EQ(g_frameCalls, (std::vector<std::string>{"a.Update", "victim.Update", "spawner.Update",
                                                      "b.Update", "a.Late", "victim.Late", "b.Late"}));
    g_frameCalls.clear();
    spawner->victim.Reset();
    spawner->SetEnabled(false);
    e.RunFrame();
    EXPECT_EQ(g_frameCalls, (std::vector<std::string>{"a.Fixed", "b.Fixed", "a.Update", "b.Update",
                                                      "late.Update", "a.Late", "b.Late", "late.Late"}));
}

}  // namespace
