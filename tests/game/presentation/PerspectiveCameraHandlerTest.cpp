#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/Mathf.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/BoxCollider.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "game/presentation/EffectsAgainstPerpHandler.h"
#include "game/presentation/MuzzleFlashManager.h"
#include "game/presentation/PerspectiveCameraHandler.h"
#include "tests/game/presentation/AudioTestRig.h"
#include "tests/support/FightWorld.h"

using namespace game;
using testsupport::FightWorld;
using testsupport::HeroCard;
using testsupport::PerpAttackCard;
using Damage = CardEffect::EffectType;

namespace {

// A fight with the shipped hero models (their muzzle flashes), hit feedback with an effect per perp,
// and perps on the standard rig idling bare-handed, so that flashes, overlays and recoils can be seen.
struct CameraWorld {
    FightWorld w;
    std::vector<PerpManager*> perps;
    std::vector<engine::GameObject*> hits;  // the overlay each perp shows for a plain shot

    explicit CameraWorld(int perpCount = 1) {
        w.AddFeedback();
        w.AddHeroModels();
        auto* feedback = EffectsAgainstPerpHandler::Instance();
        for (int i = 0; i < perpCount; ++i) {
            auto* perp = w.AddPerp(50, 0, {PerpAttackCard(9, 1)});
            perp->transform()->SetPosition({-4.0f + 4.0f * static_cast<float>(i), 0, 30});
            w.AddRig(perp, false, "Idle3_Parts Off");
            perps.push_back(perp);
            auto* hit = engine::GameObject::Create("Hit" + std::to_string(i));
            hit->SetActive(false);
            hits.push_back(hit);
            for (auto* slots : {&feedback->lethalProjectile, &feedback->punch, &feedback->kick,
                                &feedback->nightstick, &feedback->knife})
                slots->emplace_back(hit);
        }
        w.engine->RunFrame();
    }

    MovePtr HeroMove(KorvanReadyStance stance, EffectType effect, PerpManager* target,
                     std::vector<PerpManager*> selection = {}) {
        auto card = HeroCard(1, 1, Damage::Damage, 5, effect);
        w.hero->playedCardDetails = card;
        auto move = std::make_shared<Move>();
        card->CurrentLevelRow()->mainEffect->isLethal = false;
        move->moveEffect = card->CurrentLevelRow()->mainEffect;
        move->originPlayer = engine::Ref<PlayerCharacterManager>(w.hero);
        move->readyStance = stance;
        move->effectType = effect;
        move->modelAnimState = ModelAnimationState::Anim1;
        move->targetPerp = engine::Ref<PerpManager>(target);
        if (!selection.empty()) {
            // A selection is hit with the drag damage of each place in it.
            move->moveEffect->draggingDamage = std::vector<int32_t>(selection.size(), 5);
            move->selectedPerps.emplace();
            for (auto* p : selection) move->selectedPerps->emplace_back(p);
        }
        return move;
    }

    // Seconds of game time until the routine's presentation ends; -1 past two seconds.
    double SecondsToComplete(const std::function<void()>& start) {
        w.core->playerAnimationDone = false;
        const double from = engine::Time::timeAsDouble();
        start();
        if (!w.engine->RunUntil([&] { return w.core->playerAnimationDone; }, 2)) return -1;
        return engine::Time::timeAsDouble() - from;
    }

    std::string RigAnimation(int perp) const {
        return perps[perp]->perpCreator->perpSkeleAnim->state().GetCurrent(0)->animationName();
    }
};

// Every effect object of the muzzle flashes, to count those shown.
struct FlashEffects {
    std::vector<engine::GameObject*> all;
    template <class T>
    void operator()(const char*, T& field) {
        if constexpr (std::is_same_v<T, engine::Ref<engine::GameObject>>) {
            if (field) all.push_back(field.Get());
        } else if constexpr (std::is_same_v<T, std::vector<engine::Ref<engine::GameObject>>>) {
            for (auto& e : field)
                if (e) all.push_back(e.Get());
        }
    }
};

}  // namespace

// With the scene's waits, a melee card's close-up ends 1.0 s after it starts, a shot 0.2 s after, a run
// of shots after the sum of its waits; each routine ends on the first frame at or past its time.
TEST(CameraRoutines, PresentationsEndAfterTheirWaits) {
    CameraWorld c(2);
    auto& camera = *c.w.camera;
    EXPECT_NEAR(c.SecondsToComplete([&] {
        camera.MoveCameraToPerp(c.HeroMove(KorvanReadyStance::Fists, EffectType::Melee, c.perps[0]));
    }),
                1.0, 1.0 / 30);
    EXPECT_NEAR(c.SecondsToComplete([&] {
        camera.ProjectileRoutine(c.HeroMove(KorvanReadyStance::HandGun, EffectType::Bullet, c.perps[0]),
                                 false);
    }),
                0.2, 1.0 / 30);
    camera.multiShotWaits = std::vector<float>{0.3f, 0.4f};
    EXPECT_NEAR(c.SecondsToComplete([&] {
        camera.StartMultiShotRoutine(
            c.HeroMove(KorvanReadyStance::HandGun, EffectType::Bullet, nullptr, {c.perps[1], c.perps[0]}));
    }),
                0.7, 2.0 / 30);
    EXPECT_NEAR(c.SecondsToComplete([&] {
        camera.ThrownRoutine(c.HeroMove(KorvanReadyStance::FragGrenade, EffectType::Grenade, c.perps[0]));
    }),
                0.8, 2.0 / 30);
}

// The close-up moves the rig next to the perp in the world and puts its local place back at the end.
TEST(CameraRoutines, CloseUpReturnsTheRigToItsLocalPlace) {
    CameraWorld c;
    auto* holder = engine::GameObject::Create("CameraHolder");
    holder->transform()->localPosition = {10, 0, 0};
    auto* rig = engine::GameObject::Create("Rig", holder->transform());
    rig->transform()->localPosition = {1.51f, 5.9f, -12.69f};
    c.w.camera->parallaxCameraEffect = engine::Ref<engine::Transform>(rig->transform());
    c.w.camera->zoomOffset = {0, 4, -12};
    c.w.camera->MoveCameraToPerp(c.HeroMove(KorvanReadyStance::Kick, EffectType::Melee, c.perps[0]));
    c.w.engine->RunFor(0.5);
    EXPECT_LT(engine::Mathf::Distance(rig->transform()->position(), engine::Vector3{-4, 4, 18}), 1e-4f);
    c.w.engine->RunFor(0.6);
    EXPECT_TRUE(c.w.core->playerAnimationDone);
    EXPECT_LT(engine::Mathf::Distance(rig->transform()->localPosition, engine::Vector3{1.51f, 5.9f, -12.69f}),
              1e-4f);
}

// A shot at a stun-immune perp ends in the frame it starts, for every projectile card, showing no flash,
// overlay or recoil; the engine still lands the move on the perp.
TEST(CameraRoutines, ShotAtAStunImmunePerpEndsInTheSameFrameAndStillLands) {
    for (EffectType effect :
         {EffectType::Bullet, EffectType::Incendiary, EffectType::Stun, EffectType::HighEx,
          EffectType::Ricochet, EffectType::HotShot, EffectType::ArmourPiercing}) {
        SCOPED_TRACE(engine::EnumName(effect));
        CameraWorld c;
        PerpManager* perp = c.perps[0];
        perp->nameplate->isImmuneToStun = true;
        auto card = HeroCard(1, 1, Damage::Damage, 5, effect);
        card->isProjectile = true;
        card->korvanReadyStance = KorvanReadyStance::HandGun;
        card->modelAnimState = ModelAnimationState::Anim1;
        c.w.PlayHeroCard(card, perp);
        ASSERT_TRUE(
            c.w.engine->RunUntil([&] { return c.w.FindLog("--- Players move triggered ---") >= 0; }, 3));
        EXPECT_EQ(perp->nameplate->healthCount, 45) << "the damage lands in the frame the turn starts";
        EXPECT_FALSE(c.hits[0]->activeSelf());
        EXPECT_EQ(c.RigAnimation(0), "Idle3_Parts Off");
        auto* flashes = MuzzleFlashManager::Instance();
        for (auto* flash :
             {flashes->mk2SingleShot.Get(), flashes->mk2StunShot.Get(), flashes->mk2Incendiary.Get(),
              flashes->mk2HighEx.Get(), flashes->mk2Ricochet.Get(), flashes->mk2HotShot.Get(),
              flashes->mk2ArmourPiercing.Get()})
            EXPECT_FALSE(flash->activeSelf()) << flash->name;
    }
}

// Three perps and two waits: perps 0 and 1 are hit after their waits, perp 2 in the same frame as perp
// 1; the missing wait is logged once by the shots and once by the aim.
TEST(CameraRoutines, RunOfShotsWithFewerWaitsThanPerps) {
    CameraWorld c(3);
    DebugManager::Instance()->debug = true;
    engine::LogCapture log;
    c.w.camera->multiShotWaits = std::vector<float>{0.2f, 0.3f};
    const double start = engine::Time::timeAsDouble();
    c.w.camera->StartMultiShotRoutine(c.HeroMove(KorvanReadyStance::Shotgun, EffectType::Bullet, nullptr,
                                                 {c.perps[0], c.perps[1], c.perps[2]}));
    // When each perp is hit: its damage, its overlay, its recoil and its shot's flash, all in one frame.
    std::vector<double> hitAt(3, -1);
    std::vector<bool> shown(3, false);
    auto& rapidFire = MuzzleFlashManager::Instance()->arbitratorRapidFire;
    while (engine::Time::timeAsDouble() - start < 1) {
        c.w.engine->RunFrame();
        for (size_t i = 0; i < 3; ++i) {
            if (hitAt[i] >= 0 || c.perps[i]->nameplate->healthCount == 50) continue;
            hitAt[i] = engine::Time::timeAsDouble() - start;
            shown[i] = c.hits[i]->activeSelf() && c.RigAnimation(static_cast<int>(i)) == "Recoil" &&
                       rapidFire[i]->activeSelf();
        }
    }
    EXPECT_NEAR(hitAt[0], 0.2, 1.0 / 30);
    EXPECT_NEAR(hitAt[1], 0.5, 2.0 / 30);
    EXPECT_EQ(hitAt[2], hitAt[1]);
    EXPECT_EQ(shown, std::vector<bool>(3, true));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Not enough Multishot waits set"), 2);
}

// The flash of each weapon and ammunition; a pair the tables lack shows nothing.
TEST(CameraRoutines, MuzzleFlashByStanceAndAmmunition) {
    CameraWorld c;
    using F = MuzzleFlashManager;
    struct Case {
        KorvanReadyStance stance;
        EffectType effect;
        engine::Ref<engine::GameObject> F::*flash;  // nullptr: none
    } cases[] = {
        {KorvanReadyStance::BootKnife, EffectType::Melee, &F::slash},
        {KorvanReadyStance::HandGun, EffectType::Ricochet, &F::mk2Ricochet},
        {KorvanReadyStance::Shotgun, EffectType::HighEx, &F::arbitratorHiEx},
        {KorvanReadyStance::Pikeron, EffectType::Incendiary, &F::pikeronIncendiary},
        {KorvanReadyStance::SnubGun, EffectType::Stun, &F::snubGun},
        {KorvanReadyStance::MK1, EffectType::HotShot, &F::mk1HotShot},
        {KorvanReadyStance::MK1, EffectType::Stun, nullptr},
        {KorvanReadyStance::Fists, EffectType::Melee, nullptr},
        {KorvanReadyStance::Shotgun, EffectType::Ricochet, nullptr},
    };
    FlashEffects effects;
    F& flashes = *F::Instance();
    flashes.Reflect(effects);
    for (const Case& k : cases) {
        SCOPED_TRACE(engine::EnumName(k.stance) + " " + engine::EnumName(k.effect));
        c.w.engine->RunFor(1.2);  // earlier flashes go out
        PerspectiveCameraHandler::MuzzleFlash(*c.HeroMove(k.stance, k.effect, c.perps[0]));
        int shown = 0;
        for (auto* e : effects.all) shown += e->activeSelf();
        EXPECT_EQ(shown, k.flash ? 1 : 0);
        if (k.flash) {
            EXPECT_TRUE((flashes.*k.flash)->activeSelf());
        }
    }
}

// A fists, nightstick or kick card speaks its line at the hit; a knife card does not.
TEST(CameraRoutines, BareHandedAndBatonBlowsSpeakAtTheHit) {
    CameraWorld c;
    engine::Assets::Current().LoadText(audio_test::kClips, "test clips");
    auto* voice = engine::GameObject::Create("Voice")->AddComponent<engine::AudioSource>();
    AudioManager::Instance()->voAudioSource = engine::Ref<engine::AudioSource>(voice);
    auto& recorder = c.w.engine->GetSystem<engine::AudioRecorder>();
    for (auto [stance, speaks] : {std::pair{KorvanReadyStance::Fists, true},
                                  {KorvanReadyStance::Nightstick, true},
                                  {KorvanReadyStance::Kick, true},
                                  {KorvanReadyStance::BootKnife, false}}) {
        SCOPED_TRACE(engine::EnumName(stance));
        const int before = recorder.Count("LineA");
        auto move = c.HeroMove(stance, EffectType::Melee, c.perps[0]);
        move->korvanVOClip = "LineA";
        c.w.camera->MoveCameraToPerp(move);
        c.w.engine->RunFor(0.55);
        EXPECT_EQ(recorder.Count("LineA") - before, 0) << "not before the hit";
        c.w.engine->RunFor(0.1);
        EXPECT_EQ(recorder.Count("LineA") - before, speaks ? 1 : 0);
        c.w.engine->RunFor(2.5);  // the line ends
    }
}

// The interrogation view stops the fight on the perp: the queue emptied, the perp pickable, the rig at
// the perp; closing it puts the rig back where it was.
TEST(CameraRoutines, InterrogationViewOpensOnThePerpAndClosesWhereItWas) {
    CameraWorld c;
    PerpManager* perp = c.perps[0];
    auto* rig = engine::GameObject::Create("Rig");
    rig->transform()->localPosition = {1.51f, 5.9f, -12.69f};
    c.w.camera->parallaxCameraEffect = engine::Ref<engine::Transform>(rig->transform());
    c.w.camera->interrogationOffset = {0, 4, -9};
    auto* collider = perp->gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetEnabled(false);
    perp->perpCollider = engine::Ref<engine::Collider>(collider);
    c.w.QueuePerpMove(perp, 3);
    c.w.PlayHeroCard(HeroCard(1, 5, Damage::Damage, 1), perp);
    c.w.engine->RunFrame();

    c.w.camera->MoveCameraForInterrogation(perp);
    EXPECT_TRUE(c.w.manager->isInterrogating);
    EXPECT_EQ(c.w.manager->interrogationPerp.Get(), perp);
    EXPECT_TRUE(c.w.manager->moves.empty());
    EXPECT_FALSE(c.w.core->coreRoutine.IsRunning());
    EXPECT_TRUE(collider->enabled());
    EXPECT_LT(engine::Mathf::Distance(rig->transform()->position(), engine::Vector3{-4, 4, 21}), 1e-4f);

    c.w.camera->ResetCameraAfterInterrogation();
    EXPECT_FALSE(c.w.manager->isInterrogating);
    EXPECT_FALSE(c.w.manager->interrogationPerp.IsSet());
    EXPECT_LT(engine::Mathf::Distance(rig->transform()->localPosition, engine::Vector3{1.51f, 5.9f, -12.69f}),
              1e-4f);
}
