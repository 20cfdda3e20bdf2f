#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "game/presentation/DisableChargedEffectOnExit.h"
#include "game/presentation/KorvanFpsInReadyStance.h"
#include "game/presentation/KorvanIntimidationReadyForPerpResponse.h"
#include "game/presentation/KorvanPlaySFX.h"
#include "game/presentation/KorvanThrowWeaponOnExit.h"
#include "game/presentation/KorvanTurnOffWeaponOnExit.h"
#include "game/presentation/KorvanWeaponReadyForLightChanges.h"
#include "game/presentation/KorvanWeaponReadyForNeedleChanges.h"
#include "tests/game/presentation/AudioTestRig.h"
#include "tests/support/FightWorld.h"

using namespace game;
using testsupport::FightWorld;

namespace {

using M = ModelAnimationController;
using Prop = engine::Ref<engine::GameObject> M::*;

engine::Animator& AnyAnimator() {
    return *engine::GameObject::Create("Animator")->AddComponent<engine::Animator>();
}

// A second, full-body model with props of its own, registered with the hero after the first-person one.
ModelAnimationController* AddViewedModel(FightWorld& w) {
    auto object = std::make_unique<engine::GameObject>("ViewedKorvan");
    auto* model = object->AddComponent<M>();
    model->isViewedKorvan = true;
    for (Prop prop :
         {&M::nightstick, &M::bootKnife, &M::shotgun, &M::mk2Pellator, &M::snubGun, &M::pikeron, &M::medPack,
          &M::armourPack, &M::polygraph, &M::handcuffs, &M::mk1Pellator, &M::empGrenade, &M::flashBangGrenade,
          &M::plasmaGrenade, &M::concussionGrenade, &M::fragGrenade, &M::smokeGrenade, &M::chokeGrenade})
        model->*prop =
            engine::Ref<engine::GameObject>(engine::GameObject::Create("Prop", object->transform()));
    w.hero->gameObject()->AdoptChild(std::move(object));
    return model;
}

}  // namespace

// The weapon hooks put the state's weapon away on every hero model; all but the baton, the med pack, the
// handcuffs and the armour pack also turn the first-person model to face ahead; the rifle's brings the
// camera's near plane back.
TEST(HeroAnimatorHooks, TurnOffPutsTheWeaponAwayOnEveryModel) {
    struct Case {
        KorvanWeapon weapon;
        Prop prop;
        bool faceAhead;
    } cases[] = {
        {KorvanWeapon::Nightstick, &M::nightstick, false},
        {KorvanWeapon::BootKnife, &M::bootKnife, true},
        {KorvanWeapon::PellatorMk2, &M::mk2Pellator, true},
        {KorvanWeapon::ConcussionGrenade, &M::concussionGrenade, true},
        {KorvanWeapon::FlashGrenade, &M::flashBangGrenade, true},
        {KorvanWeapon::FragGrenade, &M::fragGrenade, true},
        {KorvanWeapon::ChokeGas, &M::chokeGrenade, true},
        {KorvanWeapon::PlasmaGrenade, &M::plasmaGrenade, true},
        {KorvanWeapon::SmokeGrenade, &M::smokeGrenade, true},
        {KorvanWeapon::EMPGrenade, &M::empGrenade, true},
        {KorvanWeapon::Shotgun, &M::shotgun, true},
        {KorvanWeapon::Sniper, &M::pikeron, true},
        {KorvanWeapon::HealthPack, &M::medPack, false},
        {KorvanWeapon::Polygraph, &M::polygraph, true},
        {KorvanWeapon::SnubGun, &M::snubGun, true},
        {KorvanWeapon::Handcuffs, &M::handcuffs, false},
        {KorvanWeapon::PellatorMk1, &M::mk1Pellator, true},
        {KorvanWeapon::ArmourPack, &M::armourPack, false},
    };
    FightWorld w;
    ModelAnimationController* fps = w.AddHeroModels();
    ModelAnimationController* viewed = AddViewedModel(w);
    auto* camera = engine::GameObject::Create("Lens")->AddComponent<engine::Camera>();
    w.camera->perspectiveCamera = engine::Ref<engine::Camera>(camera);
    engine::Animator& animator = AnyAnimator();
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.weapon));
        (fps->*c.prop)->SetActive(true);
        (viewed->*c.prop)->SetActive(true);
        fps->transform()->localEulerAngles = {0, 30, 0};
        camera->nearClipPlane = 0.1f;
        KorvanTurnOffWeaponOnExit hook;
        hook.korvanWeapon = c.weapon;
        hook.OnStateExit(animator);
        EXPECT_FALSE((fps->*c.prop)->activeSelf());
        EXPECT_FALSE((viewed->*c.prop)->activeSelf());
        EXPECT_EQ(fps->transform()->localEulerAngles.y, c.faceAhead ? 0 : 30);
        EXPECT_EQ(camera->nearClipPlane, c.weapon == KorvanWeapon::Sniper ? 0.3f : 0.1f);
    }
}

// The throw hook makes the knife or grenade's copy follow the hand; for any other weapon it only logs
// the throw it cannot make.
TEST(HeroAnimatorHooks, ThrowHookFollowsTheHandAndThrowsOnlyKnivesAndGrenades) {
    FightWorld w;
    DebugManager::Instance()->debug = true;
    engine::LogCapture log;
    w.AddHeroModels();
    engine::Animator& animator = AnyAnimator();
    KorvanThrowWeaponOnExit knife;
    knife.korvanWeapon = KorvanWeapon::BootKnife;
    knife.OnStateEnter(animator);
    EXPECT_TRUE(w.thrown->knifeFollowModel);
    KorvanThrowWeaponOnExit baton;
    baton.korvanWeapon = KorvanWeapon::Nightstick;
    baton.OnStateEnter(animator);
    baton.OnStateExit(animator);
    EXPECT_EQ(log.Count("Throwing Nightstick"), 1);
    EXPECT_EQ(log.Count("no thrown move waits"), 0) << "nothing is thrown, so nothing is missed";
    EXPECT_FALSE(w.thrown->empFollowModel || w.thrown->fragFollowModel || w.thrown->chokeFollowModel);
}

// The flag hooks: the ready stance ends the encounter's wait, the intimidation lets the perp answer, the
// sidearms' states let their displays change, an attack state sounds.
TEST(HeroAnimatorHooks, FlagHooksSignalTheirWaiters) {
    FightWorld w;
    audio_test::AudioRig audio =
        audio_test::MakeAudio([](AudioManager& a) { a.korvanKnifeSlash = "Knife1"; });
    ModelAnimationController* fps = w.AddHeroModels();
    engine::Animator& animator = AnyAnimator();
    w.manager->waitingOnKorvanToBeReady = true;
    KorvanFpsInReadyStance().OnStateEnter(animator);
    EXPECT_FALSE(w.manager->waitingOnKorvanToBeReady);
    KorvanIntimidationReadyForPerpResponse().OnStateEnter(animator);
    EXPECT_TRUE(w.manager->readyForPerpAnswer);
    KorvanWeaponReadyForLightChanges().OnStateEnter(animator);
    KorvanWeaponReadyForNeedleChanges().OnStateEnter(animator);
    EXPECT_TRUE(fps->readyForLightChanges);
    EXPECT_TRUE(fps->readyForNeedleChanges);
    KorvanPlaySFX sound;
    sound.korvanAttackSFX = KorvanAttackSFX::KnifeSlash;
    sound.OnStateEnter(animator);
    EXPECT_EQ(audio.Recorder().Count("Knife1"), 1);
}

// Without the hero's manager the weapon hooks log and do nothing; the other hooks do nothing without
// their managers, as on the menus, where the models live on between fights.
TEST(HeroAnimatorHooks, WithoutTheirManagersHooksDoNothing) {
    engine::Engine e;
    DebugManager* debug = engine::GameObject::Create("Debug")->AddComponent<DebugManager>();
    debug->debug = true;
    engine::LogCapture log;
    engine::Animator& animator = AnyAnimator();
    KorvanThrowWeaponOnExit thrown;
    thrown.korvanWeapon = KorvanWeapon::FragGrenade;
    thrown.OnStateEnter(animator);
    thrown.OnStateExit(animator);
    KorvanTurnOffWeaponOnExit putAway;
    putAway.korvanWeapon = KorvanWeapon::Shotgun;
    putAway.OnStateExit(animator);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No instance of Player Character Manager"), 3);
    EXPECT_EQ(log.Count("Turning off Shotgun"), 1);
    KorvanFpsInReadyStance().OnStateEnter(animator);
    KorvanIntimidationReadyForPerpResponse().OnStateEnter(animator);
    KorvanWeaponReadyForLightChanges().OnStateEnter(animator);
    DisableChargedEffectOnExit().OnStateExit(animator);
    KorvanPlaySFX().OnStateEnter(animator);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 3);
}
