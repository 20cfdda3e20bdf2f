#include <gtest/gtest.h>

#include "engine/anim/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "game/presentation/ThrownWeaponManager.h"
#include "tests/support/FightWorld.h"

using namespace game;
using testsupport::FightWorld;
using testsupport::HeroCard;
using testsupport::PerpAttackCard;
using Damage = CardEffect::EffectType;

namespace {

std::shared_ptr<BaseCard> GrenadeCard(KorvanReadyStance stance, AreaOfEffect area = AreaOfEffect::Single) {
    auto card = HeroCard(1, 1, Damage::Damage, 5, EffectType::Grenade, area);
    card->korvanReadyStance = stance;
    card->modelAnimState = ModelAnimationState::Anim1;
    card->isProjectile = true;
    return card;
}

// A thrown move as the hero's turn hands it over, the first-person model's state already set.
MovePtr ThrownMove(FightWorld& w, PerpManager* target) {
    auto move = std::make_shared<Move>();
    move->originPlayer = engine::Ref<PlayerCharacterManager>(w.hero);
    move->targetPerp = engine::Ref<PerpManager>(target);
    move->moveEffect->effectValue = 5;
    return move;
}

bool Near(engine::Vector3 a, engine::Vector3 b) {
    return engine::Mathf::Distance(a, b) < 1e-3f;
}

}  // namespace

// From the card's release: the ready stance, one tick, the throw state (0.6 s) whose end releases the
// grenade, then 0.5 s of flight; the damage lands with the landing, on the perp.
TEST(ThrownWeapons, GrenadeCardLandsAfterItsThrowStateAndFlight) {
    FightWorld w;
    w.AddFeedback();
    ModelAnimationController* model = w.AddHeroModels();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(w.thrown, nullptr);
    auto* perp = w.AddPerp(50, 0, {PerpAttackCard(9, 1)});
    perp->transform()->SetPosition({4, 0, 30});
    w.PlayHeroCard(GrenadeCard(KorvanReadyStance::FragGrenade), perp);
    EXPECT_TRUE(model->fragGrenade->activeSelf());
    ASSERT_TRUE(w.engine->RunUntil([&] { return w.FindLog("--- Players move triggered ---") >= 0; }, 5));
    const double turn = engine::Time::timeAsDouble();

    ASSERT_TRUE(w.engine->RunUntil([&] { return w.thrown->fragGrenade->activeSelf(); }, 2));
    const double released = engine::Time::timeAsDouble() - turn;
    EXPECT_NEAR(released, 0.6, 0.05);
    EXPECT_FALSE(model->fragGrenade->activeSelf()) << "the hand's grenade is the one that flies";
    EXPECT_EQ(perp->nameplate->healthCount, 50);
    ASSERT_TRUE(w.engine->RunUntil([&] { return perp->nameplate->healthCount == 45; }, 2));
    EXPECT_NEAR(engine::Time::timeAsDouble() - turn - released, 0.5, 0.05);
    EXPECT_FALSE(w.thrown->fragGrenade->activeSelf());
    EXPECT_TRUE(w.RunUntilIdle());
}

// The knife lands above the perp's head, a grenade on the perp; without a perp either goes to the backup
// target and still ends the presentation. The flight takes its half second of game time at any frame
// rate.
TEST(ThrownWeapons, FlightsEndOnTheirTargetsOnGameTime) {
    struct Case {
        bool knife;
        bool withTarget;
        int frameRate;
    } cases[] = {{true, true, 30},  {false, true, 30}, {false, false, 30},
                 {true, false, 30}, {false, true, 60}, {true, true, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.knife ? "knife" : "grenade") + (c.withTarget ? "" : " without a perp") +
                     " at " + std::to_string(c.frameRate));
        FightWorld w;
        w.engine->SetTargetFrameRate(c.frameRate);
        w.AddHeroModels();
        auto* perp = w.AddPerp(50, 0);
        perp->transform()->SetPosition({-3, 1, 25});
        w.thrown->noPerpBackupTarget->SetPosition({0, 0, 40});
        w.engine->RunFrame();
        engine::GameObject* copy = c.knife ? w.thrown->bootKnife.Get() : w.thrown->smokeGrenade.Get();
        const engine::Vector3 origin = copy->transform()->position();
        w.thrown->SetThrownMove(ThrownMove(w, c.withTarget ? perp : nullptr));
        const double start = engine::Time::timeAsDouble();
        engine::Vector3 landed;
        bool flew = false;
        w.core->playerAnimationDone = false;
        w.thrown->Throw(c.knife ? KorvanWeapon::BootKnife : KorvanWeapon::SmokeGrenade);
        while (!w.core->playerAnimationDone && engine::Time::timeAsDouble() - start < 2) {
            w.engine->RunFrame();
            if (copy->activeSelf()) {
                flew = true;
                landed = copy->transform()->position();
            }
        }
        ASSERT_TRUE(w.core->playerAnimationDone);
        const double flight = engine::Time::timeAsDouble() - start;
        EXPECT_GE(flight, 0.5 - 1e-4);
        EXPECT_LT(flight, 0.5 + 1.0 / c.frameRate + 1e-4);
        EXPECT_TRUE(flew);
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_TRUE(Near(copy->transform()->position(), {0, 0, 0})) << "parked at the world origin";
        // The last frame drawn in the air is within one frame's step of the landing place (and what is
        // left of the grenade's arc).
        const engine::Vector3 target = !c.withTarget ? engine::Vector3{0, 0, 40}
                                       : c.knife     ? engine::Vector3{-3, 6, 25}
                                                     : engine::Vector3{-3, 1, 25};
        const float step = engine::Mathf::Distance(origin, target) / (0.5f * static_cast<float>(c.frameRate));
        EXPECT_LT(engine::Mathf::Distance(landed, target), step + 0.5f);
    }
}

// A second throw of one move, or a throw state reached by a card that is not thrown, flies nothing and
// ends no presentation that is not its own; the move's own flight ends it once.
TEST(ThrownWeapons, OnlyTheAwaitedMoveFliesAndItEndsThePresentationOnce) {
    FightWorld w;
    engine::LogCapture log;
    w.AddHeroModels();
    auto* perp = w.AddPerp(50, 0);
    w.thrown->Throw(KorvanWeapon::FragGrenade);
    EXPECT_EQ(log.Count("no thrown move waits for the frag grenade"), 1);

    int completions = 0;
    w.thrown->SetThrownMove(ThrownMove(w, perp));
    w.thrown->Throw(KorvanWeapon::FragGrenade);
    w.thrown->Throw(KorvanWeapon::ChokeGas);
    EXPECT_EQ(log.Count("no thrown move waits for the gas grenade"), 1);
    for (int frame = 0; frame < 60; ++frame) {
        w.core->playerAnimationDone = false;
        w.engine->RunFrame();
        completions += w.core->playerAnimationDone;
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(w.thrown->chokeGrenade->activeSelf());
    EXPECT_EQ(w.thrown->thrownMove, nullptr);
}

// A thrown card whose state leads to no throw (here a card without a stance, its model idle) does not
// leave the turn waiting: one log line, and the damage lands.
TEST(ThrownWeapons, CardThatReachesNoThrowStateLandsAtOnce) {
    FightWorld w;
    engine::LogCapture log;
    w.AddHeroModels();
    auto* perp = w.AddPerp(50, 0, {PerpAttackCard(9, 1)});
    w.PlayHeroCard(GrenadeCard(KorvanReadyStance::None), perp);
    ASSERT_TRUE(w.engine->RunUntil([&] { return w.FindLog("--- Players move triggered ---") >= 0; }, 5));
    int frames = 0;
    while (perp->nameplate->healthCount == 50 && frames < 30) {
        w.engine->RunFrame();
        ++frames;
    }
    EXPECT_LE(frames, 2);
    EXPECT_EQ(perp->nameplate->healthCount, 45);
    EXPECT_EQ(log.Count("has no throw for the hero's card"), 1);
}
