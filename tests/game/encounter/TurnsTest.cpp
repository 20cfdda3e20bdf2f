#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "tests/support/FightWorld.h"
#include "tests/support/StagedAttackPerp.h"

using namespace game;
using testsupport::FightWorld;
using testsupport::HeroCard;
using testsupport::PerpAttackCard;

namespace {

auto Damage = CardEffect::EffectType::Damage;

// Frames from the first frame in which `start` holds to the first in which `end` holds; -1 when `end`
// never held within the limit.
int FramesBetween(FightWorld& w, const std::function<bool()>& start, const std::function<bool()>& end,
                  int limit = 300) {
    int started = -1;
    for (int frame = 0; frame < limit; ++frame) {
        if (started < 0 && start()) started = frame;
        if (started >= 0 && end()) return frame - started;
        w.engine->RunFrame();
    }
    return -1;
}

}  // namespace

// Who an area move hits, by identity in the spawn list; only the non-subdued variants skip the subdued
// and knocked out, never the dead. Perps 0 to 2 fight, 3 is a civilian; every plate has armour, so a
// hit shows on it whatever the perp's state.
TEST(Turns, AreaAttacksHitTheTargetAndItsNeighbours) {
    struct Case {
        AreaOfEffect area;
        int target;                // -1: a perp outside the fight
        std::vector<char> states;  // per perp: '.' standing, 'd' dead, 's' subdued, 'k' knocked out
        std::set<int> hit;
    } cases[] = {
        {AreaOfEffect::Double, 3, {'.', '.', '.', '.'}, {3}},
        {AreaOfEffect::Triple, 0, {'.', '.', '.', '.'}, {0, 1}},
        {AreaOfEffect::Triple, 2, {'.', '.', '.', '.'}, {1, 2, 3}},
        {AreaOfEffect::DoubleNonSubdued, 1, {'.', '.', 's', '.'}, {1}},
        {AreaOfEffect::Double, 1, {'.', '.', 's', '.'}, {1, 2}},
        {AreaOfEffect::TripleNonSubdued, 1, {'k', 's', '.', '.'}, {1, 2}},
        {AreaOfEffect::AllNonSubdued, 0, {'d', 's', 'k', '.'}, {0, 3}},
        {AreaOfEffect::All, 2, {'d', 's', 'k', '.'}, {0, 1, 2, 3}},
        {AreaOfEffect::Double, -1, {'.', '.', '.', '.'}, {}},
    };
    for (const Case& c : cases) {
        FightWorld w;
        std::vector<PerpManager*> perps;
        for (int i = 0; i < 4; ++i)
            perps.push_back(w.AddPerp(
                50, 100,
                i < 3 ? std::vector{PerpAttackCard(1, 1)} : std::vector<std::shared_ptr<BasePerpCard>>{}));
        for (int i = 0; i < 4; ++i) {
            perps[i]->isDead = c.states[i] == 'd';
            perps[i]->isSubdued = c.states[i] == 's';
            perps[i]->isKnockedOut = c.states[i] == 'k';
        }
        PerpManager* outsider = nullptr;
        if (c.target < 0) {
            outsider = engine::GameObject::Create("Outsider")->AddComponent<PerpManager>();
            outsider->nameplate = perps[0]->nameplate;
        }
        auto move = std::make_shared<Move>();
        move->originPlayer = engine::Ref<PlayerCharacterManager>(w.hero);
        move->moveEffect->effectType = Damage;
        move->moveEffect->effectValue = 1;
        move->areaOfEffect = c.area;
        move->targetPerp = engine::Ref<PerpManager>(c.target < 0 ? outsider : perps[c.target]);
        if (c.area == AreaOfEffect::Double || c.area == AreaOfEffect::DoubleNonSubdued)
            w.core->DoubleAttack(move);
        else if (c.area == AreaOfEffect::Triple || c.area == AreaOfEffect::TripleNonSubdued)
            w.core->TripleAttack(move);
        else
            w.core->AllAttack(move);
        std::set<int> hit;
        for (int i = 0; i < 4; ++i)
            if (perps[i]->nameplate->armourCount < 100) hit.insert(i);
        EXPECT_EQ(hit, c.hit) << "area " << static_cast<int>(c.area) << " on " << c.target;
    }
}

// A disarmed hero's projectile card does nothing but roll to shake the disarm off (51 in 100); a melee
// card is played as usual.
TEST(Turns, DisarmedHeroWastesProjectileCards) {
    for (int roll : {50, 51}) {
        FightWorld w;
        auto* perp = w.AddPerp(50, 0, {PerpAttackCard(9, 1)});
        w.heroPlate->hasBeenDisarmed = true;
        auto gun = HeroCard(1, 1, Damage, 5, EffectType::Bullet);
        gun->isProjectile = true;
        const MovePtr move = w.PlayHeroCard(gun, perp);
        engine::Random::ScriptInts({roll});
        ASSERT_TRUE(w.RunUntilIdle());
        EXPECT_EQ(w.CountLog("Player is disarmed"), 1);
        EXPECT_EQ(perp->nameplate->healthCount, 50);
        EXPECT_EQ(w.heroPlate->hasBeenDisarmed, roll > 50) << roll;
        EXPECT_LT(w.manager->IndexOfMove(move.get()), 0);
    }
    FightWorld w;
    auto* perp = w.AddPerp(50, 0, {PerpAttackCard(9, 1)});
    w.heroPlate->hasBeenDisarmed = true;
    w.PlayHeroCard(HeroCard(1, 1, Damage, 5, EffectType::Melee), perp);
    ASSERT_TRUE(w.RunUntilIdle());
    EXPECT_EQ(perp->nameplate->healthCount, 45);
    EXPECT_EQ(w.CountLog("Player is disarmed"), 0);
}

// The hero's health changes at the attack's hit moment, and the perp chooses its next move only once
// the attack is over.
TEST(Turns, PerpAttackWaitsForItsHitMomentAndEnd) {
    FightWorld w;
    auto* perp = w.AddPerp<testsupport::StagedAttackPerp>(50, 0, {PerpAttackCard(1, 5)});
    perp->framesToHit = 4;
    perp->framesToEnd = 9;
    const MovePtr attack = w.QueuePerpMove(perp, 1);
    w.PlayHeroCard(HeroCard(1, 5, Damage, 1), perp);
    auto started = [&] { return perp->attacksStarted > 0; };
    EXPECT_EQ(FramesBetween(w, started, [&] { return w.heroPlate->healthCount < 100; }), 4);
    EXPECT_EQ(FramesBetween(w, started, [&] { return perp->selectedMove != attack; }),
              5);  // 4 already passed
    EXPECT_EQ(w.heroPlate->healthCount, 95);
}

// A perp's move on a perp (a heal on an ally) lands at once; half a second later the perp chooses again.
TEST(Turns, PerpMoveOnAPerpLandsAtOnce) {
    FightWorld w;
    auto* healer = w.AddPerp(50, 0, {PerpAttackCard(9, 1)});
    auto* ally = w.AddPerp(50, 0, {PerpAttackCard(9, 1)});
    ally->nameplate->healthCount = 20;
    auto heal = std::make_shared<Move>();
    heal->moveCount = 1;
    heal->originPerp = engine::Ref<PerpManager>(healer);
    heal->targetPerp = engine::Ref<PerpManager>(ally);
    heal->moveEffect->effectType = CardEffect::EffectType::Health;
    heal->moveEffect->effectValue = 10;
    healer->selectedMove = heal;
    w.manager->AddMove(heal, false);
    w.PlayHeroCard(HeroCard(1, 5, Damage, 1), ally);
    auto healed = [&] { return ally->nameplate->healthCount == 30; };
    EXPECT_EQ(FramesBetween(w, healed, healed), 0);
    EXPECT_EQ(healer->selectedMove, heal);
    EXPECT_EQ(FramesBetween(w, healed, [&] { return healer->selectedMove != heal; }), 15);
}

// The presentation paces the hero's move: the effect lands when the presenter signals, after the card's
// waits; a card without a presentation lands in the frame its turn starts; a missing presenter makes the
// move land at once, with one log line. The turn routine, started before the presentation's, looks for
// the signal first in each frame, so it sees it one frame after the presenter's waits end.
TEST(Turns, HeroMoveLandsWhenItsPresentationEnds) {
    struct Case {
        EffectType delivery;
        bool withPresenters;
        int frames;
    } cases[] = {
        {EffectType::NotSet, true, 0},   {EffectType::Bullet, true, 16},  // projectileWait 0.5
        {EffectType::Melee, true, 31},                                    // 0.2 + 0.4 + 0.4
        {EffectType::Grenade, true, 34},  // into the throw state, its 0.6 s, the 0.5 s flight
        {EffectType::Bullet, false, 0},  {EffectType::Melee, false, 0},  {EffectType::Daze, false, 0},
    };
    for (const Case& c : cases) {
        FightWorld w;
        engine::LogCapture log;
        w.camera->projectileWait = 0.5f;
        if (!c.withPresenters) {
            engine::Destroy(w.camera->gameObject());
            engine::Destroy(w.thrown->gameObject());
            w.engine->RunFrame();
        }
        auto card = HeroCard(1, 1, Damage, 5, c.delivery);
        card->meleeWaits = {0.2f, 0.4f, 0.4f};  // the card play gives the camera the card's waits
        if (c.delivery == EffectType::Grenade && c.withPresenters) {
            // A grenade leaves the hand when the first-person model's throw state ends.
            w.AddHeroModels();
            card->korvanReadyStance = KorvanReadyStance::FragGrenade;
            card->modelAnimState = ModelAnimationState::Anim1;
        }
        auto* perp = w.AddPerp(50, 0, {PerpAttackCard(9, 1)});
        w.PlayHeroCard(card, perp);
        auto turn = [&] { return w.FindLog("--- Players move triggered ---") >= 0; };
        EXPECT_EQ(FramesBetween(w, turn, [&] { return perp->nameplate->healthCount == 45; }), c.frames)
            << "delivery " << static_cast<int>(c.delivery);
        EXPECT_EQ(log.Count("presents the hero's move; it lands at once"), c.withPresenters ? 0 : 1);
    }
}

// A dragged selection is hit once per perp, each with its drag damage, by the run of shots, or without
// it in the turn itself.
TEST(Turns, SelectionIsHitOncePerPerp) {
    for (bool withCamera : {true, false}) {
        FightWorld w;
        w.camera->multiShotWaits = std::vector<float>{0.1f, 0.1f};
        if (!withCamera) {
            engine::Destroy(w.camera->gameObject());
            w.engine->RunFrame();
        }
        auto* first = w.AddPerp(50, 0, {PerpAttackCard(9, 1)});
        auto* second = w.AddPerp(50, 0, {PerpAttackCard(9, 1)});
        auto card = HeroCard(1, 1, Damage, 5, EffectType::Bullet, AreaOfEffect::Drag);
        card->isProjectile = true;
        card->CurrentLevelRow()->mainEffect->draggingDamage = std::vector<int32_t>{12, 8};
        w.PlayHeroCard(card, nullptr, {second, first});
        ASSERT_TRUE(w.RunUntilIdle());
        EXPECT_EQ(second->nameplate->healthCount, 38) << withCamera;
        EXPECT_EQ(first->nameplate->healthCount, 42) << withCamera;
    }
}
