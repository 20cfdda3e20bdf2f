// A perp's courage, its surrender, the hero's arrest and the interrogation of an arrested perp.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "game/encounter/CourageChangeEvent.h"
#include "tests/support/FightWorld.h"

using namespace game;
using namespace testsupport;
using E = CardEffect::EffectType;

namespace {

// These tests call the perp, the core or the courage event directly, so a change can be checked on
// the next line without running frames.
struct PerpCourage : ::testing::Test {
    FightWorld world;

    // The perp has no armour, so damage goes straight to its health, and it starts at 100 courage
    // unless told otherwise.
    PerpManager* Perp(int health, int courage = 100) {
        return world.AddPerp(health, 0, {PerpAttackCard(20, 5)}, courage);
    }
    // Fills in a move by hand without queueing it. It is not lethal, so damage that empties a
    // perp's health knocks it out instead of killing it.
    MovePtr HeroMove(E type, int value, PerpManager* target, AreaOfEffect area = AreaOfEffect::Single) {
        auto move = std::make_shared<Move>();
        move->originPlayer = engine::Ref<PlayerCharacterManager>(world.hero);
        move->targetPerp = engine::Ref<PerpManager>(target);
        move->moveEffect->effectType = type;
        move->moveEffect->effectValue = value;
        move->moveEffect->isLethal = false;
        move->areaOfEffect = area;
        return move;
    }
};

TEST_F(PerpCourage, AnAreaMovesFirstCourageChangeReachesEveryStandingPerpOnce) {
    PerpManager* a = Perp(50);
    PerpManager* b = Perp(50);
    PerpManager* c = Perp(50);
    PerpManager* down = Perp(5);
    // Five damage against five health knocks this perp out before the area move is played.
    down->EffectedByCard(HeroMove(E::Damage, 5, down));
    const int downCourage = down->currentCourageCount;
    const int before = a->currentCourageCount;  // 90: the knock-out cost every perp 10
    auto move = HeroMove(E::Damage, 5, b, AreaOfEffect::All);
    world.core->AllAttack(move);
    // The courage goes from 90 to 75. The move strikes several perps, but its change is counted
    // once for each perp and not once for each strike.
    for (PerpManager* p : {a, b, c}) EXPECT_EQ(p->currentCourageCount, before - 15) << p->id;
    EXPECT_EQ(down->currentCourageCount, downCourage) << "a knocked-out perp ignores courage changes";
    // A courage-down of the same move is ignored too; a trait's change always applies.
    CourageChangeEvent::CourageHasChanged(-10, move, AreaOfEffect::All, false);
    // Still 75, as the move has already had its one change; the last argument, true in the next
    // call, lifts that limit and brings the courage to 65.
    EXPECT_EQ(a->currentCourageCount, before - 15);
    CourageChangeEvent::CourageHasChanged(-10, move, AreaOfEffect::All, true);
    EXPECT_EQ(a->currentCourageCount, before - 25);
}

TEST_F(PerpCourage, APerpAtNoCourageWithHealthLeftSurrendersAndCountsAsArrested) {
    struct Case {
        int courage, change, health;
        int stored;
        bool surrenders;
    };
    // 95 + 10 is held at the ceiling of 100, and 10 - 13 is stored as 0, not -3. The last case
    // also reaches 0 courage but has no health left, so it does not surrender.
    for (const Case& c : {Case{95, 10, 20, 100, false}, Case{20, -20, 20, 0, true},
                          Case{10, -13, 20, 0, true}, Case{20, -20, 0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.courage) + " + " + std::to_string(c.change));
        PerpManager* perp = Perp(50);
        perp->hasClueCard = true;
        perp->nameplate->clueIcon = engine::GameObject::Create("Clue", perp->transform());
        // Hidden at first, so that finding it active proves the surrender revealed the clue.
        perp->nameplate->clueIcon->SetActive(false);
        perp->currentCourageCount = c.courage;
        perp->nameplate->healthCount = c.health;
        // The perps of earlier cases stay in the world, so the count is compared with its value
        // just before the change.
        const int counted = world.manager->perpCount;
        CourageChangeEvent::CourageHasChanged(c.change, HeroMove(E::Damage, 0, perp), AreaOfEffect::Single,
                                              false);
        EXPECT_EQ(perp->currentCourageCount, c.stored);
        EXPECT_EQ(perp->isSubdued, c.surrenders);
        EXPECT_EQ(perp->canAct, !c.surrenders);
        EXPECT_EQ(perp->nameplate->clueIcon->activeSelf(), c.surrenders);
        EXPECT_EQ(world.manager->perpCount, counted - (c.surrenders ? 1 : 0));
    }
    // The list also grows over the cases: two of the four surrender.
    EXPECT_EQ(world.manager->arrestedPerps.size(), 2u);
}

TEST_F(PerpCourage, ACivilianSurrendersIntoTheArrestedListWithoutChangingTheLiveCount) {
    Perp(50);
    PerpManager* civilian = world.AddPerp(20, 0);
    civilian->isCivilian = true;
    // A drop of 200 is more than any courage in these tests, so the civilian is sure to reach 0.
    CourageChangeEvent::CourageHasChanged(-200, HeroMove(E::Damage, 0, civilian), AreaOfEffect::Single,
                                          false);
    EXPECT_TRUE(civilian->isSubdued);
    EXPECT_EQ(world.manager->arrestedPerps.size(), 1u);
    EXPECT_EQ(world.manager->perpCount, 1);
}

TEST_F(PerpCourage, AnArrestThatHoldsSubduesThePerpAndOneThatFailsCanKnockItOut) {
    PerpManager* caught = Perp(20);
    PerpManager* resisting = Perp(10);
    Perp(100);
    // 25 against 20 health holds. The third perp, with 100 health, stays standing through the
    // whole test, so the live count goes from 3 to 2 and then 1 without reaching 0.
    caught->EffectedByCard(HeroMove(E::Special, 25, caught));
    EXPECT_TRUE(caught->isSubdued);
    EXPECT_FALSE(caught->canAct);
    EXPECT_EQ(world.manager->arrestedPerps.size(), 1u);
    EXPECT_EQ(world.manager->perpCount, 2);
    const int heroHealth = world.heroPlate->healthCount;
    // 5 against 10 health fails. The hero loses 10, and the perp's share takes its last 10 health,
    // so it leaves the live count by knock-out and not by arrest.
    resisting->EffectedByCard(HeroMove(E::Special, 5, resisting));
    EXPECT_FALSE(resisting->isSubdued);
    EXPECT_EQ(world.heroPlate->healthCount, heroHealth - 10) << "a failed arrest costs both sides";
    EXPECT_TRUE(resisting->isKnockedOut) << "its share emptied the perp's health";
    EXPECT_EQ(world.manager->perpCount, 1);
    EXPECT_EQ(world.manager->knockedOutPerps.size(), 1u);
    // Knocked out, it has no health to resist with: the arrest holds and it was counted down already.
    resisting->EffectedByCard(HeroMove(E::Special, 5, resisting));
    EXPECT_TRUE(resisting->isSubdued);
    // The perp moves from one list to the other instead of standing in both, and the live count
    // stays at 1, because lowering it again would count the same perp twice.
    EXPECT_TRUE(world.manager->knockedOutPerps.empty());
    EXPECT_EQ(world.manager->arrestedPerps.size(), 2u);
    EXPECT_EQ(world.manager->perpCount, 1);
}

TEST_F(PerpCourage, AnArrestOnADeadOrSubduedPerpDoesNothing) {
    PerpManager* dead = Perp(10);
    PerpManager* subdued = Perp(10);
    Perp(100);
    dead->KillPerp();
    subdued->EffectedByCard(HeroMove(E::Special, 25, subdued));
    // Both values are read after the kill and the first arrest, so only the two repeated arrests
    // can change them.
    const int heroHealth = world.heroPlate->healthCount;
    const int courage = world.manager->generatedPerps[2]->currentCourageCount;
    // A value of 5 is below the 10 health these perps started with; on a standing perp such an
    // arrest fails and costs the hero health, as the test above shows.
    for (PerpManager* p : {dead, subdued}) p->EffectedByCard(HeroMove(E::Special, 5, p));
    EXPECT_EQ(world.heroPlate->healthCount, heroHealth);
    // The one entry is the perp arrested in the set-up: the dead one is not added, and the subdued
    // one is not added twice.
    EXPECT_EQ(world.manager->arrestedPerps.size(), 1u);
    EXPECT_EQ(world.manager->generatedPerps[2]->currentCourageCount, courage) << "no courage change for all";
    EXPECT_EQ(world.CountLog("Player failed to arrest Perp 0"), 0);
}

TEST_F(PerpCourage, InterrogationWearsCourageDownWithoutAFloorAndSucceedsAtNone) {
    PerpManager* perp = Perp(20);
    perp->EffectedByCard(HeroMove(E::Special, 25, perp));
    // Set after the arrest so that the sums below start from a known 40.
    perp->currentCourageCount = 40;
    perp->EffectedByCard(HeroMove(E::Courage, 30, perp));
    EXPECT_EQ(perp->currentCourageCount, 10);
    EXPECT_FALSE(world.manager->didInterrogationSucceed);
    perp->EffectedByCard(HeroMove(E::Courage, 30, perp));
    // 10 - 30 is kept as -20, where a standing perp would be held at 0. Success therefore has to
    // be judged by zero or less, not by exactly zero.
    EXPECT_EQ(perp->currentCourageCount, -20);
    EXPECT_TRUE(world.manager->didInterrogationSucceed);
}

}  // namespace
