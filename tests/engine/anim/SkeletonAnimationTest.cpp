/*
 * Plays fixture rigs through the engine and checks which animation events and completions are
 * raised, in what order and on which frame. Handlers append short lines stamped with the frame
 * number to the shared g_log, and a test compares the whole log with the expected one, so an extra
 * line fails it as much as a missing one. Time moves by running engine frames or by calling Update
 * on a state directly. The expected numbers rest on a step of 1/30 s, so 0.3 s falls on frame 9.
 * Further tests cover skeleton lookups, component fields, broken rig files and destroyed or
 * disabled components.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;
// Shared by all tests here, so it has to be emptied before each test and again before each case of
// a table.
Lines g_log;

void Note(const std::string& what) {
    g_log.push_back(what + "@" + std::to_string(Time::frameCount()));
}

// Rigs are looked up below this directory, for example as rigs/Missing.json. The frame step is
// left at the default, on which the expected frame numbers depend.
Engine::Options FixtureOptions() {
    Engine::Options o;
    o.contentDir = KORVAN_TEST_FIXTURES;
    return o;
}

// The object is named "Perp" whichever rig is asked for, and the error text checked further down
// relies on that name. Callers may use state() and skeleton() straight away, before a frame has
// run.
SkeletonAnimation* MakeRig(const std::string& rig = "Perp") {
    auto* s = GameObject::Create("Perp")->AddComponent<SkeletonAnimation>();
    s->rig = rig;
    return s;
}

// Records what the state raises: "event Knife@9", "complete Idle@30", "end Idle@30".
void Listen(AnimationState& state) {
    state.onEvent.Add([](TrackEntry&, const RigEvent& e) { Note("event " + e.name); });
    state.onComplete.Add([](TrackEntry& e) { Note("complete " + e.animationName()); });
    state.onEnd.Add([](TrackEntry& e) { Note("end " + e.animationName()); });
}

// GoogleTest builds a new fixture, and with it a new engine, for each test. Tests that loop over
// cases create a further engine per case, so that frame numbers start again from zero.
struct SkeletonAnimationTest : ::testing::Test {
    Engine engine{FixtureOptions()};
    void SetUp() override { g_log.clear(); }
};

TEST_F(SkeletonAnimationTest, EventsAndCompletionsFireOncePerPassOnTheirFrame) {
    struct Case {
        const char* animation;
        bool loop;
        Lines expected;
    };
    const Case cases[] = {
        {"Idle",
         true,
         {"event Blink@15", "complete Idle@30", "event Blink@45", "complete Idle@60", "event Blink@75",
          "complete Idle@90"}},
        // Not looping: completes once and holds its last frame.
        {"Knife_Attack", false, {"event Swish@3", "event Knife@9", "complete Knife_Attack@18"}},
    };
    for (const Case& c : cases) {
        // The engine comes before the rig because GameObject::Create isn't told which world to
        // use, and the new object has to be advanced by this engine.
        Engine e(FixtureOptions());
        g_log.clear();
        SkeletonAnimation* rig = MakeRig();
        Listen(rig->state());
        auto entry = rig->state().SetAnimation(0, c.animation, c.loop);
        e.RunFrames(90);
        EXPECT_EQ(g_log, c.expected) << c.animation;
        EXPECT_EQ(rig->state().GetCurrent(0), entry);
        EXPECT_TRUE(entry->IsComplete());
        // Track time runs on past the end: 90 frames give 3 s, though one pass lasts 1 s for Idle
        // and 0.6 s for Knife_Attack.
        EXPECT_NEAR(entry->trackTime(), 3.0f, 1e-4f);
    }
}

TEST_F(SkeletonAnimationTest, SetAnimationEndsTheOldEntryAndSwallowsItsPendingEvents) {
    SkeletonAnimation* rig = MakeRig();
    Listen(rig->state());
    auto attack = rig->state().SetAnimation(0, "Knife_Attack", false);
    // Queued to start at frame 18, when the attack would have ended; the SetAnimation below has to
    // drop it as well.
    rig->state().AddAnimation(0, "Idle", true, 0);
    engine.RunFrames(5);
    rig->state().SetAnimation(0, "Recoil", false);  // a hit during the attack
    // The end is raised inside SetAnimation, before another frame runs. An interrupted entry gets
    // an end but no completion.
    EXPECT_EQ(g_log.back(), "end Knife_Attack@5");
    // Long enough to expose a surviving Idle: started after Recoil at frame 11, it would blink at
    // frame 26, well before frame 45.
    engine.RunFrames(40);
    // The knife's damage moment never comes, and the queued idle went with it.
    EXPECT_EQ(g_log, (Lines{"event Swish@3", "end Knife_Attack@5", "complete Recoil@11"}));
    EXPECT_NEAR(attack->trackTime(), 5 / 30.0f, 1e-4f);  // a kept entry stays as it was
    EXPECT_FALSE(attack->IsComplete());
    EXPECT_EQ(rig->state().GetCurrent(0)->animationName(), "Recoil");
}

TEST_F(SkeletonAnimationTest, QueuedEntriesStartWhenTheirTurnComes) {
    struct Case {
        const char* name;
        std::function<void(AnimationState&)> setup;
        Lines expected;
    };
    const Case cases[] = {
        {"after a non-looping entry ends",
         [](AnimationState& s) {
             // A delay of 0 means the end of the previous entry. Idle starts at frame 18, so its
             // blink at 0.5 s falls on frame 33 and its completion on frame 48.
             s.SetAnimation(0, "Knife_Attack", false);
             s.AddAnimation(0, "Idle", true, 0);
         },
         {"event Swish@3", "event Knife@9", "complete Knife_Attack@18", "end Knife_Attack@18",
          "event Blink@33", "complete Idle@48"}},
        {"after a delay into the previous entry",
         [](AnimationState& s) {
             // The delay of 0.2 s counts from the start of the attack and cuts it off at frame 6.
             // The knife event due at frame 9 is lost, and the attack ends without completing.
             s.SetAnimation(0, "Knife_Attack", false);
             s.AddAnimation(0, "Recoil", false, 0.2f);
         },
         {"event Swish@3", "end Knife_Attack@6", "complete Recoil@12"}},
        {"at the next loop of a looping entry",
         [](AnimationState& s) {
             s.SetAnimation(0, "Idle", true);
             s.Update(0.6f);  // past the blink: the idle's next completion is at 1 s
             // After the manual 0.6 s, 0.4 s of the pass remain, so Idle completes and ends at
             // frame 12 and Recoil, 0.2 s long, completes at frame 18. The blink is logged at
             // frame 0 because Update ran before any frame.
             s.AddAnimation(0, "Recoil", false, 0);
         },
         {"event Blink@0", "complete Idle@12", "end Idle@12", "complete Recoil@18"}},
        {"on an empty track after its delay; its start event fires",
         [](AnimationState& s) { s.AddAnimation(1, "Flash", false, 0.1f); },
         {"event Start@3", "complete Flash@18"}},
        {"a complete handler that sets the next animation",
         [](AnimationState& s) {
             s.SetAnimation(0, "Knife_Attack", false);
             // Replaces the entry while its own completion is being raised. The listener added
             // earlier has noted "complete" by then, so "end" follows it in the log.
             s.onComplete.Add([&s](TrackEntry& e) {
                 // The handler hears Recoil's completion too; without the name check it would
                 // start Recoil again after every pass.
                 if (e.animationName() == "Knife_Attack") s.SetAnimation(0, "Recoil", false);
             });
         },
         {"event Swish@3", "event Knife@9", "complete Knife_Attack@18", "end Knife_Attack@18",
          "complete Recoil@24"}},
    };
    for (const Case& c : cases) {
        Engine e(FixtureOptions());
        g_log.clear();
        SkeletonAnimation* rig = MakeRig();
        Listen(rig->state());
        c.setup(rig->state());
        e.RunFrames(50);
        EXPECT_EQ(g_log, c.expected) << c.name;
    }
}

TEST_F(SkeletonAnimationTest, EntryHandlersHearTheirOwnEntryBeforeTheStateHandlers) {
    SkeletonAnimation* rig = MakeRig();
    // The state's handlers are added first on purpose: entry handlers still have to be heard
    // before them, so the order doesn't come from the order of subscription.
    Listen(rig->state());
    auto attack = rig->state().SetAnimation(0, "Knife_Attack", false);
    attack->onEvent.Add([](TrackEntry&, const RigEvent& e) { Note("entry event " + e.name); });
    attack->onComplete.Add([](TrackEntry&) { Note("entry complete"); });
    attack->onEnd.Add([](TrackEntry&) { Note("entry end"); });
    // The handler is attached while the entry is still waiting in the queue and has to work once
    // it starts at frame 18.
    auto idle = rig->state().AddAnimation(0, "Idle", true, 0);
    idle->onComplete.Add([](TrackEntry&) { Note("idle entry complete"); });
    engine.RunFrames(48);
    EXPECT_EQ(g_log,
              (Lines{"entry event Swish@3", "event Swish@3", "entry event Knife@9", "event Knife@9",
                     "entry complete@18", "complete Knife_Attack@18", "entry end@18", "end Knife_Attack@18",
                     "event Blink@33", "idle entry complete@48", "complete Idle@48"}));
}

TEST_F(SkeletonAnimationTest, ZeroUpdateShowsTheStartWithoutFiringItTwice) {
    for (bool loop : {false, true}) {
        Engine e(FixtureOptions());
        g_log.clear();
        SkeletonAnimation* rig = MakeRig();
        Listen(rig->state());
        rig->state().SetAnimation(0, "Flash", loop);
        // The first zero update raises the event at time 0; the second, and the first real frame,
        // must not raise it again.
        rig->state().Update(0);
        rig->state().Update(0);
        e.RunFrames(20);
        const Lines once{"event Start@0", "complete Flash@15"};
        // When looping, the event at time 0 belongs to each pass, so it comes again with the wrap
        // at frame 15, after the completion. The run stops at frame 20, before the second pass
        // completes.
        const Lines everyLoop{"event Start@0", "complete Flash@15", "event Start@15"};
        EXPECT_EQ(g_log, loop ? everyLoop : once) << loop;
    }
}

TEST_F(SkeletonAnimationTest, TimeScalesMultiply) {
    struct Case {
        float rigScale, entryScale;
        int frame;  // of the knife event at 0.3 s; 0 for never
    };
    // At double speed the event is due after 0.15 s, or 4.5 frames, and so is raised on frame 5,
    // the first to pass it. Scales of 2 and 0.5 cancel out to frame 9.
    for (const Case& c : {Case{1, 1, 9}, Case{2, 1, 5}, Case{1, 0.5f, 18}, Case{2, 0.5f, 9}, Case{0, 1, 0}}) {
        Engine e(FixtureOptions());
        g_log.clear();
        SkeletonAnimation* rig = MakeRig();
        rig->timeScale = c.rigScale;
        rig->state().SubscribeEvent("Knife", [](TrackEntry&, const RigEvent& ev) { Note(ev.name); });
        rig->state().SetAnimation(0, "Knife_Attack", false)->timeScale = c.entryScale;
        e.RunFrames(30);
        EXPECT_EQ(g_log, c.frame ? Lines{"Knife@" + std::to_string(c.frame)} : Lines{})
            << c.rigScale << " " << c.entryScale;
    }
}

TEST_F(SkeletonAnimationTest, SettingTrackTimeSkipsTheEventsPassedOver) {
    SkeletonAnimation* rig = MakeRig();
    Listen(rig->state());
    // The jump passes 0.1 s and 0.3 s without raising Swish or Knife. The remaining 0.1 s of the
    // 0.6 s take three frames.
    rig->state().SetAnimation(0, "Knife_Attack", false)->SetTrackTime(0.5f);
    engine.RunFrames(10);
    EXPECT_EQ(g_log, Lines{"complete Knife_Attack@3"});
}

// An entry past its end passes nothing while only its time moves, and hears its events again once it is
// made to loop or its time is set back.
TEST_F(SkeletonAnimationTest, AnEndedEntryPlaysOnOnceLoopedOrSetBack) {
    SkeletonAnimation* rig = MakeRig();
    Listen(rig->state());
    auto entry = rig->state().SetAnimation(0, "Knife_Attack", false);
    engine.RunFrames(30);
    g_log.clear();
    // Track time is 1.0 s by now, which as a loop is 0.4 s into the second pass, beyond both of
    // its events. What comes next is the completion at 1.2 s, frame 36, then Swish at 1.3 s and
    // Knife at 1.5 s.
    entry->loop = true;
    engine.RunFrames(20);
    EXPECT_EQ(g_log, (Lines{"complete Knife_Attack@36", "event Swish@39", "event Knife@45"}));
    g_log.clear();
    // At frame 50 the time is well past 0.6 s, so without looping the entry counts as ended and
    // the next ten frames stay silent. A loop would have completed at frame 54.
    entry->loop = false;
    engine.RunFrames(10);
    // Set back at frame 60 to 0.2 s, which is already past Swish. Knife is 0.1 s away, at frame
    // 63, and the end 0.4 s away, at frame 72.
    entry->SetTrackTime(0.2f);
    engine.RunFrames(15);
    EXPECT_EQ(g_log, (Lines{"event Knife@63", "complete Knife_Attack@72"}));
}

TEST_F(SkeletonAnimationTest, HandlersAreRemovedByIdAndFilteredByName) {
    SkeletonAnimation* rig = MakeRig();
    AnimationState& state = rig->state();
    // The id comes from the same list as onEvent.Add, which is why onEvent.Remove accepts it
    // below.
    const int knife =
        state.SubscribeEvent("Knife", [](TrackEntry&, const RigEvent& e) { Note("knife " + e.name); });
    // Declared before the handler, which captures it by reference: the id is known once Add
    // returns, and the handler reads it when an event is raised.
    int all = 0;
    all = state.onEvent.Add([&state, &all](TrackEntry&, const RigEvent& e) {
        Note("all " + e.name);
        state.onEvent.Remove(all);  // removed while raised: heard once
    });
    state.SetAnimation(0, "Knife_Attack", true);
    engine.RunFrames(18);
    state.onEvent.Remove(knife);
    state.onEvent.Remove(knife);  // harmless the second time
    // The second pass would raise Swish at frame 21 and Knife at frame 27; the log stays unchanged
    // because both handlers are gone.
    engine.RunFrames(18);
    EXPECT_EQ(g_log, (Lines{"all Swish@3", "knife Knife@9"}));
}

TEST_F(SkeletonAnimationTest, SkeletonFindsBonesAndSlotsAndShowsAttachments) {
    SkeletonAnimation* rig = MakeRig();
    rig->transform()->localPosition = {10, 0, 0};
    rig->transform()->localScale = {2, 2, 2};
    Skeleton& skeleton = rig->skeleton();
    ASSERT_NE(skeleton.FindBone("Locator"), nullptr);
    // A bone's WorldPosition is in the rig's own space and ignores the object's transform.
    // BonePosition applies it: 10 + 2 * 0.5 = 11 and 2 * 4.5 = 9.
    EXPECT_EQ(skeleton.FindBone("Locator")->WorldPosition(), (Vector3{0.5f, 4.5f, 0}));
    EXPECT_EQ(rig->BonePosition("Locator"), (Vector3{11, 9, 0}));
    EXPECT_EQ(rig->BonePosition("Tail"), std::nullopt);

    Skeleton::Slot* head = skeleton.FindSlot("head");
    Skeleton::Slot* weapon = skeleton.FindSlot("weapon");
    ASSERT_TRUE(head && weapon);
    EXPECT_EQ(head->attachment, "head_a");
    EXPECT_EQ(head->region, "perp/head_a");
    EXPECT_EQ(weapon->attachment, "");
    EXPECT_EQ(weapon->color, (Color{1, 0.5f, 0.5f, 1}));
    EXPECT_EQ(weapon->bone, skeleton.FindBone("Locator"));

    EXPECT_TRUE(skeleton.SetAttachment("weapon", "gun"));
    EXPECT_EQ(weapon->region, "weapons/gun");
    // Created before the failing calls, so that it catches their errors. Each of the three logs
    // one, and the weapon keeps its gun.
    LogCapture capture;
    EXPECT_FALSE(skeleton.SetAttachment("weapon", "cannon"));
    EXPECT_FALSE(skeleton.SetAttachment("tail", "gun"));
    EXPECT_FALSE(skeleton.SetSkin("unarmed"));
    EXPECT_EQ(capture.Count(LogLevel::Error, "SkeletonAnimation on 'Perp'"), 3);
    EXPECT_EQ(weapon->attachment, "gun");
    EXPECT_TRUE(skeleton.SetAttachment("weapon", ""));
    EXPECT_EQ(weapon->region, "");

    EXPECT_TRUE(skeleton.SetSkin("armed"));
    EXPECT_EQ(weapon->attachment, "gun");
    EXPECT_EQ(head->attachment, "head_b");
    // Goes back to the rig's setup attachments, not to those the "armed" skin has just put on.
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(head->attachment, "head_a");
    EXPECT_EQ(weapon->attachment, "");

    ASSERT_NE(rig->FindAnimation("Knife_Attack"), nullptr);
    EXPECT_FLOAT_EQ(rig->FindAnimation("Knife_Attack")->duration, 0.6f);
    EXPECT_EQ(rig->FindAnimation("Nope"), nullptr);
}

TEST_F(SkeletonAnimationTest, FieldsChooseSkinAndStartingAnimation) {
    auto* rig = GameObject::Create("Perp")->AddComponent<SkeletonAnimation>();
    rig->skin = "armed";
    rig->startingAnimation = "Idle";
    rig->loop = true;
    // The rig name is set last, so the skin and the starting animation have to wait until the
    // rig's data can be used.
    rig->rig = "Perp";
    engine.RunFrames(31);
    EXPECT_EQ(rig->skeleton().FindSlot("weapon")->attachment, "gun");
    auto current = rig->state().GetCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->animationName(), "Idle");
    EXPECT_TRUE(current->loop);
    // One frame into the second pass the track time is 31/30 s; it isn't wrapped to the 1 s
    // duration.
    EXPECT_NEAR(current->trackTime(), 31 / 30.0f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, BrokenRigLogsFileAndFieldOnce) {
    struct Case {
        const char* rig;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Missing", {"rig \"Missing\"", "no file", "rigs/Missing.json"}},
        {"BadField", {"rigs/BadField.json", "animations[0].duration: expected a number"}},
        {"BadEvent", {"rigs/BadEvent.json", "animations[0].events[0].time: outside the animation"}},
        {"BadParent", {"rigs/BadParent.json", "bones[0].parent: no bone 'body' listed before it"}},
    };
    for (const Case& c : cases) {
        Engine e(FixtureOptions());
        LogCapture capture;
        SkeletonAnimation* rig = MakeRig(c.rig);
        // A second component with the same broken rig, run for two frames, must not log the
        // failure again.
        MakeRig(c.rig);
        e.RunFrames(2);
        // Checked before SetAnimation below, which logs an error of its own. The assertion also
        // guarantees that Lines()[0] exists.
        ASSERT_EQ(capture.Lines().size(), 1u) << c.rig;
        for (const std::string& part : c.expected)
            EXPECT_NE(capture.Lines()[0].text.find(part), std::string::npos) << capture.Lines()[0].text;
        EXPECT_EQ(rig->data(), nullptr);
        EXPECT_EQ(rig->state().SetAnimation(0, "Idle", true), nullptr);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "no animation 'Idle'"));
        // Without data the state and the skeleton can still be called; lookups come back null.
        EXPECT_EQ(rig->skeleton().FindBone("root"), nullptr);
    }
}

TEST_F(SkeletonAnimationTest, OnlyLiveEnabledRigsAdvance) {
    SkeletonAnimation* doomed = MakeRig();
    SkeletonAnimation* paused = MakeRig();
    doomed->state().SubscribeEvent("Knife", [](TrackEntry&, const RigEvent&) { Note("doomed"); });
    doomed->state().SetAnimation(0, "Knife_Attack", false);
    auto entry = paused->state().SetAnimation(0, "Knife_Attack", false);
    engine.RunFrames(3);
    Destroy(doomed->gameObject());
    paused->SetEnabled(false);
    // Runs to frame 23, well past frame 9, where the destroyed rig would have raised its knife
    // event.
    engine.RunFrames(20);
    EXPECT_TRUE(g_log.empty());
    EXPECT_NEAR(entry->trackTime(), 3 / 30.0f, 1e-5f);
    paused->SetEnabled(true);
    engine.RunFrame();
    // Time spent disabled isn't made up: one frame after enabling, the entry has moved on from
    // 3/30 s to 4/30 s.
    EXPECT_NEAR(entry->trackTime(), 4 / 30.0f, 1e-5f);
}

}  // namespace
