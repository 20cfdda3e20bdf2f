/*
 * Checks what a single hit or arrest attempt does to a nameplate, with one table of rows for each
 * of the two methods. Each row builds its own fight, sets the plate and the move by hand, calls
 * DamageTaken or ArrestAttempt directly, and compares the return value, the counts left and the
 * courage changes raised. Those changes arrive through a listener that appends to one shared list,
 * so the list must be emptied before each call and the listener removed when a table is done.
 * Random rolls are scripted, which makes hits and misses exact.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/platform/Random.h"
#include "game/encounter/CourageChangeEvent.h"
#include "tests/support/FightWorld.h"

using namespace game;
using testsupport::FightWorld;

namespace {

using Raised = std::vector<std::pair<int, AreaOfEffect>>;
// The listener is a plain function and has no row to write to, so its results go through this
// variable. Entries stay in the order they were raised, and the comparison depends on that order.
Raised g_raised;
void Record(engine::Object*, const CourageEventArgs& e) {
    g_raised.emplace_back(e.courageChange, e.areaOfEffect);
}

using Effect = CardEffect::EffectType;
constexpr auto All = AreaOfEffect::All;
constexpr auto Single = AreaOfEffect::Single;

// Rows name only what differs from a hero's hit of 5 on a perp with 20 health and no armour.
// Designated initialisers must follow the order of declaration, so moving a field here means
// reordering the rows that use it.
struct Case {
    const char* name;
    bool onHero = false;   // the hero's plate is hit (by perp Q), else perp P's
    bool fromHero = true;  // the hero's move, else perp Q's
    int health = 20;
    int armour = 0;
    Effect effect = Effect::Damage;
    int damage = 5;
    int missChance = 0;
    int templateMiss = 0;  // perp Q's
    // Each entry sets the chance to the template's miss plus twice the chance so far: with 5 and
    // 10 that gives 25, then 55. A roll of 54 misses and 55 hits, and either way each entry loses
    // one of its turns.
    int blindEntries = 0;  // on perp Q's plate, 2 turns each
    // The percentage is the share of the damage that stays: 7 at 50 leaves 3.5, and 9 at 0 leaves
    // nothing. As 0 has a meaning of its own, "none" needs a negative value.
    float reduction = -1;  // physical reduction percentage; -1 none
    float psiReduction = -1;
    bool psiImmune = false;
    int dodge = 0;
    bool secondary = false;
    // A hit misses when the roll is below the miss chance, so a chance of 1 cannot miss on a roll
    // of 1. Rows with a miss chance of 0 script no roll.
    std::vector<int> rolls = {};
    // What follows.
    int healthAfter = 0;
    int armourAfter = 0;
    // Also the value DamageTaken must return.
    bool downed = false;
    Raised raised = {};
    // False for a miss, for a dodge that takes the whole hit, and for a hit that is itself a
    // secondary effect. Armour that absorbs everything still lets the check run.
    bool rolledEffects = true;
    // Compared only in rows with blind entries; it stays at 2 when the move has no miss chance.
    int blindTurnsLeft = 2;
};

}  // namespace

// One hit per row, on a perp's plate or the hero's: miss (with the attacker's blind entries), the
// courage changes, reductions rounded half to even, dodge, armour before health, the secondary-effect
// check.
TEST(NameplateManager, DamageTaken) {
    // clang-format off
    const Case cases[] = {
        {.name = "miss chance 1 never misses", .onHero = true, .fromHero = false, .health = 100, .missChance = 1,
         .rolls = {1}, .healthAfter = 95, .raised = {{2, All}}},
        {.name = "miss chance 100 misses on 99", .onHero = true, .fromHero = false, .health = 100,
         .missChance = 100, .rolls = {99}, .healthAfter = 100, .rolledEffects = false},
        {.name = "miss chance 100 hits on 100", .onHero = true, .fromHero = false, .health = 100,
         .missChance = 100, .rolls = {100}, .healthAfter = 95, .raised = {{2, All}}},
        {.name = "two blind entries: 5 + 2 x 10, then 5 + 2 x 25", .onHero = true, .fromHero = false,
         .health = 100, .missChance = 10, .templateMiss = 5, .blindEntries = 2, .rolls = {54}, .healthAfter = 100,
         .rolledEffects = false, .blindTurnsLeft = 1},
        {.name = "two blind entries, roll 55 hits", .onHero = true, .fromHero = false, .health = 100,
         .missChance = 10, .templateMiss = 5, .blindEntries = 2, .rolls = {55}, .healthAfter = 95,
         .raised = {{2, All}}, .blindTurnsLeft = 1},
        {.name = "no miss chance: blind entries untouched", .onHero = true, .fromHero = false, .health = 100,
         .blindEntries = 2, .healthAfter = 95, .raised = {{2, All}}},
        {.name = "7 at 50 % is 3.5, to 4", .onHero = true, .fromHero = false, .health = 100, .damage = 7,
         .reduction = 50, .healthAfter = 96, .raised = {{2, All}}},
        {.name = "5 at 50 % is 2.5, to 2", .onHero = true, .fromHero = false, .health = 100, .damage = 5,
         .reduction = 50, .healthAfter = 98, .raised = {{2, All}}},
        {.name = "a reduction of 0 % lets nothing through", .onHero = true, .fromHero = false, .health = 100,
         .damage = 9, .reduction = 0, .healthAfter = 100, .raised = {{2, All}}},
        {.name = "psi on a psi-immune perp", .armour = 10, .effect = Effect::PsiDamage, .damage = 8,
         .psiImmune = true, .healthAfter = 20, .armourAfter = 10},
        {.name = "psi reduced by half", .effect = Effect::PsiDamage, .damage = 8, .psiReduction = 50,
         .healthAfter = 16, .raised = {{-15, Single}}},
        {.name = "a dodge of 10 takes all of 10: no effects, +5 still raised", .armour = 10, .damage = 10,
         .dodge = 10, .healthAfter = 20, .armourAfter = 10, .raised = {{5, Single}}, .rolledEffects = false},
        {.name = "a dodge of 4 lets 6 through", .damage = 10, .dodge = 4, .healthAfter = 14,
         .raised = {{5, Single}, {-15, Single}}},
        {.name = "armour 10 takes 10 whole", .armour = 10, .damage = 10, .healthAfter = 20},
        {.name = "armour 10 breaks, 5 to health", .armour = 10, .damage = 15, .healthAfter = 15,
         .raised = {{-10, Single}}},
        {.name = "no armour", .damage = 5, .healthAfter = 15, .raised = {{-15, Single}}},
        {.name = "downed", .health = 5, .damage = 9, .healthAfter = 0, .downed = true, .raised = {{-10, All}}},
        {.name = "armour piercing ignores armour", .armour = 10, .effect = Effect::ArmourPiercing, .damage = 6,
         .healthAfter = 14, .armourAfter = 10, .raised = {{-15, Single}}},
        {.name = "a secondary hit cannot miss and raises nothing", .missChance = 100, .secondary = true,
         .rolls = {1}, .healthAfter = 15, .rolledEffects = false},
        {.name = "a secondary hit that downs raises the downed change", .health = 3, .secondary = true,
         .healthAfter = 0, .downed = true, .raised = {{-10, All}}, .rolledEffects = false},
        {.name = "a plate at 0 is downed again", .health = 0, .damage = 3, .healthAfter = 0, .downed = true,
         .raised = {{-10, All}}},
        {.name = "a negative hit never heals", .armour = 5, .damage = -5, .healthAfter = 20, .armourAfter = 5},
    };
    // clang-format on
    CourageChangeEvent::CourageChangeTriggered.Add(&Record);
    for (const Case& c : cases) {
        FightWorld w;
        // The row overwrites these counts if this perp's plate is the one hit. The other perp
        // makes the perp moves and carries the blind entries.
        auto* p = w.AddPerp(50, 50);
        auto* q = w.AddPerp(50, 0);
        q->perp->perpMissChance = c.templateMiss;
        for (int i = 0; i < c.blindEntries; ++i)
            q->nameplate->effectedList.push_back({SecondaryEffectType::Blind, 100, 0, 2});
        NameplateManager& plate = c.onHero ? *w.heroPlate : *p->nameplate;
        plate.healthCount = c.health;
        plate.armourCount = c.armour;
        // A negative value leaves the flag off, so the plate takes the damage unreduced.
        if (c.reduction >= 0) {
            plate.hasDamageReduction = true;
            plate.damageReductionPercentage = c.reduction;
        }
        if (c.psiReduction >= 0) {
            plate.hasPsiDamageReduction = true;
            plate.psiDamageReductionPercentage = c.psiReduction;
        }
        plate.isImmuneToPsychic = c.psiImmune;
        // A dodge takes its amount off the hit: 10 against a dodge of 4 leaves 6, and 20 health
        // becomes 14.
        plate.isDodging = c.dodge > 0;
        plate.dodgeAmount = c.dodge;
        auto move = std::make_shared<Move>();
        if (c.fromHero)
            move->originPlayer = engine::Ref<PlayerCharacterManager>(w.hero);
        else
            move->originPerp = engine::Ref<PerpManager>(q);
        if (c.onHero)
            move->targetPlayer = engine::Ref<PlayerCharacterManager>(w.hero);
        else
            move->targetPerp = engine::Ref<PerpManager>(p);
        move->moveEffect->effectType = c.effect;
        move->moveEffect->effectValue = c.damage;
        move->missChance = c.missChance;
        // One entry that names no effect and has no chance, so the secondary-effect check can run
        // without changing the plate.
        move->secondaryEffects = {{SecondaryEffectType::NotSet, 0, 0, 0}};
        // The rolls are scripted and the list emptied only now, after the fight is built, so
        // nothing from the set-up counts towards the row.
        engine::Random::ScriptInts(c.rolls);
        g_raised.clear();

        EXPECT_EQ(plate.DamageTaken(c.damage, move, c.secondary), c.downed) << c.name;
        EXPECT_EQ(plate.healthCount, c.healthAfter) << c.name;
        EXPECT_EQ(plate.armourCount, c.armourAfter) << c.name;
        // A hero's hit raises -15 when there is no armour to stop it, -10 when it breaks through
        // armour, and -10 for all when it downs the perp; armour that holds raises nothing. A
        // dodge raises its +5 before the change of the hit that follows.
        EXPECT_EQ(g_raised, c.raised) << c.name;
        // FindLog gives a negative index when the text was not logged.
        EXPECT_EQ(w.FindLog("Secondary effect checks") >= 0, c.rolledEffects) << c.name;
        for (const auto& entry : q->nameplate->effectedList)
            EXPECT_EQ(entry.turnEffectCount, c.blindTurnsLeft) << c.name;
    }
    // The event outlives this test. A listener left behind would be added again by the next one,
    // and each change would then be recorded twice.
    CourageChangeEvent::CourageChangeTriggered.Remove(&Record);
}

// The hero's arrest: a value of at least the perp's health succeeds and empties its plate; a dodging
// perp escapes it unless it hits all; a failed arrest costs both sides 10.
TEST(NameplateManager, ArrestAttempt) {
    // Rows are filled by position, so the order of these fields is part of the table. One short of
    // the health, 30 against 31, fails: the perp drops to 21 and the hero from 100 to 90.
    struct Row {
        const char* name;
        int value, health, dodge;
        AreaOfEffect area;
        bool arrested;
        int perpHealth, heroHealth;
        Raised raised;
    } rows[] = {
        {"value equal to health", 30, 30, 0, Single, true, 0, 100, {{-5, All}}},
        // The hero's share is resolved with the hero's own move, so the hero's plate raises its change
        // too; the perp has taken one from that move already.
        {"value one short", 30, 31, 0, Single, false, 21, 90, {{-15, Single}, {-15, Single}}},
        {"a dodging perp escapes", 99, 31, 5, Single, false, 31, 100, {{5, Single}}},
        {"nobody dodges an arrest on all", 99, 31, 5, AreaOfEffect::AllNonSubdued, true, 0, 100, {{-5, All}}},
    };
    CourageChangeEvent::CourageChangeTriggered.Add(&Record);
    for (const Row& r : rows) {
        FightWorld w;
        auto* perp = w.AddPerp(r.health, 0);
        perp->nameplate->isDodging = r.dodge > 0;
        // The amount is not what saves the perp: 99 less 5 would still beat its 31 health. Dodging
        // alone defeats an arrest aimed at one perp, and neither side loses health.
        perp->nameplate->dodgeAmount = r.dodge;
        auto move = std::make_shared<Move>();
        move->originPlayer = engine::Ref<PlayerCharacterManager>(w.hero);
        move->targetPerp = engine::Ref<PerpManager>(perp);
        move->areaOfEffect = r.area;
        move->moveEffect->effectType = Effect::Special;
        g_raised.clear();
        // The value is passed separately; the move supplies the two sides and the area, which
        // decides whether a dodge counts.
        EXPECT_EQ(perp->nameplate->ArrestAttempt(r.value, move), r.arrested) << r.name;
        EXPECT_EQ(perp->nameplate->healthCount, r.perpHealth) << r.name;
        EXPECT_EQ(w.heroPlate->healthCount, r.heroHealth) << r.name;
        EXPECT_EQ(g_raised, r.raised) << r.name;
        // Only a failure without a dodge costs health, so only there are the messages about the
        // failed arrest and its damage expected.
        if (!r.arrested && !r.dodge) {
            EXPECT_GE(w.FindLog("Player failed to arrest Perp 0"), 0);
            EXPECT_GE(w.FindLog("Player taking damage from failed arrest"), 0);
        }
    }
    CourageChangeEvent::CourageChangeTriggered.Remove(&Record);
}
