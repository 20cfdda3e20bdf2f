#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/PerpDatabase.h"
#include "game/presentation/EffectsAgainstKorvanHandler.h"
#include "game/presentation/PerpAtlasDatabase.h"
#include "game/presentation/PerpCreator.h"
#include "game/presentation/PerpWeaponDatabase.h"
#include "tests/support/FightWorld.h"

using namespace game;
using testsupport::FightWorld;
using testsupport::HeroCard;
using testsupport::PerpAttackCard;

namespace {

const std::string& Current(PerpCreator& rig) {
    static const std::string none;
    auto entry = rig.perpSkeleAnim->state().GetCurrent(0);
    return entry ? entry->animationName() : none;
}

std::string RegionOf(PerpCreator& rig, const std::string& slot) {
    auto* s = rig.perpSkeleAnim->skeleton().FindSlot(slot);
    return s ? s->region : "(no slot)";
}

// Frames from the first frame where start() holds to the first where end() holds; -1 past the limit.
int FramesBetween(FightWorld& w, const std::function<bool()>& start, const std::function<bool()>& end) {
    int started = -1;
    for (int frame = 0; frame < 300; ++frame) {
        if (started < 0 && start()) started = frame;
        if (started >= 0 && end()) return frame - started;
        w.engine->RunFrame();
    }
    return -1;
}

std::shared_ptr<AtlasAttachmentElements> Element(const std::string& region, const std::string& slot) {
    auto e = std::make_shared<AtlasAttachmentElements>();
    e->region = region;
    e->slot = slot;
    return e;
}

// The art tables a rig is dressed from, built in code: atlases, perp records and weapon variants.
struct ArtTables {
    PerpAtlasDatabase* atlases;
    PerpDatabase* perps;
    PerpWeaponDatabase* weapons;

    ArtTables() {
        auto* object = engine::GameObject::Create("ArtTables");
        atlases = object->AddComponent<PerpAtlasDatabase>();
        perps = object->AddComponent<PerpDatabase>();
        weapons = object->AddComponent<PerpWeaponDatabase>();
    }
    void AddAtlas(const std::string& name, std::vector<std::shared_ptr<AtlasAttachmentElements>> elements) {
        auto atlas = std::make_shared<BasePerpAtlas>();
        atlas->mainAtlas = name;
        atlas->attachments = std::move(elements);
        atlases->basePerpAtlas.push_back(atlas);
    }
    std::shared_ptr<BasePerp> AddPerp(int id) {
        auto perp = std::make_shared<BasePerp>();
        perp->id = id;
        perps->basePerp.push_back(perp);
        return perp;
    }
};

}  // namespace

// The attack's damage lands at its event (the knife's at 0.4 s, the rig stepping in the frame the attack
// starts too) and the perp's turn ends with the animation (0.8 s), when the perp picks its next card.
TEST(PerpRig, AttackLandsItsDamageAtItsEventAndEndsTheTurnAtItsEnd) {
    FightWorld w;
    auto* perp = w.AddPerp(50, 0, {PerpAttackCard(1, 5)});
    PerpCreator* rig = w.AddRig(perp, false, "Knife_Idle");
    w.engine->RunFrame();  // the rig's events are heard from the end of its first frame
    const MovePtr attack = w.QueuePerpMove(perp, 1);
    w.PlayHeroCard(HeroCard(1, 5, CardEffect::EffectType::Damage, 1), perp);
    auto started = [&] { return Current(*rig) == "Knife_Attack"; };
    EXPECT_EQ(FramesBetween(w, started, [&] { return w.heroPlate->healthCount < 100; }), 11);
    EXPECT_EQ(FramesBetween(w, started, [&] { return perp->selectedMove != attack; }), 13);  // 11 passed
    EXPECT_EQ(w.heroPlate->healthCount, 95);
    EXPECT_EQ(Current(*rig), "Knife_Idle");
}

// Every event of the table lands the damage; each shows its own hit on the hero, some none.
TEST(PerpRig, EachAttackEventLandsTheDamageWithItsHitOnTheHero) {
    FightWorld w;
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    ASSERT_TRUE(w.engine->Scenes().LoadScene("Encounter", engine::LoadSceneMode::Additive));
    EffectsAgainstKorvanHandler* hero = EffectsAgainstKorvanHandler::Instance();
    ASSERT_NE(hero, nullptr);
    auto* perp = w.AddPerp(50, 0);
    PerpCreator* rig = w.AddRig(perp, false, "Idle3_Parts Off");
    using H = EffectsAgainstKorvanHandler;
    using Shown = std::vector<engine::Ref<engine::GameObject> H::*>;
    const std::map<std::string, Shown> events = {
        {"Big Gun1 shoot", {&H::biggun1Effect}},
        {"Big Gun2 shoot", {&H::biggun2Effect}},
        {"Big Gun3 shoot", {&H::biggun3Effect}},
        {"Molotov", {&H::thrownEffect}},
        {"Bat", {&H::korvanBatEffect_01, &H::korvanBatEffect_02}},
        {"Handgun Shoot", {}},
        {"Knife", {&H::korvanSlashed01, &H::korvanSlashed02, &H::korvanSlashed03}},
        {"Punch Left", {&H::korvanLeftPunched}},
        {"Punch Right", {&H::korvanRightPunched}},
        {"Big Gun1", {&H::biggun1Effect}},
        {"Big Gun2", {&H::biggun2Effect}},
        {"BigMelee1", {}},
        {"Handgun", {}},
        {"Melee", {&H::korvanSlashed01, &H::korvanSlashed02, &H::korvanSlashed03}},
    };
    auto anyShown = [&](const Shown& fields) {
        for (auto field : fields)
            if ((hero->*field)->activeSelf()) return true;
        return false;
    };
    const Shown all = {&H::biggun1Effect,     &H::biggun2Effect,      &H::biggun3Effect,
                       &H::thrownEffect,      &H::korvanBatEffect_01, &H::korvanBatEffect_02,
                       &H::korvanSlashed01,   &H::korvanSlashed02,    &H::korvanSlashed03,
                       &H::korvanLeftPunched, &H::korvanRightPunched};
    for (const auto& [name, shown] : events) {
        SCOPED_TRACE(name);
        w.engine->RunFor(1.5);  // earlier hits fade
        ASSERT_FALSE(anyShown(all));
        w.core->waitBeforePerpDamage = false;
        engine::TrackEntry& entry = *rig->perpSkeleAnim->state().GetCurrent(0);
        rig->HandleEvent(entry, engine::RigEvent{name, 0});
        EXPECT_TRUE(w.core->waitBeforePerpDamage);
        EXPECT_TRUE(PerpCreator::IsDamageEvent(name));
        EXPECT_EQ(anyShown(shown), !shown.empty());
    }
    w.core->waitBeforePerpDamage = false;
    rig->HandleEvent(*rig->perpSkeleAnim->state().GetCurrent(0), engine::RigEvent{"Blink", 0});
    EXPECT_FALSE(w.core->waitBeforePerpDamage) << "names are matched exactly";
    EXPECT_FALSE(PerpCreator::IsDamageEvent("punch right"));
}

// Switching the rig off and on again must not make its events land twice.
TEST(PerpRig, EventsAreHeardOnceHoweverOftenTheRigIsEnabled) {
    FightWorld w;
    DebugManager::Instance()->debug = true;
    engine::LogCapture log;
    auto* perp = w.AddPerp(50, 0);
    PerpCreator* rig = w.AddRig(perp, false, "Idle3_Parts Off");
    for (int i = 0; i < 2; ++i) {
        w.engine->RunFrame();
        rig->SetEnabled(false);
        w.engine->RunFrame();
        rig->SetEnabled(true);
    }
    w.engine->RunFrame();
    rig->ChangePerpAnimation("Punch_Right", false);
    w.engine->RunFor(1);
    EXPECT_EQ(log.Count("Punch Right event has triggered!"), 1);
}

// The recoil from the current animation, then back: to the idle of the chosen weapon, or to the daze or
// the arrest the perp is in. None from death, nor from an animation the table lacks.
TEST(PerpRig, RecoilPlaysOnceAndReturnsAsTheRigsTablesSay) {
    struct Case {
        bool heavy;
        const char* from;
        WeaponName weapon;
        const char* recoil;  // nullptr: no recoil
        const char* back;
    } cases[] = {
        {false, "Dazed", WeaponName::Knife, "Recoil", "Dazed"},
        {true, "Dazed1", WeaponName::HeavyHandgun, "Recoil", "Handgun_Idle"},
        {false, "Arrest_Wriggle", WeaponName::Shotgun, "Arrest_Recoil", "Arrest_Idle"},
        {false, "Knife_Idle", WeaponName::Bat, "Knife_Recoil", "Bat_Idle"},
        {true, "Biggun2_Recoil", WeaponName::Minigun, "Biggun2_Recoil", "Biggun1_Idle"},
        {false, "Idle3_Parts Off", WeaponName::HeavyHammer, "Recoil", "Idle3_Parts Off"},
        {false, "Death", WeaponName::Knife, nullptr, nullptr},
        {false, "Knife_Attack", WeaponName::Knife, nullptr, nullptr},
        {true, "Melee_Attack", WeaponName::HeavyKnife, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.heavy ? "heavy " : "standard ") + c.from);
        FightWorld w;
        DebugManager::Instance()->debug = true;
        engine::LogCapture log;
        auto* perp = w.AddPerp(50, 0);
        PerpCreator* rig = w.AddRig(perp, c.heavy, c.from);
        perp->selectedMove = std::make_shared<Move>();
        perp->selectedMove->weaponName = c.weapon;
        rig->TriggerPerpRecoil(*perp);
        if (!c.recoil) {
            EXPECT_EQ(Current(*rig), c.from);
            EXPECT_EQ(log.Count(engine::LogLevel::Error, "No recoil for the animation"),
                      !c.heavy && std::string(c.from) != "Death");
            continue;
        }
        EXPECT_EQ(Current(*rig), c.recoil);
        w.engine->RunFor(0.5);
        EXPECT_EQ(Current(*rig), c.back);
        EXPECT_TRUE(rig->perpSkeleAnim->state().GetCurrent(0)->loop);
    }
}

// A string's region is everything after its first separator; the blank region and the heavy rig's
// second right hand go to the slot the table names, every other region to the slot its atlas gives
// (the last listing wins). A string that names no atlas or no slot is skipped.
TEST(PerpRig, LookStringsDressTheSlotsTheirAtlasesName) {
    FightWorld w;
    ArtTables art;
    art.AddAtlas("Std",
                 {Element("head_1", "head"), Element("coat/long/red", "torso"), Element("hand", "hand-left"),
                  Element("hand", "hand-right"), Element("1pixel_empty_slot", "")});
    art.AddAtlas("Hvy", {Element("fist", "heavy_m_heavypose1_hand_R_1")});
    auto standard = art.AddPerp(1);
    standard->pose1Perp.head = "Std/head_1";
    standard->pose1Perp.torso = "Std/coat/long/red";
    standard->pose1Perp.leftHand = "Std/hand";
    standard->pose1Perp.leftShoulderpad = "Std/1pixel_empty_slot";
    standard->pose1Perp.leftFoot = "Nowhere/foot";
    auto heavy = art.AddPerp(2);
    heavy->heavyPosePerp.rightHand = "Hvy/fist";
    heavy->heavyPosePerp.right2HandedV2Hand = "Hvy/unlisted";

    PerpCreator* rig = w.AddRig(w.AddPerp(50, 0), false, "Idle3_Parts Off");
    const std::string footBefore = RegionOf(*rig, "foot-left");
    const std::string rightHandBefore = RegionOf(*rig, "hand-left");
    rig->CustomizePerp(1, PerpPose::KnifeIdle, PerpType::NotSet);
    EXPECT_EQ(RegionOf(*rig, "head"), "Std/head_1");
    EXPECT_EQ(RegionOf(*rig, "torso"), "Std/coat/long/red");
    EXPECT_EQ(RegionOf(*rig, "hand-right"), "Std/hand");
    EXPECT_EQ(RegionOf(*rig, "hand-left"), rightHandBefore) << "a later listing of the region wins";
    EXPECT_EQ(RegionOf(*rig, "shoulderpad_L"), "Std/1pixel_empty_slot");
    EXPECT_EQ(RegionOf(*rig, "foot-left"), footBefore);
    EXPECT_EQ(Current(*rig), "Knife_Idle");

    PerpCreator* heavyRig = w.AddRig(w.AddPerp(50, 0), true, "Idle1");
    heavyRig->CustomizePerp(2, PerpPose::None, PerpType::NotSet);
    EXPECT_EQ(RegionOf(*heavyRig, "heavy_m_heavypose1_hand_R_1"), "Hvy/fist");
    EXPECT_EQ(RegionOf(*heavyRig, "heavy_m_heavypose1_hand_R_2"), "Hvy/fist");
    EXPECT_EQ(Current(*heavyRig), "Idle1") << "pose None keeps the animation";
    heavyRig->CustomizePerp(2, PerpPose::KnifeIdle, PerpType::NotSet);
    EXPECT_EQ(Current(*heavyRig), "Idle1") << "a pose of the other rig keeps it too";
    heavyRig->CustomizePerp(2, PerpPose::HeavyArrestIdle, PerpType::NotSet);
    EXPECT_EQ(Current(*heavyRig), "Arrest_Idle");
}

// A generated perp draws each weapon's variant at random from the list of its size class; a story perp
// uses its stored variant, and carries a minigun as a small weapon.
TEST(PerpRig, WeaponsAreDressedByTheirSizeClass) {
    FightWorld w;
    engine::LogCapture log;
    ArtTables art;
    std::vector<std::shared_ptr<AtlasAttachmentElements>> elements;
    for (const std::string v : {"1", "2"}) {
        elements.push_back(Element("knifeIdle" + v, "weapon_knife"));
        elements.push_back(Element("knifeHandle" + v, "weapon_knife_attack_handle"));
        elements.push_back(Element("knifeAttack" + v, "weapon_knife_attack"));
        elements.push_back(Element("gunIdle" + v, "biggun"));
        elements.push_back(Element("gunBack" + v, "biggun_attack_back"));
        elements.push_back(Element("gunMiddle" + v, "biggun_attack_middle"));
        elements.push_back(Element("gunFront" + v, "biggun_attack_front"));
        elements.push_back(Element("miniIdle" + v, "weapon_handgun"));
        elements.push_back(Element("miniAttack" + v, "weapon_handgun_attack"));
    }
    art.AddAtlas("W", elements);
    art.AddPerp(0);
    auto weapon = [&](WeaponName name) {
        auto record = std::make_shared<BasePerpWeapon>();
        record->weaponName = name;
        art.weapons->basePerpWeapons.push_back(record);
        return record;
    };
    auto knife = weapon(WeaponName::Knife);
    auto shotgun = weapon(WeaponName::Shotgun);
    auto minigun = weapon(WeaponName::Minigun);
    for (const char* v : {"1", "2"}) {
        const std::string s(v);
        knife->mediumWeaponTypes.push_back({"W/knifeIdle" + s, "W/knifeHandle" + s, "W/knifeAttack" + s});
        shotgun->largeWeaponTypes.push_back(
            {"W/gunIdle" + s, "W/gunBack" + s, "W/gunMiddle" + s, "W/gunFront" + s});
        minigun->smallWeaponTypes.push_back({"W/miniIdle" + s, "W/miniAttack" + s});
    }
    PerpCreator* rig = w.AddRig(w.AddPerp(50, 0), false, "Idle3_Parts Off");
    engine::Random::ScriptInts({1, 0});  // the knife's second variant, the shotgun's first
    rig->CustomizePerpWeapon({{WeaponName::Knife, 0}, {WeaponName::Shotgun, 0}}, -1);
    EXPECT_EQ(RegionOf(*rig, "weapon_knife"), "W/knifeIdle2");
    EXPECT_EQ(RegionOf(*rig, "weapon_knife_attack_handle"), "W/knifeHandle2");
    EXPECT_EQ(RegionOf(*rig, "weapon_knife_attack"), "W/knifeAttack2");
    EXPECT_EQ(RegionOf(*rig, "biggun"), "W/gunIdle1");
    EXPECT_EQ(RegionOf(*rig, "biggun_attack_back"), "W/gunBack1");
    EXPECT_EQ(RegionOf(*rig, "biggun_attack_middle"), "W/gunMiddle1");
    EXPECT_EQ(RegionOf(*rig, "biggun_attack_front"), "W/gunFront1");
    EXPECT_EQ(rig->mediumWeapons.size(), 2u);
    EXPECT_EQ(rig->largeWeapon.frontAttackAttachment, "W/gunFront1");

    rig->CustomizePerpWeapon({{WeaponName::Minigun, 1}}, 0);
    EXPECT_EQ(RegionOf(*rig, "weapon_handgun"), "W/miniIdle2");
    EXPECT_EQ(RegionOf(*rig, "weapon_handgun_attack"), "W/miniAttack2");
    rig->CustomizePerpWeapon({{WeaponName::Minigun, 5}}, 0);
    EXPECT_EQ(log.Count("no variant 5 of the small weapon Minigun"), 1);
    EXPECT_EQ(RegionOf(*rig, "weapon_handgun"), "W/miniIdle2");
}

// An animation the rig lacks is named in one log line and leaves the rig playing what it played.
TEST(PerpRig, AnimationTheRigLacksIsLoggedAndNotPlayed) {
    FightWorld w;
    engine::LogCapture log;
    PerpCreator* rig = w.AddRig(w.AddPerp(50, 0), true, "Idle1");
    EXPECT_FALSE(rig->ChangePerpAnimation("Knife_Attack", false)) << "a standard rig's attack";
    EXPECT_EQ(Current(*rig), "Idle1");
    EXPECT_EQ(log.Count("has no animation 'Knife_Attack'"), 1);
}
