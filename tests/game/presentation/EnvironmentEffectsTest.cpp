/*
 * Checks the timed and switched effects of the surroundings: grenade explosions, smoke and the
 * scene light. Each test builds its own engine, hands the controller objects that start hidden,
 * and compares their active state before and after a delay runs out. The delays are about one
 * second for a grenade and five for smoke, and the clock is stopped just before or just after
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameTypes.h"
#include "game/presentation/EnvironmentGrenadeController.h"
#include "game/presentation/EnvironmentSmokeController.h"
#include "game/presentation/LightControl.h"
#include "game/presentation/MainLightHandler.h"
#include "tests/game/presentation/AudioTestRig.h"

using namespace engine;
using namespace game;

namespace {

// Hidden from the start so that a later active state can only come from the controller under test.
GameObject* Hidden(const char* name) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(false);
    return o;
}

TEST(EnvironmentGrenadeController, EachGrenadeShowsItsExplosionWithItsSoundAndTheOffTimerIsNeverCancelled) {
    RegisterEngineTypes();
    RegisterGameTypes();
    Preferences::OpenInMemory();
    Engine e;
    audio_test::AudioRig rig = audio_test::MakeAudio([](AudioManager& a) {
        a.explosionNuke = "Knife1";
        a.explosionLightning = "Fire1";
    });
    auto* grenades = GameObject::Create("Grenades")->AddComponent<EnvironmentGrenadeController>();
    grenades->fragGrenade = Hidden("Frag");
    grenades->chokeGrenade = Hidden("Choke");
    grenades->concussionGrenade = Hidden("Concussion");
    grenades->flashBangGrenade = Hidden("FlashBang");
    grenades->empGrenade = Hidden("Emp");
    rig.Recorder().Clear();
    // Holds pointers to the controller's own references, so the object shown can also be compared
    // with activeGrenade.
    const std::pair<GrenadeTypes, Ref<GameObject>*> shown[] = {
        {GrenadeTypes::frag, &grenades->fragGrenade},
        {GrenadeTypes::choke, &grenades->chokeGrenade},
        {GrenadeTypes::concussion, &grenades->concussionGrenade},
        {GrenadeTypes::flash, &grenades->flashBangGrenade},
        {GrenadeTypes::emp, &grenades->empGrenade},
    };
    for (const auto& [type, object] : shown) {
        grenades->TurnOnGrenade(type);
        EXPECT_TRUE((*object)->activeSelf()) << EnumName(type);
        EXPECT_EQ(grenades->activeGrenade, *object);
        // Lets the off timer finish before the next grenade. As timers are not cancelled, a
        // shorter wait would let one round hide the next round's explosion.
        e.RunFor(1.05);
        EXPECT_FALSE((*object)->activeSelf()) << EnumName(type);
    }
    // The first four grenades share the nuke clip; only emp uses the lightning one.
    EXPECT_EQ(rig.Recorder().ClipNames(),
              (std::vector<std::string>{"Knife1", "Knife1", "Knife1", "Knife1", "Fire1"}));

    // A second grenade half a second later goes with the first one's timer.
    grenades->TurnOnGrenade(GrenadeTypes::frag);
    // Frag starts at 0 s and emp at 0.5 s. At 1.05 s the frag timer has run and hidden emp, which
    // has had only 0.55 s.
    e.RunFor(0.5);
    grenades->TurnOnGrenade(GrenadeTypes::emp);
    e.RunFor(0.55);
    EXPECT_FALSE(grenades->empGrenade->activeSelf());
}

TEST(EnvironmentSmokeController, TheSmokeIsHiddenFiveSecondsAfterItsEmissionStops) {
    Engine e;
    GameObject* smokeObject = Hidden("GreenSmoke");
    auto* alphaBlend = smokeObject->AddComponent<ParticleSystem>();
    // A child of the alpha-blend object, so hiding that one object takes both particle systems off
    // the screen.
    auto* smoke = GameObject::Create("Smoke", smokeObject->transform())->AddComponent<ParticleSystem>();
    auto* controller = GameObject::Create("Smoke")->AddComponent<EnvironmentSmokeController>();
    controller->greenSmokeAlphaBlend = alphaBlend;
    controller->greenSmoke = smoke;

    controller->TurnOffSmoke();  // not shown: nothing
    e.RunFrames(1);
    // Still on, which shows that the call on hidden smoke did not touch the emission.
    EXPECT_TRUE(alphaBlend->emission.enabled);

    controller->TurnOnSmoke();
    EXPECT_TRUE(smokeObject->activeSelf());
    controller->TurnOffSmoke();
    // Emission ends at once while the object stays active, so particles already in the air are not
    // cut off.
    EXPECT_FALSE(alphaBlend->emission.enabled);
    EXPECT_FALSE(smoke->emission.enabled);
    e.RunFor(4.9);
    EXPECT_TRUE(smokeObject->activeSelf());
    e.RunFor(0.15);
    EXPECT_FALSE(smokeObject->activeSelf());
    // Switched back on while hidden; otherwise the next TurnOnSmoke would show an object that
    // emits nothing.
    EXPECT_TRUE(alphaBlend->emission.enabled);
    EXPECT_TRUE(smoke->emission.enabled);

    controller->TurnOnSmoke();
    // Hides the smoke in the same call, with no five-second wait, and must leave emission on for
    // the next use.
    controller->TurnOffSmokeInstantlyOnCleanUp();
    EXPECT_FALSE(smokeObject->activeSelf());
    EXPECT_TRUE(alphaBlend->emission.enabled);
}

TEST(LightControl, ASceneLightReplacesTheMainLightWhileItIsOnAndTakesItsAngles) {
    Engine e;
    GameObject* mainLight = GameObject::Create("MainLight");
    mainLight->AddComponent<Light>();
    mainLight->AddComponent<MainLightHandler>();
    GameObject* sceneLight = Hidden("SceneLight");
    // Added while the object is inactive, so it is first enabled by the SetActive below, when the
    // main light is already there.
    auto* control = sceneLight->AddComponent<LightControl>();
    sceneLight->SetActive(true);
    EXPECT_FALSE(mainLight->activeSelf());
    control->ChangeXRotation(30);
    // Each call sets its own axis and keeps the other, so 30 and then 45 give (30, 45, 0).
    control->ChangeYRotation(45);
    EXPECT_EQ(sceneLight->transform()->localEulerAngles, (Vector3{30, 45, 0}));
    sceneLight->SetActive(false);
    EXPECT_TRUE(mainLight->activeSelf());
}

}  // namespace
