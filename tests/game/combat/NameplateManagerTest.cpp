#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "tests/support/FightWorld.h"

using namespace game;
using testsupport::FightWorld;
using testsupport::PerpAttackCard;

namespace {

engine::Ref<engine::GameObject> Child(NameplateManager& plate, const char* name) {
    return engine::Ref<engine::GameObject>(engine::GameObject::Create(name, plate.transform()));
}

}  // namespace

// The hero's plate takes its maxima from the level and writes its counts back into the player; a perp's
// shows bare numbers. The low states need strictly less than a quarter.
TEST(NameplateManager, ShowsHealthArmourAndTheirLevels) {
    FightWorld w(7, 100, 50);
    w.heroPlate->InitialiseNameplate(30, 10, nullptr, true, PerpType::NotSet);
    EXPECT_EQ(w.heroPlate->healthText->text, "30 / 100");
    EXPECT_EQ(w.heroPlate->armourText->text, "10 / 50");
    EXPECT_EQ(w.player->health, 30);
    auto* perp = w.AddPerp(20, 5);
    EXPECT_EQ(perp->nameplate->healthText->text, "20");

    NameplateManager& plate = *perp->nameplate;
    auto* animator = Child(plate, "HealthLevel")->AddComponent<engine::Animator>();
    plate.healthAnimator = engine::Ref<engine::Animator>(animator);
    plate.maxHealth = 100;
    for (auto [health, state] : {std::pair{25, "Play endurance_level_ok"}, {24, "Play low_endurance_loop"}}) {
        plate.healthCount = health;
        plate.UpdateHpAndApVisuals();
        EXPECT_EQ(animator->calls().back(), state) << health;
    }
}

// A perp's bar turns from -180 (empty) to 0 (full); a hero's scales. A perp plate with no maximum
// health shows an empty bar and says so once.
TEST(NameplateManager, BarsShowTheShareLeft) {
    FightWorld w(7, 100, 0);
    engine::LogCapture log;
    auto* perp = w.AddPerp(20, 0);
    NameplateManager& plate = *perp->nameplate;
    plate.healthBar = Child(plate, "HealthBar");
    plate.healthCount = 10;
    plate.UpdateHpAndApBars();
    EXPECT_FLOAT_EQ(plate.healthBar->transform()->localEulerAngles.z, 90);
    plate.maxHealth = 0;
    plate.UpdateHpAndApBars();
    plate.UpdateHpAndApBars();
    EXPECT_FLOAT_EQ(plate.healthBar->transform()->localEulerAngles.z, -180);
    EXPECT_EQ(log.Count("has a maximum health of 0"), 1);

    w.heroPlate->healthBar = Child(*w.heroPlate, "HealthBar");
    w.heroPlate->healthCount = 30;
    w.heroPlate->UpdateHpAndApBars();
    EXPECT_FLOAT_EQ(w.heroPlate->healthBar->transform()->localScale.x, 0.3f);
    w.heroPlate->maxHealth = 0;
    w.heroPlate->UpdateHpAndApBars();
    EXPECT_FLOAT_EQ(w.heroPlate->healthBar->transform()->localScale.x, 0);
}

TEST(NameplateManager, HeavyTypesSitHigher) {
    FightWorld w;
    NameplateManager& plate = *w.AddPerp(20, 0)->nameplate;
    for (auto [type, heavy] : {std::pair{PerpType::HeavyRobot, true},
                               {PerpType::StandardPunk, false},
                               {PerpType::HeavyBrute, true},
                               {static_cast<PerpType>(19), true},
                               {PerpType::NotSet, false}}) {
        plate.InitialiseNameplate(20, 0, nullptr, false, type);
        EXPECT_EQ(plate.isHeavy, heavy) << static_cast<int>(type);
    }
}

TEST(NameplateManager, HealingAFullPlateStillLogs) {
    FightWorld w;
    NameplateManager& plate = *w.AddPerp(20, 0)->nameplate;
    plate.AddHealth(10);
    EXPECT_EQ(plate.healthCount, 20);
    EXPECT_GE(w.FindLog("Health before heal 20"), 0);
    EXPECT_GE(w.FindLog("Health after heal 20"), 0);
}

// A tick ends a perp's daze when its count is back where the daze began, a dodge at once, and on the
// hero's plate at count 0 only the freeze and blind counts and a daze whose card was played.
TEST(NameplateManager, MoveTickEndsDazeFreezeBlindAndDodge) {
    FightWorld w;
    auto* perp = w.AddPerp(20, 0);
    w.QueuePerpMove(perp, 3);
    NameplateManager& plate = *perp->nameplate;
    plate.TriggerSecondaryEffect({SecondaryEffectType::Daze, 100, 2, 0});
    EXPECT_EQ(plate.moveCountText->text, "5");
    plate.MoveTick(4);
    EXPECT_TRUE(plate.inDaze);
    plate.isDodging = true;
    plate.MoveTick(3);
    EXPECT_FALSE(plate.inDaze);
    EXPECT_FALSE(perp->isDazed);
    EXPECT_FALSE(plate.isDodging);
    EXPECT_GE(w.FindLog("Perp 0 is no longer dazed"), 0);
    EXPECT_GE(w.FindLog("Perp 0 is no longer dodging"), 0);

    NameplateManager& hero = *w.heroPlate;
    auto card = testsupport::HeroCard(1, 2, CardEffect::EffectType::Damage, 1);
    w.hero->playedCardDetails = card;
    w.hero->originKorvanHand = {card};
    hero.inDaze = true;
    hero.TriggerSecondaryEffect({SecondaryEffectType::Freeze, 100, 0, 1});
    hero.isBlind = true;
    hero.blindTurnCount = 2;
    hero.MoveTick(1);
    EXPECT_TRUE(hero.isFrozen);
    EXPECT_TRUE(hero.inDaze);
    hero.MoveTick(0);
    EXPECT_FALSE(hero.isFrozen);
    EXPECT_FALSE(w.hero->isFrozen);
    EXPECT_FALSE(hero.inDaze);
    EXPECT_TRUE(hero.isBlind);
    EXPECT_EQ(hero.blindTurnCount, 1);
    EXPECT_GE(w.FindLog("Korvan is no longer frozen"), 0);
    EXPECT_GE(w.FindLog("Korvan is no longer dazed"), 0);
}

// The hero falls once per fight: the fight stops, and after the death delay the lose screen (the
// tutorial's during the tutorial) shows. Later refreshes at 0 start nothing; a new set-up can fall again.
TEST(NameplateManager, HeroFallsOncePerFight) {
    for (int tutorialDone : {1, 0}) {
        FightWorld w;
        engine::Preferences::SetInt("Tutorial", tutorialDone);
        auto* perp = w.AddPerp(20, 0, {PerpAttackCard(1, 1)});
        w.encounter->loseScreen = engine::Ref<engine::GameObject>(engine::GameObject::Create("Lose"));
        w.encounter->tutorialLoseScreen =
            engine::Ref<engine::GameObject>(engine::GameObject::Create("TutorialLose"));
        w.encounter->loseScreen->SetActive(false);
        w.encounter->tutorialLoseScreen->SetActive(false);
        engine::GameObject* screen =
            tutorialDone ? w.encounter->loseScreen.Get() : w.encounter->tutorialLoseScreen.Get();
        w.PlayHeroCard(testsupport::HeroCard(1, 5, CardEffect::EffectType::Damage, 1), perp);
        w.heroPlate->DamageTaken(200, w.QueuePerpMove(perp, 9, 200), false);
        EXPECT_FALSE(w.manager->isPlaying);
        EXPECT_TRUE(w.encounter->hasLost);
        EXPECT_FALSE(w.core->coreRoutine.IsRunning());
        w.engine->RunFor(0.9);
        EXPECT_FALSE(screen->activeSelf());
        w.engine->RunFor(0.2);
        EXPECT_TRUE(screen->activeSelf());

        screen->SetActive(false);
        w.heroPlate->UpdateHpAndApVisuals();
        w.engine->RunFor(1.5);
        EXPECT_FALSE(screen->activeSelf()) << "a second sequence ran";

        w.heroPlate->InitialiseNameplate(0, 0, nullptr, true, PerpType::NotSet);
        w.engine->RunFor(1.5);
        EXPECT_TRUE(screen->activeSelf());
    }
}
