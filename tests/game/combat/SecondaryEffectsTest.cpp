#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/presentation/AudioManager.h"
#include "tests/game/presentation/AudioTestRig.h"
#include "tests/support/FightWorld.h"

using namespace game;
using testsupport::FightWorld;
using testsupport::PerpAttackCard;
using Type = SecondaryEffectType;

namespace {

// The hero's move on a perp carrying one secondary effect.
MovePtr HeroMove(FightWorld& w, PerpManager* target, SecondaryEffects effect, int damage = 0) {
    auto move = std::make_shared<Move>();
    move->originPlayer = engine::Ref<PlayerCharacterManager>(w.hero);
    move->targetPerp = engine::Ref<PerpManager>(target);
    move->moveEffect->effectType = CardEffect::EffectType::Damage;
    move->moveEffect->effectValue = damage;
    move->secondaryEffects = {effect};
    return move;
}

// A perp's move on the hero carrying one secondary effect.
MovePtr PerpMove(FightWorld& w, PerpManager* origin, SecondaryEffects effect) {
    auto move = std::make_shared<Move>();
    move->originPerp = engine::Ref<PerpManager>(origin);
    move->targetPlayer = engine::Ref<PlayerCharacterManager>(w.hero);
    move->secondaryEffects = {effect};
    return move;
}

engine::Ref<engine::GameObject> Marker(NameplateManager& plate, const char* name) {
    auto* object = engine::GameObject::Create(name, plate.transform());
    object->SetActive(false);
    return engine::Ref<engine::GameObject>(object);
}

}  // namespace

// An effect applies when the roll (1 to 100) is at most its chance.
TEST(SecondaryEffects, ChanceDecidesWhetherAnEffectApplies) {
    struct Row {
        int chance, roll;
        bool applies;
    } rows[] = {{100, 100, true}, {0, 1, false}, {40, 40, true}, {40, 41, false}};
    for (const Row& r : rows) {
        FightWorld w;
        auto* perp = w.AddPerp(50, 0);
        engine::Random::ScriptInts({r.roll});
        perp->nameplate->SecondayEffectCheck(HeroMove(w, perp, {Type::Disarm, r.chance, 0, 0}));
        EXPECT_EQ(perp->nameplate->hasBeenDisarmed, r.applies) << r.chance << " " << r.roll;
        EXPECT_EQ(perp->nameplate->percentageCheck, r.roll);
    }
}

// A plate immune to all secondary effects rejects every type, the origin's advantages included.
TEST(SecondaryEffects, ImmuneToAllRejectsEveryType) {
    FightWorld w;
    auto* perp = w.AddPerp(50, 0);
    perp->nameplate->isImmuneToSecondaryEffects = true;
    auto move = PerpMove(w, perp, {Type::MeleeAdvantage, 100, 0, 0});
    move->secondaryEffects.push_back({Type::Bleed, 100, 5, 2});
    perp->nameplate->SecondayEffectCheck(move);
    EXPECT_EQ(perp->reduceAmount, 0);
    EXPECT_TRUE(perp->nameplate->effectedList.empty());
    EXPECT_EQ(w.CountLog("Perp is immune to all secondary effects"), 2);
}

// A listed entry of N turns is activated on the next N + 1 ticks of its combatant and removed on tick
// N + 2, when the last entry of its type takes its marker and state with it. Blind and freeze are also
// activated once when they apply.
TEST(SecondaryEffects, ListedEffectsRunForTheirTurns) {
    struct Row {
        Type type;
        bool onHero;
        int turns;
        std::vector<int> activationsByTick;  // from the apply (tick 0) to tick N + 2
    } rows[] = {
        {Type::Bleed, false, 2, {0, 1, 1, 1, 0}},
        {Type::Burn, true, 1, {0, 1, 1, 0}},
        {Type::Blind, false, 1, {1, 1, 1, 0}},
        {Type::Freeze, true, 2, {1, 1, 1, 1, 0}},
    };
    for (const Row& r : rows) {
        FightWorld w;
        auto* perp = w.AddPerp(50, 0);
        w.QueuePerpMove(perp, 20);
        NameplateManager& plate = r.onHero ? *w.heroPlate : *perp->nameplate;
        plate.bleedIcon = Marker(plate, "BleedIcon");
        plate.burnIcon = Marker(plate, "BurnIcon");
        const SecondaryEffects effect{r.type, 100, 5, r.turns};
        plate.SecondayEffectCheck(r.onHero ? PerpMove(w, perp, effect) : HeroMove(w, perp, effect));
        const std::string activation =
            r.onHero ? "Secondary effect " + engine::EnumName(r.type) + " has been triggered"
                     : "Perp 0 has the secondary effect " + engine::EnumName(r.type) + " triggered";
        std::vector<int> seen;
        for (size_t tick = 0; tick < r.activationsByTick.size(); ++tick) {
            if (tick > 0) plate.MoveTick(10);
            seen.push_back(w.CountLog(activation));
            w.output->ClearLogs();
            EXPECT_EQ(plate.effectedList.size(), tick + 1 < r.activationsByTick.size() ? 1u : 0u)
                << engine::EnumName(r.type) << " tick " << tick;
        }
        EXPECT_EQ(seen, r.activationsByTick) << engine::EnumName(r.type);
        if (r.type == Type::Bleed) {
            EXPECT_EQ(plate.healthCount, 35);  // 5 on each of three ticks
            EXPECT_FALSE(plate.bleedIcon->activeSelf());
            EXPECT_FALSE(perp->isBleeding);
        }
        if (r.type == Type::Burn) {
            EXPECT_EQ(plate.healthCount, 90);
        }
    }
}

TEST(SecondaryEffects, MarkerStaysUntilTheLastEntryOfItsTypeEnds) {
    FightWorld w;
    auto* perp = w.AddPerp(50, 0);
    NameplateManager& plate = *perp->nameplate;
    plate.bleedIcon = Marker(plate, "BleedIcon");
    auto move = HeroMove(w, perp, {Type::Bleed, 100, 1, 0});
    move->secondaryEffects.push_back({Type::Bleed, 100, 1, 2});
    plate.SecondayEffectCheck(move);
    for (int tick = 1; tick <= 2; ++tick) plate.MoveTick(10);
    EXPECT_EQ(plate.effectedList.size(), 1u);
    EXPECT_TRUE(plate.bleedIcon->activeSelf());
    for (int tick = 3; tick <= 4; ++tick) plate.MoveTick(10);
    EXPECT_TRUE(plate.effectedList.empty());
    EXPECT_FALSE(plate.bleedIcon->activeSelf());
}

// Burn lists only on a perp that can burn, or on the hero; bleed lists whatever the move aims at; a
// stun-immune perp is not dazed.
TEST(SecondaryEffects, TargetsThatResist) {
    FightWorld w;
    auto* perp = w.AddPerp(50, 0);
    perp->nameplate->isImmuneToFire = true;
    perp->nameplate->isImmuneToStun = true;
    perp->nameplate->SecondayEffectCheck(HeroMove(w, perp, {Type::Burn, 100, 5, 1}));
    perp->nameplate->SecondayEffectCheck(HeroMove(w, perp, {Type::Daze, 100, 5, 1}));
    EXPECT_TRUE(perp->nameplate->effectedList.empty());
    EXPECT_FALSE(perp->nameplate->inDaze);
    EXPECT_EQ(w.CountLog("Perp is immune to Burn!"), 1);
    EXPECT_EQ(w.CountLog("Perp is immune to Daze!"), 1);

    w.heroPlate->SecondayEffectCheck(PerpMove(w, perp, {Type::Burn, 100, 5, 1}));
    auto aimless = HeroMove(w, perp, {Type::Bleed, 100, 5, 1});
    aimless->targetPerp = nullptr;
    w.heroPlate->SecondayEffectCheck(aimless);
    EXPECT_EQ(w.heroPlate->effectedList.size(), 2u);
}

// A daze pushes the perp's queued move back and remembers the count it ends at; a second daze pushes
// further without moving that end. Blind makes the queued move miss until the perp chooses again.
TEST(SecondaryEffects, DazeAndBlindActOnThePerpsQueuedMove) {
    FightWorld w;
    auto* perp = w.AddPerp(50, 0, {PerpAttackCard(1, 1)});
    const MovePtr queued = w.QueuePerpMove(perp, 3);
    NameplateManager& plate = *perp->nameplate;
    plate.SecondayEffectCheck(HeroMove(w, perp, {Type::Daze, 100, 2, 0}));
    plate.SecondayEffectCheck(HeroMove(w, perp, {Type::PsiDaze, 100, 1, 0}));
    EXPECT_EQ(queued->moveCount, 6);
    EXPECT_EQ(plate.moveCountText->text, "6");
    EXPECT_EQ(plate.originalMoveCount, 3);
    EXPECT_TRUE(perp->isDazed);

    plate.SecondayEffectCheck(HeroMove(w, perp, {Type::Blind, 100, 0, 1}));
    EXPECT_EQ(queued->missChance, 100);
    EXPECT_TRUE(perp->isBlinded);
    perp->PickCard(false);
    EXPECT_FALSE(perp->isBlinded);
    EXPECT_FALSE(plate.isBlind);
}

// Each bounce hits 5 less, on a perp drawn from the fight, and is less likely to bounce on by the
// step. A bounce with no damage left is not made, so a step of 0 ends too and no bounce heals. The
// closing sound plays once, whether the damage or the chance ran out.
TEST(SecondaryEffects, RicochetBouncesUntilNothingIsLeft) {
    struct Row {
        int chance, step;
        std::vector<std::string> bounces;
        int health;
    } rows[] = {
        {50,
         30,
         {"Ricochet secondary effect will now hit Perp 0 for 7",
          "Ricochet secondary effect will now hit Perp 0 for 2"},
         29},
        {70,
         30,
         {"Ricochet secondary effect will now hit Perp 0 for 7",
          "Ricochet secondary effect will now hit Perp 0 for 2"},
         29},
        {100,
         0,
         {"Ricochet secondary effect will now hit Perp 0 for 7",
          "Ricochet secondary effect will now hit Perp 0 for 2"},
         29},
    };
    for (const Row& r : rows) {
        FightWorld w;
        audio_test::AudioRig audio = audio_test::MakeAudio([](AudioManager& a) { a.ricochetEnd = "Click"; });
        auto* perp = w.AddPerp(50, 0);
        // Every roll hits and every draw of a target picks the only perp.
        engine::Random::ScriptInts({1, 0, 1, 0, 1, 0, 1, 0});
        perp->EffectedByCard(HeroMove(w, perp, {Type::Ricochet, r.chance, r.step, 0}, 12));
        w.engine->RunFor(2);
        std::vector<std::string> bounces;
        for (const auto& line : w.Log())
            if (line.rfind("Ricochet secondary effect will now hit", 0) == 0) bounces.push_back(line);
        EXPECT_EQ(bounces, r.bounces) << r.chance << "/" << r.step;
        EXPECT_EQ(perp->nameplate->healthCount, r.health) << r.chance << "/" << r.step;
        const std::vector<std::string> heard = audio.Recorder().ClipNames();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "Click"), 1) << r.chance << "/" << r.step;
    }
}

// An effect type outside the enum is reported once and skipped; the move's other effects still apply.
TEST(SecondaryEffects, UnknownTypeIsReportedOnceAndSkipped) {
    FightWorld w;
    engine::LogCapture log;
    auto* perp = w.AddPerp(50, 0);
    auto move = HeroMove(w, perp, {static_cast<Type>(42), 100, 0, 0});
    move->secondaryEffects.push_back({Type::Disarm, 100, 0, 0});
    perp->nameplate->SecondayEffectCheck(move);
    perp->nameplate->SecondayEffectCheck(move);
    EXPECT_EQ(log.Count("secondary effect type 42 is not known"), 1);
    EXPECT_TRUE(perp->nameplate->hasBeenDisarmed);
}

// The one-shot types act on the move's origin or target, as each needs, and on nothing else.
TEST(SecondaryEffects, OneShotEffectsReachTheirOriginOrTarget) {
    FightWorld w;
    auto* a = w.AddPerp(50, 0, {PerpAttackCard(1, 1)});
    auto* b = w.AddPerp(50, 0, {PerpAttackCard(1, 1)});
    NameplateManager& plateA = *a->nameplate;

    plateA.SecondayEffectCheck(PerpMove(w, a, {Type::MeleeAdvantage, 100, 0, 0}));
    EXPECT_EQ(a->reduceAmount, 1);
    plateA.SecondayEffectCheck(HeroMove(w, a, {Type::ProjectileAdvantage, 100, 0, 0}));
    EXPECT_TRUE(w.manager->didDecreaseMoveCost);

    plateA.SecondayEffectCheck(PerpMove(w, a, {Type::PsychicImmune, 100, 3, 1}));
    EXPECT_EQ(a->immuneToPsychicTurnCounter, 3);
    EXPECT_TRUE(plateA.isImmuneToPsychic);
    plateA.effectedList.push_back({Type::Burn, 100, 1, 3});
    plateA.SecondayEffectCheck(PerpMove(w, a, {Type::FireImmune, 100, 2, 1}));
    EXPECT_TRUE(plateA.effectedList.empty());

    a->currentCourageCount = b->currentCourageCount = 10;
    auto courageUp = PerpMove(w, a, {Type::CourageUp, 100, 0, 0});
    courageUp->perpTarget = PerpTarget::AllPerps;
    w.heroPlate->SecondayEffectCheck(courageUp);  // needs a perp's plate
    EXPECT_EQ(a->currentCourageCount, 10);
    plateA.SecondayEffectCheck(courageUp);
    EXPECT_EQ(a->currentCourageCount, 100);
    EXPECT_EQ(b->currentCourageCount, 100);

    b->nameplate->effectedList.push_back({Type::Bleed, 100, 1, 3});
    b->isBleeding = true;
    auto removeBleed = PerpMove(w, a, {Type::RemoveBleed, 100, 0, 0});
    removeBleed->perpTarget = PerpTarget::AllPerps;
    plateA.SecondayEffectCheck(removeBleed);
    EXPECT_TRUE(b->nameplate->effectedList.empty());
    EXPECT_FALSE(b->isBleeding);

    const MovePtr bMove = w.QueuePerpMove(b, 6, 10);
    b->nameplate->SecondayEffectCheck(HeroMove(w, b, {Type::Weaken, 100, 50, 0}));
    EXPECT_EQ(bMove->moveEffect->effectValue, 5);
    bMove->moveCount = 2;
    b->nameplate->SecondayEffectCheck(HeroMove(w, b, {Type::Interrupt, 100, 0, 0}));
    EXPECT_EQ(bMove->moveCount, 6);
    b->nameplate->SecondayEffectCheck(HeroMove(w, b, {Type::Wound, 100, 2, 3}));
    EXPECT_EQ(b->woundedMovesLeft, 2);
    EXPECT_EQ(b->woundedMoveCost, 2);
    b->nameplate->SecondayEffectCheck(HeroMove(w, b, {Type::CourageDown, 100, 30, 0}));
    EXPECT_EQ(b->currentCourageCount, 70);

    // A non-lethal critical hit knocks out once: a second queues no second revive.
    auto crit = HeroMove(w, b, {Type::CriticalHit, 100, 0, 0});
    crit->moveEffect->isLethal = false;
    b->nameplate->SecondayEffectCheck(crit);
    b->nameplate->SecondayEffectCheck(crit);
    int revives = 0;
    for (const auto& m : w.manager->moves) revives += m->isKnockedOut;
    EXPECT_EQ(revives, 1);
    EXPECT_TRUE(b->isKnockedOut);

    w.heroPlate->SecondayEffectCheck(PerpMove(w, a, {Type::Confusion, 100, 0, 2}));
    w.heroPlate->SecondayEffectCheck(PerpMove(w, a, {Type::Thief, 100, 0, 3}));
    EXPECT_EQ(w.hero->confusionTurnCounter, 2);
    EXPECT_EQ(w.hero->thiefTurnCounter, 3);
}
