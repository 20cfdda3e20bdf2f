/*
 * Pins down when a Routine runs: its first step, the frame and the point of the frame at which
 * each kind of wait resumes, the order among routines that wake together, and what ends them.
 * Routines write to a log through Runner::Note, which stamps every entry with the frame number, so
 * one comparison of strings checks both order and timing. Frames pass only when a test runs the
 * engine, which makes the expected numbers exact. The later tests cover joins between routines and
 * stops that come from the owner, from a handle or from within the running step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Behaviour that owns the routines under test and writes their trace. The log belongs to the test
// and must be set before the first Note, which doesn't check for null.
struct Runner : Behaviour {
    std::vector<std::string>* log = nullptr;
    // An entry reads like "b@2": the text, then the number of the frame in which it was written,
    // with 0 before the first frame.
    void Note(const std::string& s) { log->push_back(s + "@" + std::to_string(Time::frameCount())); }
    void Update() override {
        if (logUpdates) Note("update");
    }
    bool logUpdates = false;
};

// Writes "a" before the wait and "b" after it, so the stamp of "b" tells when the wait ended. A
// kind without a case of its own doesn't wait, and both come in one step.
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

// Gives each test an engine with one active runner. Tests that loop over cases make a local Engine
// as well; objects created after it belong to that one, and frames count from 0 again.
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
    // No frame follows the start, so "a" can only have been written inside StartCoroutine, and "b"
    // must be absent.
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
        // Starts its routine from Update, once, and logs the update first. That places the resumed
        // step against the Update calls: after a NextFrame wait "b" comes behind update@2, after
        // an EndOfFrame wait ahead of it.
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
    // A frame lasts 1/30 s here, so 0.5 s ends on frame 15, and 1.01 s, which is 30.3 frames, on
    // frame 31. A wait of zero still takes one frame.
    for (const Case& c : {Case{1.0f, 30}, Case{0.5f, 15}, Case{0.01f, 1}, Case{0.0f, 1}, Case{1.01f, 31}}) {
        Engine e;
        auto* r = GameObject::Create("r")->AddComponent<Runner>();
        int endedAt = -1;
        // The lambda takes everything as parameters because those are copied into the coroutine's
        // own frame. Captures would stay in the lambda object, which a suspended routine can
        // outlive.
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
    // One check inside StartCoroutine and one in each of the three frames.
    EXPECT_EQ(checks, 4);
    flag = true;
    engine.RunFrame();
    // The flag turns true between frames 3 and 4, and the routine notices at its check in frame 4.
    EXPECT_EQ(endedAt, 4);
}

// With frames at 0 there is no wait at all, and the child ends within its first step.
Routine Child(Runner* r, int frames) {
    r->Note("child-start");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    r->Note("child-end");
}

// Awaiting the Routine itself, not a handle, starts the child on the spot and ties it to this
// parent.
Routine Parent(Runner* r, int frames) {
    r->Note("parent-start");
    co_await Child(r, frames);
    r->Note("parent-end");
}

TEST_F(RoutineTest, ParentResumesWhenItsChildEnds) {
    runner->StartCoroutine(Parent(runner, 0));
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent-start@0", "child-start@0", "child-end@0", "parent-end@0"}));
    // No frame has run yet, so the second round starts at frame 0 too. The parent goes on in the
    // same frame in which its child ends, not one later.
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
    // Ten frames are more than the child's five, so a child that had survived the stop would have
    // logged its end by now.
    engine.RunFrames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start@0", "child-start@0"}));
    runner->StopCoroutine(c);  // a second stop of an ended routine is harmless
}

TEST_F(RoutineTest, AwaitingAStartedRoutineJoinsIt) {
    Coroutine child = runner->StartCoroutine(Child(runner, 2));
    auto join = [](Runner* r, Coroutine c) -> Routine {
        // A handle joins a routine that is already running on its own: nothing is started here,
        // and "joined" comes in the frame of the child's end, right behind it.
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
    // Each entry ends the owner in another way. The functions capture nothing, which lets them
    // convert to plain function pointers.
    for (const Case& c : {Case{"destroyed", [](Runner* r) { Destroy(r->gameObject()); }},
                          Case{"disabled", [](Runner* r) { r->SetEnabled(false); }},
                          Case{"deactivated", [](Runner* r) { r->gameObject()->SetActive(false); }},
                          Case{"parent deactivated", [](Runner* r) {
                                   // The runner's own object isn't switched off here, only the one
                                   // above it, and that is enough to end the routine.
                                   r->transform()->parent()->gameObject()->SetActive(false);
                               }}}) {
        Engine e;
        std::vector<std::string> lines;
        auto* root = GameObject::Create("root");
        auto* r = GameObject::Create("r", root->transform())->AddComponent<Runner>();
        r->log = &lines;
        Coroutine co = r->StartCoroutine(Child(r, 5));
        // The runner may be destroyed by this call, so from here on only the log and the handle
        // are read.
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
    // The order holds in the second frame too, after both routines have gone back to waiting.
    EXPECT_EQ(log, (std::vector<std::string>{"x@1", "y@1", "x@2", "y@2"}));
}

TEST_F(RoutineTest, StartOnInactiveObjectFails) {
    runner->gameObject()->SetActive(false);
    Coroutine c = runner->StartCoroutine(Child(runner, 1));
    // A refused start gives a handle that tests false, and not even the first step has run.
    EXPECT_FALSE(c);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, FixedStepWaitsResumeAfterFixedUpdate) {
    runner->StartCoroutine(Steps(runner, WaitKind::FixedStep));
    engine.RunFrame();  // 1/30 s covers one 0.02 s step
    // One frame is enough: "b" carries frame 1, the same frame whose fixed step ended the wait.
    EXPECT_EQ(log, (std::vector<std::string>{"a@0", "b@1"}));
}

TEST_F(RoutineTest, AJoinedRoutineRunsOnWhenItsWaiterEnds) {
    // Only a child started by co_await Routine belongs to its waiter; a routine awaited by handle is
    // another behaviour's and must not end with the routine that waits for it.
    struct Case {
        const char* name;
        void (*end)(Runner* waiter, const Coroutine& waiting);
    };
    for (const Case& c :
         {Case{"stopped by handle", [](Runner*w, const Coroutine&co) { w->StopCoroutine(co); }},
          Case{"owner destroyed", [](Runner*w, const Coroutine&) { Destroy(w->gameObject()); }},
          Case{"owner deactivated", [](Runner*w, const Coroutine&) { w->gameObject()->SetActive(false); }},
          Case{"owner disabled", [](Runner*w, const Coroutine&) { w->SetEnabled(false); }}}) {
        Engine e;
        std::vector<std::string> lines;
        // The joined routine and its waiter sit on separate objects, so whatever ends the waiter
        // leaves the owner of the target alone.
        auto* owner = GameObject::Create("owner")->AddComponent<Runner>();
        auto* waiter = GameObject::Create("waiter")->AddComponent<Runner>();
        owner->log = waiter->log = &lines;
        Coroutine target = owner->StartCoroutine(Child(owner, 3));
        auto join = [](Runner* r, Coroutine t) -> Routine {
            co_await t;
            r->Note("joined");
        };
        Coroutine waiting = waiter->StartCoroutine(join(waiter, target));
        e.RunFrame();
        c.end(waiter, waiting);
        e.RunFrames(5);
        // The waiter ends after frame 1, the target runs on to its end in frame 3, and "joined"
        // must never appear.
        EXPECT_EQ(lines, (std::vector<std::string>{"child-start@0", "child-end@3"})) << c.name;
        EXPECT_FALSE(waiting.IsRunning()) << c.name;
    }
}

TEST_F(RoutineTest, JoinersResumeWhenTheJoinedRoutineEnds) {
    auto join = [](Runner* r, Coroutine t, std::string tag) -> Routine {
        co_await t;
        r->Note(tag);
    };
    // Ended: every joiner at once, in the order they joined.
    Coroutine target = runner->StartCoroutine(Child(runner, 2));
    runner->StartCoroutine(join(runner, target, "first"));
    runner->StartCoroutine(join(runner, target, "second"));
    engine.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"child-start@0", "child-end@2", "first@2", "second@2"}));
    // Stopped: the joiners go on at the next frame.
    log.clear();
    Coroutine stopped = runner->StartCoroutine(Child(runner, 5));
    runner->StartCoroutine(join(runner, stopped, "after-stop"));
    engine.RunFrame();
    // This falls after frame 4. The joiner isn't resumed inside the stop, which would log frame 4,
    // but in frame 5.
    runner->StopCoroutine(stopped);
    engine.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"child-start@3", "after-stop@5"}));
}

// Different ways to reach the same moment. At 1/30 s a frame, ways 0, 1 and 2 all wake in frame 3:
// three single frames, 0.1 s, or a condition on the frame number. Way 3 passes frame 1, then the
// end of frame 1, then frame 2, and the default wakes in frame 2 as well.
Routine WaitThenNote(Runner* r, int how, std::string tag) {
    switch (how) {
        case 0:
            for (int i = 0; i < 3; ++i) co_await NextFrame{};
            break;
        case 1:
            co_await WaitForSeconds{0.1f};
            break;
        case 2:
            co_await WaitUntil{[] { return Time::frameCount() >= 3; }};
            break;
        case 3:
            co_await NextFrame{};
            co_await EndOfFrame{};
            co_await NextFrame{};
            break;
        default:
            co_await NextFrame{};
            co_await NextFrame{};
            break;
    }
    r->Note(tag);
}

TEST_F(RoutineTest, RoutinesWakingAtOnePointOfAFrameGoInStartOrder) {
    // The first routine parks again on the way (every frame, or at the end of a frame), the second
    // waits once; both wake after the same Update.
    struct Case {
        const char* name;
        int first, second, frame;
    };
    // The numbers are the two ways to wait and the frame where both must wake. The first routine
    // has parked more recently than the second by then, so an order by time of parking would swap
    // the two lines.
    for (const Case& c : {Case{"frames against seconds", 0, 1, 3}, Case{"frames against until", 0, 2, 3},
                          Case{"end of frame against next frame", 3, 4, 2}}) {
        Engine e;
        std::vector<std::string> lines;
        auto* r = GameObject::Create("r")->AddComponent<Runner>();
        r->log = &lines;
        r->StartCoroutine(WaitThenNote(r, c.first, "first"));
        r->StartCoroutine(WaitThenNote(r, c.second, "second"));
        e.RunFrames(4);
        const std::string at = "@" + std::to_string(c.frame);
        EXPECT_EQ(lines, (std::vector<std::string>{"first" + at, "second" + at})) << c.name;
    }
}

TEST_F(RoutineTest, ADisabledBehaviourRunsNoRoutine) {
    // Refused like on an inactive object: started while disabled, or from OnDisable.
    struct StartsOnDisable : Runner {
        Coroutine* started = nullptr;
        void OnDisable() override { *started = StartCoroutine(Child(this, 3)); }
    };
    struct Case {
        const char* name;
        void (*act)(StartsOnDisable*, Coroutine*);
    };
    for (const Case& c :
         {Case{"started while disabled",
               [](StartsOnDisable*r, Coroutine*out) {
                   // This already runs OnDisable, which makes one refused attempt; the explicit
                   // start that follows overwrites its handle.
                   r->SetEnabled(false);
                   *out = r->StartCoroutine(Child(r, 3));
               }},
          Case{"from OnDisable", [](StartsOnDisable*r, Coroutine*) { r->SetEnabled(false); }},
          Case{"from OnDisable of a deactivation",
               [](StartsOnDisable*r, Coroutine*) { r->gameObject()->SetActive(false); }},
          Case{"from OnDisable of its own destruction", [](StartsOnDisable*r, Coroutine*) { Destroy(r); }}}) {
        Engine e;
        std::vector<std::string> lines;
        Coroutine co;
        auto* r = GameObject::Create("r")->AddComponent<StartsOnDisable>();
        r->log = &lines;
        r->started = &co;
        // Set up before the act so that it catches the warning, which is the only sign of a
        // refusal besides the empty handle.
        LogCapture capture;
        c.act(r, &co);
        e.RunFrames(5);
        EXPECT_FALSE(co) << c.name;
        // An empty log shows that the child's first step didn't run either.
        EXPECT_TRUE(lines.empty()) << c.name;
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "couldn't be started")) << c.name;
    }
}

// Finishes in its first step, so StartCoroutine returns the handle of a routine that is already
// over. A join on it has nothing to wait for.
Routine Ended() {
    co_return;
}

// Ends its own owner (or stops itself) in the first or a later step, then waits as `wait` says.
Routine EndsItselfThenWaits(Runner* r, bool firstStep, int how, int wait, Coroutine* self, Coroutine ended) {
    if (!firstStep) co_await NextFrame{};
    r->Note("step");
    // None of these cuts the current step short: the routine runs on to its next co_await, and
    // only there does it end.
    if (how == 0) r->gameObject()->SetActive(false);
    if (how == 1) r->SetEnabled(false);
    if (how == 2) r->StopCoroutine(*self);
    switch (wait) {
        case 0:
            // A condition that is already true normally goes straight on without waiting, so the
            // stop has to be noticed even where no wait would happen.
            co_await WaitUntil{[] { return true; }};
            break;
        case 1:
            co_await ended;
            break;
        case 2:
            // The child must not start at all, or its "child-start" would show up in the log.
            co_await Child(r, 0);
            break;
        case 3:
            co_await NextFrame{};
            break;
        default:
            co_await EndOfFrame{};
            break;
    }
    // Reached only if the stop was missed, as every expected log ends with "step".
    r->Note("after");
}

TEST_F(RoutineTest, AStopDuringAStepTakesEffectAtTheNextWaitWhateverTheWait) {
    const char* hows[] = {"owner deactivated", "owner disabled", "stopped by handle"};
    const char* waits[] = {"a true WaitUntil", "a join on an ended routine", "a child", "the next frame",
                           "the end of the frame"};
    for (bool firstStep : {true, false})
        for (int how = 0; how < 3; ++how)
            for (int wait = 0; wait < 5; ++wait) {
                if (firstStep && how == 2) continue;  // no handle yet inside StartCoroutine
                Engine e;
                std::vector<std::string> lines;
                auto* r = GameObject::Create("r")->AddComponent<Runner>();
                r->log = &lines;
                Coroutine ended = r->StartCoroutine(Ended());
                // Declared ahead of the start because the routine takes its address. It is read
                // only in a later step, when the assignment below has been made.
                Coroutine self;
                self = r->StartCoroutine(EndsItselfThenWaits(r, firstStep, how, wait, &self, ended));
                // The longest path, one frame before the step and one frame of waiting, would log
                // "after" in frame 2, so three frames are enough to expose it.
                e.RunFrames(3);
                const std::string step = firstStep ? "step@0" : "step@1";
                EXPECT_EQ(lines, (std::vector<std::string>{step}))
                    << hows[how] << ", then " << waits[wait] << (firstStep ? ", in the first step" : "");
                EXPECT_FALSE(self.IsRunning());
            }
}

}  // namespace
