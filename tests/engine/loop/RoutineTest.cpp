#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

struct Runner : Behaviour {
    std::vector<std::string>* log = nullptr;
    void Note(const std::string& s) { log->push_back(s + "@" + std::to_string(Time::frameCount())); }
    void Update() override {
        if (logUpdates) Note("update");
    }
    bool logUpdates = false;
};

Routine Steps(Runner* r, WaitKind kind) {
    r->Note("a");
    switch (kind) {
        case WaitKind::NextFrame:
            co_await NextFrame{};
            break;
        case WaitKind::EndOfFrame:
            co_await EndOfFrame{};
            break;
        case WaitKind::FixedStep:
            co_await FixedStep{};
            break;
        default:
            break;
    }
    r->Note("b");
}

struct RoutineTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;
    Runner* runner = nullptr;
    void SetUp() override {
        runner = GameObject::Create("runner")->AddComponent<Runner>();
        runner->log = &log;
    }
};

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    engine.RunFrame();
    runner->StartCoroutine(Steps(runner, WaitKind::NextFrame));
    EXPECT_EQ(log, (std::vector<std::string>{"a@1"}));
}

TEST_F(RoutineTest, WaitsResumeAtTheirPointOfTheFrame) {
    struct Case {
        WaitKind kind;
        std::vector<std::string> expected;
    };
    // Started during frame 1's Update: the next frame means frame 2, the end of the frame means frame 1.
    for (const Case& c : {Case{WaitKind::NextFrame, {"update@1", "a@1", "update@2", "b@2"}},
                          Case{WaitKind::EndOfFrame, {"update@1", "a@1", "b@1", "update@2"}}}) {
        Engine e;
        std::vector<std::string> lines;
        struct Starter : Runner {
            WaitKind kind{};
            bool started = false;
            void Update() override {
                Runner::Update();
                if (!started) {
                    started = true;
                    StartCoroutine(Steps(this, kind));
                }
            }
        };
        auto* s = GameObject::Create("s")->AddComponent<Starter>();
        s->log = &lines;
        s->logUpdates = true;
        s->kind = c.kind;
        e.RunFrames(2);
        EXPECT_EQ(lines, c.expected) << static_cast<int>(c.kind);
    }
}

TEST_F(RoutineTest, WaitForSecondsEndsOnFirstFrameAtOrPastItsTime) {
    struct Case {
        float seconds;
        int frame;
    };
    for (const Case& c : {Case{1.0f, 30}, Case{0.5f, 15}, Case{0.01f, 1}, Case{0.0f, 1}, Case{1.01f, 31}}) {
        Engine e;
        auto* r = GameObject::Create("r")->AddComponent<Runner>();
        int endedAt = -1;
        auto wait = [](float s, int* out) -> Routine {
            co_await WaitForSeconds{s};
            *out = Time::frameCount();
        };
        r->StartCoroutine(wait(c.seconds, &endedAt));
        e.RunFor(2);
        EXPECT_EQ(endedAt, c.frame) << c.seconds;
    }
}

TEST_F(RoutineTest, WaitUntilIsCheckedAtOnceThenOncePerFrame) {
    int checks = 0;
    bool flag = true;
    int endedAt = -1;
    auto wait = [](int* n, bool* f, int* out) -> Routine {
        co_await WaitUntil{[n, f] {
            ++*n;
            return *f;
        }};
        *out = Time::frameCount();
    };
    runner->StartCoroutine(wait(&checks, &flag, &endedAt));
    EXPECT_EQ(endedAt, 0);  // already true: no wait at all
    flag = false;
    endedAt = -1;
    checks = 0;
    runner->StartCoroutine(wait(&checks, &flag, &endedAt));
    engine.RunFrames(3);
    EXPECT_EQ(checks, 4);
    flag = true;
    engine.RunFrame();
    EXPECT_EQ(endedAt, 4);
}

Routine Child(Runner* r, int frames) {
    r->Note("child-start");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    r->Note("child-end");
}

Routine Parent(Runner* r, int frames) {
    r->Note("parent-start");
    co_await Child(r, frames);
    r->Note("parent-end");
}

TEST_F(RoutineTest, ParentResumesWhenItsChildEnds) {
    runner->StartCoroutine(Parent(runner, 0));
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent-start@0", "child-start@0", "child-end@0", "parent-end@0"}));
    log.clear();
    runner->StartCoroutine(Parent(runner, 2));
    engine.RunFrames(3);
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent-start@0", "child-start@0", "child-end@2", "parent-end@2"}));
}

TEST_F(RoutineTest, StoppingTheParentStopsTheChildItAwaits) {
    Coroutine c = runner->StartCoroutine(Parent(runner, 5));
    engine.RunFrame();
    runner->StopCoroutine(c);
    EXPECT_FALSE(c.IsRunning());
    engine.RunFrames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start@0", "child-start@0"}));
    runner->StopCoroutine(c);  // a second stop of an ended routine is harmless
}

TEST_F(RoutineTest, AwaitingAStartedRoutineJoinsIt) {
    Coroutine child = runner->StartCoroutine(Child(runner, 2));
    auto join = [](Runner* r, Coroutine c) -> Routine {
        co_await c;
        r->Note("joined");
    };
    runner->StartCoroutine(join(runner, child));
    engine.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"child-start@0", "child-end@2", "joined@2"}));
}

TEST_F(RoutineTest, RoutineEndsWithItsOwner) {
    struct Case {
        const char* name;
        void (*end)(Runner*);
    };
    for (const Case& c : {Case{"destroyed", [](Runner* r) { Destroy(r->gameObject()); }},
                          Case{"disabled", [](Runner* r) { r->SetEnabled(false); }},
                          Case{"deactivated", [](Runner* r) { r->gameObject()->SetActive(false); }},
                          Case{"parent deactivated", [](Runner* r) {
                                   r->transform()->parent()->gameObject()->SetActive(false);
                               }}}) {
        Engine e;
        std::vector<std::string> lines;
        auto* root = GameObject::Create("root");
        auto* r = GameObject::Create("r", root->transform())->AddComponent<Runner>();
        r->log = &lines;
        Coroutine co = r->StartCoroutine(Child(r, 5));
        c.end(r);
        e.RunFrames(10);
        EXPECT_EQ(lines, (std::vector<std::string>{"child-start@0"})) << c.name;
        EXPECT_FALSE(co.IsRunning()) << c.name;
    }
}

TEST_F(RoutineTest, RoutinesStartedInOneFrameRunInStartOrder) {
    auto step = [](Runner* r, std::string tag) -> Routine {
        for (int i = 0; i < 2; ++i) {
            co_await NextFrame{};
            r->Note(tag);
        }
    };
    runner->StartCoroutine(step(runner, "x"));
    runner->StartCoroutine(step(runner, "y"));
    engine.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"x@1", "y@1", "x@2", "y@2"}));
}

TEST_F(RoutineTest, StartOnInactiveObjectFails) {
    runner->gameObject()->SetActive(false);
    Coroutine c = runner->StartCoroutine(Child(runner, 1));
    EXPECT_FALSE(c);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, FixedStepWaitsResumeAfterFixedUpdate) {
    runner->StartCoroutine(Steps(runner, WaitKind::FixedStep));
    engine.RunFrame();  // 1/30 s covers one 0.02 s step
    EXPECT_EQ(log, (std::vector<std::string>{"a@0", "b@1"}));
}

}  // namespace
