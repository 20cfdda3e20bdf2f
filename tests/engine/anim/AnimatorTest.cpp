/*
 * Runs Animator components inside a real Engine, frame by frame, and checks which state they are
 * in and in which order their hooks and clip events ran. RegisterTestTypes makes the hooks and
 * receivers known by name, so the controller files in the fixture folder can refer to them, and
 * MakeAnimator builds an object that uses such a controller. Hooks and receivers report through
 * Note into the shared g_log, stamped with the frame number, and tests compare that list with
 * exact lines. The timings expected rest on a step of 1/30 s. g_log has to be emptied before a new
 * scenario is read from it.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;
// Global because the animation system makes the hooks itself, from controller files, so a test has
// no object to hand a list to. The order of the lines is the order of the calls.
Lines g_log;

// Anything that happens before the first frame is stamped @0.
void Note(const std::string& what) {
    g_log.push_back(what + "@" + std::to_string(Time::frameCount()));
}

Lines Matching(const std::string& prefix) {
    Lines out;
    for (const auto& line : g_log)
        if (line.starts_with(prefix)) out.push_back(line);
    return out;
}

// The label comes from the controller file through Reflect and tells several probes apart in the
// log.
struct ProbeHook : StateHook {
    std::string label;
    // Off unless the file asks for it: a line per step would swamp the exact lists the tests
    // compare.
    bool logUpdates = false;
    template <class V>
    void Reflect(V& v) {
        v("label", label);
        v("logUpdates", logUpdates);
    }
    void OnStateEnter(Animator&) override { Note("enter " + label); }
    void OnStateUpdate(Animator&) override {
        if (logUpdates) Note("update " + label);
    }
    void OnStateExit(Animator&) override { Note("exit " + label); }
};

// Starts a second state change while the first is still entering, by calling Play from inside its
// own enter hook.
struct RedirectHook : StateHook {
    std::string to;
    template <class V>
    void Reflect(V& v) {
        v("to", to);
    }
    void OnStateEnter(Animator& a) override { a.Play(to); }
};

// Switches its animator to another controller, then reads its own field: it must still be alive.
struct RebindHook : StateHook {
    std::string to;
    template <class V>
    void Reflect(V& v) {
        v("to", to);
    }
    void OnStateEnter(Animator& a) override {
        // The switch takes effect at once, so the name read on the next line is already the new
        // controller's entry state.
        a.controller = to;
        Note("rebound to " + to + " in " + a.GetCurrentStateName());
    }
};

// Keeps a count of its own: every animator must work on copies of its own.
struct CounterHook : StateHook {
    // Lives in the hook, so two animators sharing one copy would count into the same number.
    int entered = 0;
    void OnStateEnter(Animator& a) override {
        Note(a.gameObject()->name + " count " + std::to_string(++entered));
    }
};

// Clip events call these by registered name; Say is registered as Note, which is also the word it
// logs.
struct Receiver : Behaviour {
    void Hit(int value) { Note("Hit " + std::to_string(value)); }
    void Say(std::string text) { Note("Note " + text); }
};

// At its animator's half-second note: turns the animator named `off` off and makes a new one.
struct StepChanger : Behaviour {
    std::string off;
    void Say(std::string) {
        // Needs an object of that name with an Animator on it, as the results are used without a
        // check.
        GameObject::Find(off)->GetComponent<Animator>()->SetEnabled(false);
        auto* late = GameObject::Create("Late")->AddComponent<Animator>();
        late->controller = "Fighter";
    }
};

Engine::Options FixtureOptions() {
    Engine::Options o;
    o.contentDir = KORVAN_TEST_FIXTURES;
    return o;
}

// Called before each test, so the same names can be registered again in one process, and this has
// to be allowed.
void RegisterTestTypes() {
    AnimationSystem::RegisterHook<ProbeHook>("Probe");
    AnimationSystem::RegisterHook<RedirectHook>("Redirect");
    AnimationSystem::RegisterHook<CounterHook>("Counter");
    AnimationSystem::RegisterHook<RebindHook>("Rebind");
    TypeRegistry::Instance()
        .Register<Receiver>("AnimReceiver")
        .Method("Hit", &Receiver::Hit)
        .Method("Note", &Receiver::Say);
    TypeRegistry::Instance().Register<StepChanger>("StepChanger").Method("Note", &StepChanger::Say);
}

// The Receiver sits on the same object as the Animator, where clip events find their methods. An
// empty controller name gives an animator that has none.
Animator* MakeAnimator(const std::string& controller, const std::string& name = "Hero") {
    auto* go = GameObject::Create(name);
    go->AddComponent<Receiver>();
    auto* a = go->AddComponent<Animator>();
    a->controller = controller;
    return a;
}

// The engine is a member, so it exists before SetUp runs. Tests that walk a table build a further
// Engine per case, which starts the frame count again, and clear g_log themselves if they read it.
struct AnimatorTest : ::testing::Test {
    Engine engine{FixtureOptions()};
    void SetUp() override {
        RegisterTestTypes();
        g_log.clear();
    }
};

TEST_F(AnimatorTest, HooksAndClipEventsFireInOrderOnExactFrames) {
    Animator* a = MakeAnimator("Fighter");
    engine.RunFrame();  // the entry state's enter hooks run on the first step
    a->SetTrigger("Attack");
    engine.RunFrames(31);
    // Attack is entered on frame 2; its event at 0.25 s is passed on its 8th step, its exit time (1.0 of
    // 0.5 s) on its 15th; Idle's event at 0.5 s comes 15 steps after it is entered again.
    EXPECT_EQ(g_log, (Lines{"enter Idle@1", "exit Idle@2", "enter Attack@2", "Hit 7@10", "exit Attack@17",
                            "enter Idle@17", "Note idle-half@32"}));
}

TEST_F(AnimatorTest, SpeedsScaleTheClipTime) {
    struct Case {
        float speed;
        int frame;
    };
    // Play enters Attack at frame 0 and its event lies at 0.25 s, 7.5 steps on: speed 1 passes it
    // on step 8, speed 2 on step 4 (3.75 steps) and speed 0.5 on step 15. Speed 0 never gets
    // there, marked by -1.
    for (const Case& c : {Case{1, 8}, Case{2, 4}, Case{0.5f, 15}, Case{0, -1}}) {
        Engine e(FixtureOptions());
        g_log.clear();
        Animator* a = MakeAnimator("Fighter");
        a->speed = c.speed;
        a->Play("Attack");
        e.RunFrames(20);
        Lines hits = Matching("Hit");
        EXPECT_EQ(hits, c.frame < 0 ? Lines{} : Lines{"Hit 7@" + std::to_string(c.frame)}) << c.speed;
    }
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsOnEveryLoop) {
    MakeAnimator("Fighter");
    engine.RunFrames(75);
    // The first step both enters Idle and advances it, so the half-second note falls on frame 15,
    // and the one-second loop repeats it every 30 frames.
    EXPECT_EQ(Matching("Note"), (Lines{"Note idle-half@15", "Note idle-half@45", "Note idle-half@75"}));
    EXPECT_EQ(Matching("enter"), Lines{"enter Idle@1"});  // looping is not re-entering
}

TEST_F(AnimatorTest, IntParameterDrivesTransitions) {
    Animator* a = MakeAnimator("Fighter");
    engine.RunFrame();
    a->SetInteger("State", 2);
    engine.RunFrame();
    EXPECT_TRUE(a->IsInState("Ready"));
    engine.RunFrames(40);  // past a whole loop: still there while the condition holds
    EXPECT_TRUE(a->IsInState("Ready"));
    EXPECT_EQ(a->GetInteger("State"), 2);
    a->SetInteger("State", 1);
    engine.RunFrame();
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    // Ready is left on frame 43: two frames to enter it, forty spent in it, and the one after
    // State changes.
    EXPECT_EQ(g_log,
              (Lines{"enter Idle@1", "exit Idle@2", "enter Ready@2", "exit Ready@43", "enter Idle@43"}));
}

TEST_F(AnimatorTest, ConditionsCompareByModeAndAllMustHold) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        const char* state;
    };
    const Case cases[] = {
        {"nothing set", [](Animator&) {}, "Start"},
        {"Greater is strict", [](Animator& a) { a.SetInteger("Level", 3); }, "Start"},
        {"Greater", [](Animator& a) { a.SetInteger("Level", 4); }, "LevelAbove3"},
        {"Less is strict", [](Animator& a) { a.SetInteger("Level", 0); }, "Start"},
        {"Less", [](Animator& a) { a.SetInteger("Level", -1); }, "LevelBelow0"},
        {"float Greater is strict", [](Animator& a) { a.SetFloat("Speed", 0.5f); }, "Start"},
        {"float Greater", [](Animator& a) { a.SetFloat("Speed", 0.51f); }, "Fast"},
        {"float Less", [](Animator& a) { a.SetFloat("Speed", -0.6f); }, "Slow"},
        {"bool IsTrue", [](Animator& a) { a.SetBool("Flag", true); }, "Flagged"},
        {"bool IsFalse against a true default", [](Animator& a) { a.SetBool("Armed", false); }, "Disarmed"},
        {"one of two conditions", [](Animator& a) { a.SetInteger("Level", 1); }, "Start"},
        // Both conditions hold, and the first transition in file order wins over "Fast".
        {"both conditions",
         [](Animator& a) {
             a.SetInteger("Level", 1);
             a.SetFloat("Speed", 3);
         },
         "Both"},
    };
    for (const Case& c : cases) {
        Engine e(FixtureOptions());
        Animator* a = MakeAnimator("Conditions");
        c.set(*a);
        // The parameters are set before the first step, which enters Start and may leave it again
        // within the same frame.
        e.RunFrame();
        EXPECT_EQ(a->GetCurrentStateName(), c.state) << c.name;
    }
}

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionThatUsesThem) {
    Animator* a = MakeAnimator("Fighter");
    engine.RunFrame();
    a->SetTrigger("Attack");
    a->SetTrigger("Attack");  // triggers do not stack
    engine.RunFrame();
    EXPECT_TRUE(a->IsInState("Attack"));
    // GetBool also reads triggers: false means the transition has used this one up.
    EXPECT_FALSE(a->GetBool("Attack"));
    engine.RunFrames(20);
    EXPECT_TRUE(a->IsInState("Idle"));
    EXPECT_EQ(Matching("enter Attack").size(), 1u);

    // Set where no transition uses it, it waits until one does.
    a->SetInteger("State", 2);
    engine.RunFrame();
    a->SetTrigger("Attack");
    engine.RunFrames(3);
    EXPECT_TRUE(a->IsInState("Ready"));
    EXPECT_TRUE(a->GetBool("Attack"));
    a->SetInteger("State", 0);
    engine.RunFrame();
    // The step that leaves Ready goes no further than Idle; the waiting trigger is used on the
    // next one.
    EXPECT_TRUE(a->IsInState("Idle"));
    engine.RunFrame();
    EXPECT_TRUE(a->IsInState("Attack"));

    // Reset before a step, it never fires.
    engine.RunFrames(20);
    a->SetTrigger("Attack");
    a->ResetTrigger("Attack");
    engine.RunFrames(3);
    EXPECT_TRUE(a->IsInState("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButNotIntoItself) {
    Animator* a = MakeAnimator("Fighter");
    a->Play("Attack");
    engine.RunFrames(3);
    a->SetTrigger("Death");
    engine.RunFrame();
    EXPECT_TRUE(a->IsInState("Death"));
    a->SetTrigger("Death");
    engine.RunFor(3);
    // Not looping and no way out: it stays, its time running on.
    EXPECT_TRUE(a->IsInState("Death"));
    // Normalized time counts clip lengths and runs past 1 when a state does not loop.
    EXPECT_GE(a->GetNormalizedTime(), 3.0f);
    EXPECT_EQ(Matching("enter Death"), Lines{"enter Death@4"});
    EXPECT_EQ(Matching("exit Attack"), Lines{"exit Attack@4"});
    EXPECT_TRUE(a->GetBool("Death"));  // unused, so still set
}

TEST_F(AnimatorTest, ExitTimeHoldsBackATransitionWhoseConditionsHold) {
    Animator* a = MakeAnimator("Fighter");
    a->Play("Attack");
    a->SetInteger("State", 2);
    engine.RunFrames(7);  // 7/30 s is 0.47 of the clip
    EXPECT_TRUE(a->IsInState("Attack"));
    // The eighth step brings the clip to 8/30 s, 0.53 of its half second, and past the exit time
    // that still held at 0.47.
    engine.RunFrame();
    EXPECT_TRUE(a->IsInState("Ready"));
}

TEST_F(AnimatorTest, PlayLeavesAndEntersAtOnce) {
    Animator* a = MakeAnimator("Fighter");
    a->Play("Attack");  // before the first step: the entry state was never entered, so it is not left
    EXPECT_EQ(g_log, Lines{"enter Attack@0"});
    engine.RunFrames(5);
    // Playing the current state is a restart: it is left and entered again, with its time back at
    // zero until the next step.
    a->Play("Attack");
    EXPECT_EQ(g_log, (Lines{"enter Attack@0", "exit Attack@5", "enter Attack@5"}));
    EXPECT_EQ(a->GetNormalizedTime(), 0.0f);

    LogCapture capture;
    // An unknown state changes nothing but is still recorded among the calls.
    a->Play("Nowhere");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no state 'Nowhere'"));
    EXPECT_TRUE(a->IsInState("Attack"));
    EXPECT_EQ(a->calls(), (Lines{"Play Attack", "Play Attack", "Play Nowhere"}));
}

TEST_F(AnimatorTest, EventAtTimeZeroFiresOncePerEntry) {
    Animator* a = MakeAnimator("Fighter");
    a->Play("Flash");
    a->Advance(0);  // a zero step shows the start: the event fires now and not again
    engine.RunFrames(10);
    EXPECT_EQ(Matching("Note"), Lines{"Note flash@0"});
    // Play alone does not fire the event at zero; it waits for the next step, which is frame 11.
    a->Play("Flash");
    engine.RunFrame();
    EXPECT_EQ(Matching("Note"), (Lines{"Note flash@0", "Note flash@11"}));
}

TEST_F(AnimatorTest, HookThatPlaysAnotherStateCutsItsOwnStateShort) {
    Animator* a = MakeAnimator("Fighter");
    engine.RunFrame();
    // Both state changes finish inside this one call, so all their lines carry frame 1.
    a->Play("Bounce");
    // Redirect's enter plays Idle: Bounce's later enter hooks are skipped, its exit hooks run.
    EXPECT_EQ(g_log, (Lines{"enter Idle@1", "exit Idle@1", "exit Bounce@1", "enter Idle@1"}));
    EXPECT_TRUE(a->IsInState("Idle"));
}

TEST_F(AnimatorTest, HookThatSwitchesTheControllerEndsItsOwnPhase) {
    Animator* a = MakeAnimator("Fighter");
    a->Play("Swap");
    EXPECT_EQ(g_log, Lines{"rebound to Conditions in Start@0"});  // Swap's later hooks are skipped
    engine.RunFrame();
    EXPECT_TRUE(a->IsInState("Start"));
    // Eight states identify the Conditions controller: Start and the seven targets the conditions
    // test reaches.
    EXPECT_EQ(a->Controller()->states.size(), 8u);
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnHooks) {
    Animator* first = MakeAnimator("Fighter", "First");
    Animator* second = MakeAnimator("Fighter", "Second");
    first->Play("Counted");
    second->Play("Counted");
    first->Play("Counted");
    // A shared hook would have given Second the count 2.
    EXPECT_EQ(g_log, (Lines{"First count 1@0", "Second count 1@0", "First count 2@0"}));
}

TEST_F(AnimatorTest, EnablingAgainStartsOverUnlessAskedToKeepItsState) {
    for (bool keep : {false, true}) {
        Engine e(FixtureOptions());
        g_log.clear();
        Animator* a = MakeAnimator("Fighter");
        a->keepStateOnDisable = keep;
        a->SetInteger("State", 2);
        e.RunFrames(3);
        ASSERT_TRUE(a->IsInState("Ready"));
        const float before = a->GetNormalizedTime();
        a->gameObject()->SetActive(false);
        e.RunFrames(10);
        EXPECT_EQ(a->GetNormalizedTime(), before) << keep;  // no steps while disabled
        a->gameObject()->SetActive(true);
        // Checked before another step runs: without keep, the return to the entry state and to
        // default parameters comes with enabling itself.
        EXPECT_EQ(a->GetCurrentStateName(), keep ? "Ready" : "Idle");
        EXPECT_EQ(a->GetInteger("State"), keep ? 2 : 0);
        e.RunFrame();
        // A kept state is not entered anew, so the last line is still the one from frame 1.
        // Starting over enters Idle on the next step, 3 + 10 + 1 = 14.
        EXPECT_EQ(g_log.back(), keep ? "enter Ready@1" : "enter Idle@14") << keep;
    }
}

TEST_F(AnimatorTest, BrokenControllerLogsFileAndFieldOnceAndRecordsCalls) {
    struct Case {
        const char* controller;
        std::vector<std::string> expected;  // all in the one error line
    };
    const Case cases[] = {
        {"Missing", {"controller \"Missing\"", "no file", "animators/Missing.json"}},
        {"NotJson", {"animators/NotJson.json", "not valid JSON"}},
        {"BadLength", {"animators/BadLength.json", "states[0].length: expected a number"}},
        {"Misspelt", {"animators/Misspelt.json", "states[0].lenght: unknown member"}},
        {"UnknownTarget", {"animators/UnknownTarget.json", "transitions[0].to: no state 'Nowhere'"}},
        {"UnknownHook", {"animators/UnknownHook.json", "states[0].hooks[0].type: unknown hook type 'Nope'"}},
        {"BadHookField", {"animators/BadHookField.json", "states[0].hooks[0].label: expected a string"}},
        {"WrongMode",
         {"animators/WrongMode.json", "transitions[0].conditions[0].mode: Equals does not apply"}},
    };
    for (const Case& c : cases) {
        Engine e(FixtureOptions());
        g_log.clear();
        LogCapture capture;
        Animator* a = MakeAnimator(c.controller, "Broken");
        a->SetTrigger("Spawn");
        a->SetInteger("State", 2);
        a->Play("Korvan_Idle");
        // A second animator on the same broken controller must add no further error, which is why
        // the count below is one.
        MakeAnimator(c.controller, "AlsoBroken")->Play("Idle");
        e.RunFrames(3);
        ASSERT_EQ(capture.Lines().size(), 1u) << c.controller;
        const LogLine& line = capture.Lines().front();
        EXPECT_EQ(line.level, LogLevel::Error);
        EXPECT_NE(line.text.find("Animator on 'Broken'"), std::string::npos) << line.text;
        for (const std::string& part : c.expected)
            EXPECT_NE(line.text.find(part), std::string::npos) << line.text;
        EXPECT_EQ(a->Controller(), nullptr);
        EXPECT_EQ(a->calls(), (Lines{"SetTrigger Spawn", "SetInteger State 2", "Play Korvan_Idle"}));
        // With no controller to declare parameters, a value set is kept and read back under
        // whatever name was used.
        EXPECT_EQ(a->GetInteger("State"), 2);
        EXPECT_EQ(a->GetCurrentStateName(), "");
        // The current name is empty here, yet asking for the empty name must not count as being in
        // a state.
        EXPECT_FALSE(a->IsInState(""));
        EXPECT_TRUE(g_log.empty());
    }
}

TEST_F(AnimatorTest, WithoutControllerKeepsParametersAndRecordsCalls) {
    LogCapture capture;
    // An empty name means no controller is wanted, so nothing is logged, in contrast to a name
    // that cannot be loaded.
    Animator* a = MakeAnimator("");
    a->SetBool("Pulse", true);
    a->SetFloat("Speed", 0.5f);
    a->SetTrigger("UserInteracted");
    a->ResetTrigger("UserInteracted");
    a->Play("pw_bought_card");
    engine.RunFrames(2);
    EXPECT_EQ(a->calls(), (Lines{"SetBool Pulse True", "SetFloat Speed 0.5", "SetTrigger UserInteracted",
                                 "ResetTrigger UserInteracted", "Play pw_bought_card"}));
    EXPECT_TRUE(a->GetBool("Pulse"));
    EXPECT_EQ(a->GetFloat("Speed"), 0.5f);
    EXPECT_FALSE(a->GetBool("UserInteracted"));
    EXPECT_EQ(a->GetNormalizedTime(), 0.0f);
    EXPECT_TRUE(capture.Lines().empty());
    a->ClearCalls();
    EXPECT_TRUE(a->calls().empty());
}

TEST_F(AnimatorTest, UnknownOrMistypedParameterIsLoggedAndIgnored) {
    LogCapture capture;
    Animator* a = MakeAnimator("Fighter");
    a->SetInteger("Nope", 1);
    a->SetFloat("State", 2.5f);
    EXPECT_EQ(a->GetInteger("State"), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no parameter 'Nope'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "parameter 'State' is of kind Int, not Float"));
}

TEST_F(AnimatorTest, DestroyedAnimatorIsDroppedFromTheFrame) {
    Animator* doomed = MakeAnimator("Fighter", "Doomed");
    MakeAnimator("Fighter", "Survivor");
    engine.RunFrame();
    Destroy(doomed->gameObject());
    engine.RunFrames(15);
    // Destroying runs no exit hooks; only the survivor's clip events still fire.
    EXPECT_EQ(g_log, (Lines{"enter Idle@1", "enter Idle@1", "Note idle-half@15"}));
}

TEST_F(AnimatorTest, OneTurnedOffDuringTheStepIsSkippedAndOneMadeWaitsForTheNextFrame) {
    Animator* first = MakeAnimator("Fighter", "First");
    // Its Note method runs beside the Receiver's on the same object, so one clip event both writes
    // the log line and changes the scene.
    first->gameObject()->AddComponent<StepChanger>()->off = "Second";
    MakeAnimator("Fighter", "Second");
    // Fifteen frames reach the note that creates Late, and the sixteenth is the first step Late
    // takes part in.
    engine.RunFrames(16);
    // Only the first's note at 0.5 s: the second was turned off before its turn in that step.
    EXPECT_EQ(g_log, (Lines{"enter Idle@1", "enter Idle@1", "Note idle-half@15", "enter Idle@16"}));
}

// A state shows and hides objects below its animator as it is entered, as a clip animating their
// activity would; a path that leads nowhere is said, and the rest still switch.
TEST_F(AnimatorTest, AStateShowsAndHidesTheObjectsBelowIt) {
    auto* hero = GameObject::Create("Hero");
    auto* panelA = GameObject::Create("A");
    auto* panelB = GameObject::Create("B");
    auto* inner = GameObject::Create("Inner");
    // Starts opposite to what the entry state asks for, so the first frame must switch it.
    panelA->SetActive(false);
    panelA->transform()->SetParent(hero->transform());
    panelB->transform()->SetParent(hero->transform());
    inner->transform()->SetParent(panelB->transform());
    auto* a = hero->AddComponent<Animator>();
    a->controller = "Panels";
    engine.RunFrame();
    EXPECT_TRUE(panelA->activeSelf());
    EXPECT_FALSE(panelB->activeSelf());
    // activeSelf is the object's own flag, so Inner was switched itself and not merely hidden with
    // its parent.
    EXPECT_FALSE(inner->activeSelf());
    LogCapture log;
    a->SetInteger("State", 1);
    engine.RunFrame();
    EXPECT_FALSE(panelA->activeSelf());
    EXPECT_TRUE(panelB->activeSelf());
    EXPECT_FALSE(inner->activeSelf());  // what the state leaves alone stays as it was
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Missing', which is not below the animator"));
}

TEST_F(AnimatorTest, SceneFilesSetItsFieldsAndButtonsCanDriveIt) {
    RegisterEngineTypes();
    const ComponentType* type = TypeRegistry::Instance().Find("Animator");
    ASSERT_NE(type, nullptr);
    auto* go = GameObject::Create("FromScene");
    auto* a = static_cast<Animator*>(go->AddComponent(*type));
    nlohmann::json fields = {{"controller", "Fighter"}, {"speed", 2}, {"keepStateOnDisable", true}};
    JsonReadContext ctx;
    ctx.strict = true;
    const JsonLayers layers{&fields, nullptr};
    // Fills the fields through the registry's reader instead of C++ assignments, with strict mode
    // turning a misspelt name into an error.
    type->readFields(*a, &layers, &ctx, "");
    EXPECT_TRUE(ctx.errors.empty());
    EXPECT_EQ(a->controller, "Fighter");
    EXPECT_EQ(a->speed, 2.0f);
    (*type->FindMethod("Play"))(*a, MethodArg{std::string("Death")});
    (*type->FindMethod("SetTrigger"))(*a, MethodArg{std::string("Attack")});
    // Play acts at once, while the trigger is merely set, since no step has run.
    EXPECT_TRUE(a->IsInState("Death"));
    EXPECT_EQ(a->calls(), (Lines{"Play Death", "SetTrigger Attack"}));
}

}  // namespace
