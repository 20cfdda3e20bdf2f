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

// A phase's hooks run in the order they were added, with those of other phases between them. A hook
// that removes itself or an earlier one leaves the rest their turn; one added during the phase runs in it.
TEST(Engine, HooksOfAPhaseKeepTheirTurnWhenTheListChanges) {
    Engine e;
    std::vector<std::string> calls;
    int first = 0;
    int self = 0;
    e.AddHook(FramePhase::Draw, [&] { calls.push_back("draw"); });
    first = e.AddHook(FramePhase::AfterUpdate, [&] { calls.push_back("first"); });
    self = e.AddHook(FramePhase::AfterUpdate, [&] {
        calls.push_back("once");
        e.RemoveHook(self);
        e.RemoveHook(first);
        e.AddHook(FramePhase::AfterUpdate, [&] { calls.push_back("added"); });
    });
    e.AddHook(FramePhase::AfterUpdate, [&] { calls.push_back("last"); });
    e.RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "once", "last", "added", "draw"}));
    calls.clear();
    e.RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"last", "added", "draw"}));
}
