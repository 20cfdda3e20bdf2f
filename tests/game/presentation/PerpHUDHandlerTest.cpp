/*
 * Checks the status line and the courage bar that the HUD shows for a perp. The status test sets
 * flags by hand and calls a static formatter, so it needs no HUD object and runs no frames. The
 * interrogation test builds a HUD from bare objects, opens it on a perp, lowers that perp's
 * courage and runs frames to watch the bar follow. The panel must be opened first, because the
 * later update call takes no perp.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/PerpManager.h"
#include "game/presentation/PerpHUDHandler.h"
#include "tests/support/FightWorld.h"

using namespace game;
using testsupport::FightWorld;

namespace {

// The status line reads the knocked-out state first, then the surrender, death, and the effects in
// their fixed order.
TEST(PerpHUDHandler, TheStatusLineNamesTheStateThenTheEffectsInOrder) {
    // Effects follow Knocked Out but are dropped after Subdued: the second row lists bleeding and
    // blinded, while the third bleeds too and still reads only Subdued.
    struct Row {
        bool knockedOut, subdued, dead, bleeding, dazed, blinded, burning, frozen;
        const char* status;
    } rows[] = {
        {false, false, false, false, false, false, false, false, "None"},
        {true, false, false, true, false, true, false, false, "Knocked Out, Bleeding, Blinded"},
        {false, true, false, true, false, false, false, false, "Subdued"},
        {false, false, true, false, false, false, false, false, "Dead"},
        {false, false, false, true, false, true, false, true, "Bleeding, Blinded, Frozen"},
        {false, false, false, false, true, false, true, false, "Dazed, Burning"},
    };
    for (const Row& r : rows) {
        FightWorld w;
        PerpManager* perp = w.AddPerp(50, 0);
        perp->isKnockedOut = r.knockedOut;
        perp->isSubdued = r.subdued;
        perp->isDead = r.dead;
        perp->isBleeding = r.bleeding;
        perp->isDazed = r.dazed;
        perp->isBlinded = r.blinded;
        perp->isBurning = r.burning;
        // Frozen is read from the nameplate, the other flags from the perp itself.
        perp->nameplate->isFrozen = r.frozen;
        EXPECT_EQ(PerpHUDHandler::GetStatusEffect(*perp), r.status);
    }
}

// The interrogation panel's courage bar slides to the new value over 1 / speed seconds while its number
// jumps at once; closing the panel stops the slide.
TEST(PerpHUDHandler, TheInterrogationCourageBarSlidesWhileItsNumberJumps) {
    FightWorld w;
    auto* root = engine::GameObject::Create("PerpHUD");
    auto* hud = root->AddComponent<PerpHUDHandler>();
    auto part = [root](const char* name) {
        auto* o = engine::GameObject::Create(name);
        o->transform()->SetParent(root->transform());
        return o;
    };
    hud->perpDetailsObject = engine::Ref<engine::GameObject>(part("Details"));
    hud->perpInterrogationInfoRoot = engine::Ref<engine::GameObject>(part("Interrogation"));
    hud->interrogationPerpNameText = engine::Ref<engine::Text>(part("Name")->AddComponent<engine::Text>());
    hud->couragePointsInterrogation = engine::Ref<engine::Image>(part("Bar")->AddComponent<engine::Image>());
    hud->couragePointsNumberTextInterrogation =
        engine::Ref<engine::Text>(part("Number")->AddComponent<engine::Text>());
    PerpManager* perp = w.AddPerp(50, 0);
    perp->maxCourageCount = 100;
    perp->currentCourageCount = 60;
    // Opening sets the bar without a slide or a frame: 60 of 100 fills it to 0.6.
    hud->SetUpInterrogationInfo(perp);
    EXPECT_FLOAT_EQ(hud->couragePointsInterrogation->fillAmount(), 0.6f);
    EXPECT_TRUE(hud->perpInterrogationInfoRoot->activeSelf());

    perp->currentCourageCount = 30;
    hud->UpdateCourage();
    // Half of a one-second slide from 0.6 to 0.3 leaves the bar at 0.45; the tolerance allows for
    // frame timing.
    w.engine->RunFor(0.5);
    EXPECT_NEAR(hud->couragePointsInterrogation->fillAmount(), 0.45f, 0.02f);
    EXPECT_EQ(hud->couragePointsNumberTextInterrogation->text, "30");
    // This runs past the slide's end, so the bar must stop at 0.3 and not overshoot.
    w.engine->RunFor(1);
    EXPECT_FLOAT_EQ(hud->couragePointsInterrogation->fillAmount(), 0.3f);

    hud->TurnOffHUD();
    EXPECT_FALSE(hud->updateCourage);
    EXPECT_FALSE(hud->perpDetailsObject->activeSelf());
    EXPECT_FALSE(hud->perpInterrogationInfoRoot->activeSelf());
}

}  // namespace
