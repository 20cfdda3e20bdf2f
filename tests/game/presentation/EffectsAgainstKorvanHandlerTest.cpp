/*
 * Checks which overlays and texts a hit on the player brings up, and for how long. The fixture
 * gives the handler a full set of hidden overlays; each test fires triggers and moves the engine's
 * clock on, so that the handler's timed routines run. The times are picked to fall on either side
 * of an overlay's 0.7 s. Where the handler picks by chance, the test scripts the random numbers
 * first.
 */
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Random.h"
#include "game/presentation/EffectsAgainstKorvanHandler.h"

using namespace engine;
using namespace game;

namespace {

struct KorvanEffects : ::testing::Test {
    Engine e;
    EffectsAgainstKorvanHandler* fx = nullptr;

    // Starts hidden, so an overlay found shown later must have been turned on by a trigger.
    Ref<GameObject> Overlay(const char* name) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    void SetUp() override {
        fx = GameObject::Create("KorvanEffects")->AddComponent<EffectsAgainstKorvanHandler>();
        fx->korvanScreenDamage = Overlay("ScreenDamage");
        fx->korvanRightPunched = Overlay("RightPunched");
        fx->korvanLeftPunched = Overlay("LeftPunched");
        fx->korvanSlashed01 = Overlay("Slashed01");
        fx->korvanSlashed02 = Overlay("Slashed02");
        fx->korvanSlashed03 = Overlay("Slashed03");
        fx->missedText = Overlay("Missed");
        fx->dodgedText = Overlay("Dodged");
        fx->korvanRightKicked = Overlay("RightKicked");
        fx->korvanLeftKicked = Overlay("LeftKicked");
    }
    // The script belongs to Random and not to this fixture, so leftover numbers would be drawn by
    // the next test.
    void TearDown() override { Random::ClearScript(); }
    static bool Shown(const Ref<GameObject>& o) { return o->activeSelf(); }
};

// A hit for 0: no screen damage; the dodged text comes with the overlay the perp's animation starts next.
TEST_F(KorvanEffects, ADodgedHitShowsItsTextWithTheNextOverlayOnly) {
    fx->ResetTriggers();
    fx->TriggerDodgedText();
    e.RunFrames(1);
    EXPECT_FALSE(Shown(fx->dodgedText));
    EXPECT_FALSE(Shown(fx->korvanScreenDamage));
    fx->TriggerPunchLeftEffect();
    EXPECT_TRUE(Shown(fx->korvanLeftPunched));
    EXPECT_TRUE(Shown(fx->dodgedText));
    e.RunFor(0.7);
    EXPECT_FALSE(Shown(fx->korvanLeftPunched));
    EXPECT_FALSE(Shown(fx->dodgedText));
    EXPECT_FALSE(fx->korvanDodged);
    // The next hit's reset takes a pending dodge away before any overlay shows it.
    fx->TriggerDodgedText();
    fx->ResetTriggers();
    fx->TriggerPunchRightEffect();
    EXPECT_FALSE(Shown(fx->dodgedText));
}

// The second miss starts at 0.4 s. At 0.75 s the first one's timer has run out and hides the text,
// although the second is only 0.35 s old.
TEST_F(KorvanEffects, AMissShowsItsTextForItsTimeAndSeveralMayRun) {
    fx->ResetTriggers();
    fx->TriggerMissText();
    EXPECT_TRUE(Shown(fx->missedText));
    e.RunFor(0.4);
    fx->TriggerMissText();
    e.RunFor(0.35);
    EXPECT_FALSE(Shown(fx->missedText)) << "the first miss hides the text it shares";
    EXPECT_FALSE(fx->perpMissed);
    EXPECT_FALSE(Shown(fx->korvanScreenDamage));
}

// The second flash starts at 0.5 s and so ends at 1.2 s. The check at 1.0 s would fail if the
// first timer, due at 0.7 s, were still running; by 1.25 s the screen is clear.
TEST_F(KorvanEffects, ADamagingHitFlashesTheScreenAndANewOneRestartsIt) {
    fx->ResetTriggers();
    fx->TriggerDamageOverlay();
    EXPECT_TRUE(Shown(fx->korvanScreenDamage));
    EXPECT_FALSE(Shown(fx->dodgedText));
    e.RunFor(0.5);
    fx->TriggerDamageOverlay();
    e.RunFor(0.5);
    EXPECT_TRUE(Shown(fx->korvanScreenDamage)) << "the second flash runs its own 0.7 s";
    e.RunFor(0.25);
    EXPECT_FALSE(Shown(fx->korvanScreenDamage));
}

TEST_F(KorvanEffects, ASecondSlashWithinTheOverlayTimeReplacesTheFirst) {
    // Used up in order of the calls: 0.2 picks the first slash, 0.9 the third, and 0.6 is left for
    // the kick at the end.
    Random::ScriptFloats({0.2f, 0.9f, 0.6f});
    fx->TriggerSlashEffect(nullptr);
    EXPECT_TRUE(Shown(fx->korvanSlashed01));
    e.RunFor(0.3);
    fx->TriggerSlashEffect(nullptr);
    EXPECT_FALSE(Shown(fx->korvanSlashed01));
    EXPECT_TRUE(Shown(fx->korvanSlashed03));
    // Now 0.8 s after the first slash, whose routine would have fired at 0.7 s, and 0.5 s after
    // the second, which lasts until 1.0 s.
    e.RunFor(0.5);
    EXPECT_TRUE(Shown(fx->korvanSlashed03)) << "the stopped routine did not hide the new overlay";
    e.RunFor(0.25);
    EXPECT_FALSE(Shown(fx->korvanSlashed03));
    // A kick above one half is the left one.
    fx->TriggerKickEffect();
    EXPECT_TRUE(Shown(fx->korvanLeftKicked));
    EXPECT_FALSE(Shown(fx->korvanRightKicked));
}

}  // namespace
