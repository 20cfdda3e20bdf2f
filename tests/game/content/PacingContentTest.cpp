// The shipped hero controller and perp rigs against every card and weapon of the shipped tables: each
// turn they present ends because the presentation raised its signal, never by a fallback.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/RigData.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/combat/PerpAnimationTables.h"
#include "game/core/ArmouryDatabase.h"
#include "game/core/CardDatabase.h"
#include "game/core/PerpCardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/presentation/PerpCreator.h"
#include "game/presentation/PerpGunEffectHandler.h"
#include "game/presentation/PerspectiveCameraHandler.h"
#include "tests/support/FightWorld.h"
#include "tests/support/ShippedFight.h"

using namespace game;
using testsupport::FightWorld;
using testsupport::PerpAttackCard;
using testsupport::ShippedFight;

namespace {

// The shipped cards and the weapons perps carry, read once from the Data scene.
struct ShippedTables {
    std::vector<std::shared_ptr<BaseCard>> cards;
    std::set<WeaponName> weapons;

    ShippedTables() {
        engine::Engine e;
        engine::RegisterEngineTypes();
        RegisterGameTypes();
        if (!e.Scenes().LoadScene("Data")) return;
        cards = CardDatabase::Instance()->cards;
        for (const auto& item : ArmouryDatabase::GetItemsByType(ArmouryType::Weapon))
            weapons.insert(item->name);
        for (const auto& card : PerpCardDatabase::Instance()->cards)
            if (card->target == PerpTarget::Korvan) weapons.insert(card->equippedWeapon);
    }
    static const ShippedTables& Get() {
        static const ShippedTables tables;
        return tables;
    }
};

bool OnTheHero(const BaseCard& card) {
    using E = CardEffect::EffectType;
    const E main = card.CurrentLevelRow()->mainEffect->effectType;
    return main == E::Health || main == E::Armour || main == E::Dodge;
}

// Every row of the attack table a weapon reaches on a rig, with the idle that leads to it.
std::map<std::string, const PerpAttackRow*> AttacksOf(bool heavy) {
    std::map<std::string, const PerpAttackRow*> rows;
    for (int w = static_cast<int>(WeaponName::NotSet); w <= static_cast<int>(WeaponName::HeavyUnarmed); ++w) {
        const std::string idle(PerpAnimationTables::IdleFor(static_cast<WeaponName>(w), heavy));
        if (!idle.empty()) rows[idle] = PerpAnimationTables::AttackFor(idle, heavy);
    }
    return rows;
}

// The attacks of a row: a punch row is either hand, by a draw.
std::vector<std::string> AttackNames(const PerpAttackRow& row) {
    if (row.attack.empty()) return {"Punch_Right", "Punch_Left"};
    return {std::string(row.attack)};
}

// The lines of that level, for a failure to show; a perp's own report of a card effect it has no rule
// for is the card's matter, not its presentation's.
std::string LinesOf(const engine::LogCapture& log, engine::LogLevel level) {
    std::string text;
    for (const engine::LogLine& line : log.Lines())
        if (line.level == level && line.text.find("No case is created for") == std::string::npos)
            text += line.text + "\n";
    return text;
}

std::shared_ptr<const engine::RigData> LoadRig(const std::string& name) {
    engine::Engine e;
    return e.GetSystem<engine::AnimationSystem>().LoadRig(name, "the content check");
}

}  // namespace

// Every card of the card table, played on perps (or on the hero) in a fight the shipped scenes present:
// its ready stance is taken and ends the wait, its presentation ends and the move lands, and nothing
// falls back or complains on the way.
TEST(PacingContent, EveryCardsTurnEndsThroughTheShippedPresentation) {
    const auto& cards = ShippedTables::Get().cards;
    ASSERT_GT(cards.size(), 50u);
    int played = 0;
    for (const auto& card : cards) {
        if (card->cardType != CardType::Action && card->cardType != CardType::SpecialAction &&
            card->cardType != CardType::Interrogation)
            continue;
        SCOPED_TRACE(std::to_string(card->id) + " " + card->cardName);
        ShippedFight f;
        DebugManager::Instance()->debug = true;
        engine::LogCapture log;
        const bool selection = card->areaOfEffect == AreaOfEffect::Drag;
        if (OnTheHero(*card))
            f.w.PlayHeroCard(card);
        else if (selection)
            f.w.PlayHeroCard(card, nullptr, {f.perps[1], f.perps[0]});
        else
            f.w.PlayHeroCard(card, f.perps[1]);
        ASSERT_TRUE(f.w.RunUntilIdle(15)) << "the turn never ended";
        EXPECT_GE(f.w.FindLog("--- Players move ended ---"), 0);
        EXPECT_EQ(LinesOf(log, engine::LogLevel::Warning), "");
        EXPECT_EQ(LinesOf(log, engine::LogLevel::Error), "");
        ++played;
    }
    EXPECT_GT(played, 50);
}

// An interrogation card's intimidation, once its ready stance is taken, lets the perp answer.
TEST(PacingContent, EveryInterrogationCardsIntimidationLetsThePerpAnswer) {
    int checked = 0;
    for (const auto& card : ShippedTables::Get().cards) {
        if (card->cardType != CardType::Interrogation) continue;
        SCOPED_TRACE(card->cardName);
        ShippedFight f;
        ModelAnimationController& model = *f.w.hero->fpsKorvanAnimController;
        f.w.manager->waitingOnKorvanToBeReady = true;
        model.SetReadyStance(card->korvanReadyStance, card->effectType, card->areaOfEffect,
                             card->weaponSelectionState, std::make_shared<Move>());
        ASSERT_TRUE(f.w.engine->RunUntil([&] { return !f.w.manager->waitingOnKorvanToBeReady; }, 3));
        model.SetAnimationState(card->modelAnimState);
        EXPECT_TRUE(f.w.engine->RunUntil([&] { return f.w.manager->readyForPerpAnswer; }, 5));
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// Every weapon perps carry has an idle on its rig, and the perp's attack from that idle lands its damage
// at its one damage event and ends with its animation; the rig recoils from the idle and comes back.
TEST(PacingContent, EveryPerpWeaponsAttackLandsThroughItsRig) {
    const auto& weapons = ShippedTables::Get().weapons;
    ASSERT_GT(weapons.size(), 10u);
    for (WeaponName weapon : weapons) {
        SCOPED_TRACE(engine::EnumName(weapon));
        const bool heavy = !PerpAnimationTables::IdleFor(weapon, true).empty();
        const std::string idle(PerpAnimationTables::IdleFor(weapon, heavy));
        ASSERT_FALSE(idle.empty()) << "no idle on either rig";
        const PerpAttackRow* row = PerpAnimationTables::AttackFor(idle, heavy);
        ASSERT_NE(row, nullptr) << idle << " has no attack";
        for (const std::string& attack : AttackNames(*row)) {
            SCOPED_TRACE(attack);
            FightWorld w;
            engine::LogCapture log;
            auto* perp = w.AddPerp(50, 0, {PerpAttackCard(1, 5)});
            PerpCreator* rig = w.AddRig(perp, heavy, idle);
            w.engine->RunFrame();
            const MovePtr move = w.QueuePerpMove(perp, 1);
            move->weaponName = weapon;
            w.PlayHeroCard(testsupport::HeroCard(1, 5, CardEffect::EffectType::Damage, 1), perp);
            const engine::RigAnimation* animation = rig->perpSkeleAnim->FindAnimation(attack);
            ASSERT_NE(animation, nullptr);
            int damageEvents = 0;
            float hitTime = 0;
            for (const engine::RigEvent& e : animation->events)
                if (PerpCreator::IsDamageEvent(e.name)) ++damageEvents, hitTime = e.time;
            EXPECT_EQ(damageEvents, 1);
            if (row->attack.empty()) engine::Random::ScriptFloats({attack == "Punch_Right" ? 0.9f : 0.1f});
            auto playing = [&] { return rig->perpSkeleAnim->state().GetCurrent(0)->animationName(); };
            ASSERT_TRUE(w.engine->RunUntil([&] { return playing() == attack; }, 5));
            const double started = engine::Time::timeAsDouble() - 1.0 / 30;  // it stepped in its first frame
            ASSERT_TRUE(w.engine->RunUntil([&] { return w.heroPlate->healthCount < 100; }, 3));
            EXPECT_NEAR(engine::Time::timeAsDouble() - started, hitTime, 1.0 / 30 + 1e-6);
            ASSERT_TRUE(w.engine->RunUntil([&] { return perp->selectedMove != move; }, 3));
            EXPECT_NEAR(engine::Time::timeAsDouble() - started, animation->duration, 2.0 / 30 + 1e-6);
            EXPECT_EQ(LinesOf(log, engine::LogLevel::Warning), "");
            engine::Random::ClearScript();

            rig->ChangePerpAnimation(idle, true);
            perp->selectedMove = move;
            rig->TriggerPerpRecoil(*perp);
            EXPECT_EQ(playing(), std::string(row->recoil));
            w.engine->RunFor(1);
            EXPECT_EQ(playing(), idle);
        }
    }
}

// Both rigs carry what the perp Parts play besides attacks: downed, arrested and dead, the poses of
// cutscenes; only attacks carry damage events, one each.
TEST(PacingContent, RigsHoldEveryAnimationThePerpsPlay) {
    for (bool heavy : {false, true}) {
        SCOPED_TRACE(heavy ? "heavy" : "standard");
        auto rig = LoadRig(heavy ? "PerpHeavy" : "PerpStandard");
        ASSERT_NE(rig, nullptr);
        std::set<std::string> expected = {"Death",  "Arrest_Idle", "Arrest_Wriggle",          "Arrest_Recoil",
                                          "Recoil", "Dazed2",      heavy ? "Dazed1" : "Dazed"};
        std::set<std::string> attacks;
        for (const auto& [idle, row] : AttacksOf(heavy)) {
            ASSERT_NE(row, nullptr) << idle;
            expected.insert({idle, std::string(row->recoil), std::string(row->then)});
            for (const std::string& attack : AttackNames(*row)) attacks.insert(attack);
        }
        for (int pose = 0; pose <= static_cast<int>(PerpPose::HeavyPunchRightActionPose); ++pose) {
            const std::string name = PerpCreator::PoseAnimation(static_cast<PerpPose>(pose), heavy);
            if (!name.empty()) expected.insert(name);
        }
        for (const std::string& name : expected) EXPECT_NE(rig->FindAnimation(name), nullptr) << name;
        for (const std::string& name : attacks) EXPECT_NE(rig->FindAnimation(name), nullptr) << name;
        for (const engine::RigAnimation& a : rig->animations) {
            int damage = 0;
            for (const engine::RigEvent& e : a.events) damage += PerpCreator::IsDamageEvent(e.name);
            EXPECT_EQ(damage, attacks.count(a.name) ? 1 : 0) << a.name;
        }
    }
}

// Every gun perps carry flashes at its muzzle in the shipped encounter scene: its attack's event starts
// the flash, which stands at the rig's "Locator" bone while the attack plays and is put away after,
// and nothing falls back or complains.
TEST(PacingContent, EveryPerpGunsFlashFollowsItsMuzzleInTheShippedScene) {
    int guns = 0;
    for (WeaponName weapon : ShippedTables::Get().weapons) {
        if (!PerpGunEffectHandler::HasFlash(weapon)) continue;
        SCOPED_TRACE(engine::EnumName(weapon));
        const bool heavy = !PerpAnimationTables::IdleFor(weapon, true).empty();
        const std::string idle(PerpAnimationTables::IdleFor(weapon, heavy));
        ShippedFight f;
        DebugManager::Instance()->debug = true;
        engine::LogCapture log;
        PerpGunEffectHandler* flashes = PerpGunEffectHandler::Instance();
        ASSERT_NE(flashes, nullptr);
        auto* perp = f.w.AddPerp(50, 0, {PerpAttackCard(1, 5)});
        PerpCreator* rig = f.w.AddRig(perp, heavy, idle);
        rig->currentWeapon = weapon;
        f.w.engine->RunFrame();
        const MovePtr move = f.w.QueuePerpMove(perp, 1);
        move->weaponName = weapon;
        f.w.PlayHeroCard(testsupport::HeroCard(1, 5, CardEffect::EffectType::Damage, 1), perp);
        engine::GameObject* shown = nullptr;
        ASSERT_TRUE(f.w.engine->RunUntil(
            [&] {
                engine::GameObject* flash = flashes->currentEffect.TryGet();
                if (flash && flash->activeSelf()) shown = flash;
                return shown != nullptr;
            },
            5))
            << "the flash never showed";
        EXPECT_EQ(shown->transform()->position(), rig->bonePosition);
        ASSERT_TRUE(f.w.engine->RunUntil([&] { return !shown->activeSelf(); }, 5)) << "the flash stayed";
        EXPECT_EQ(LinesOf(log, engine::LogLevel::Warning), "");
        EXPECT_EQ(LinesOf(log, engine::LogLevel::Error), "");
        ++guns;
    }
    EXPECT_GT(guns, 0);
}
