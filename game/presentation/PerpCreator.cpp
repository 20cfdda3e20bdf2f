/*
 * Dresses a perp's rig from database records and drives its animation during a fight.
 * CustomizePerp and CustomizePerpWeapon turn stored look strings into slot remaps, both through
 * FindAndApplyPerpGraphics, which asks the atlas table where a region belongs. Poses and recoils
 * play on track 0 of the same rig, and the name of the current animation decides which recoil
 * follows. Events raised by attack animations come back through the subscription made after
 * enabling, and HandleEvent turns them into damage, a muzzle flash and an effect on the hero.
 * isHeavyRig chooses between the two rigs' tables for looks, weapon slots, poses and recoils.
 */
#include "game/presentation/PerpCreator.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/combat/PerpAnimationTables.h"
#include "game/combat/PerpManager.h"
#include "game/core/DebugManager.h"
#include "game/core/PerpDatabase.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsAgainstKorvanHandler.h"
#include "game/presentation/PerpAtlasDatabase.h"
#include "game/presentation/PerpGunEffectHandler.h"
#include "game/presentation/PerpWeaponDatabase.h"

namespace game {

namespace {

using W = WeaponName;

// A string with this region goes to the slot its caller names. Other regions normally go to the
// slot their atlas lists.
constexpr const char* kBlankRegion = "1pixel_empty_slot";

// 1. The look strings of each rig and the slots they dress, in the order they are applied.
struct StandardLook {
    // A pointer to member lets one static table read the string out of whichever record is being
    // dressed.
    std::string Pose1Perp::*field;
    const char* slot;
};

// The slot column is used only when a string's region is the blank one; otherwise the atlas names
// the slot. If two rows end on the same slot, the later one shows.
const StandardLook kStandardLook[] = {
    {&Pose1Perp::head, "head"},
    {&Pose1Perp::torso, "torso"},
    {&Pose1Perp::leftShoulderpad, "shoulderpad_L"},
    {&Pose1Perp::leftUpperArm, "upperarm-left"},
    {&Pose1Perp::leftForearm, "forearm-left"},
    {&Pose1Perp::leftHand, "hand-left"},
    {&Pose1Perp::handLeftBat, "hand-left_Bat"},
    {&Pose1Perp::handLeftAttackPunch, "hand-left_attack_punch"},
    {&Pose1Perp::handLeftAttackBat, "hand-left_attack_bat"},
    {&Pose1Perp::handLeftAttackThrow, "hand-left_attack_throw"},
    {&Pose1Perp::biggunHandLeft, "biggun_hand-left"},
    {&Pose1Perp::biggunHandLeftAttack, "biggun_hand-left_attack"},
    {&Pose1Perp::rightShoulderpad, "shoulderpad_R"},
    {&Pose1Perp::rightUpperArm, "upperarm_right"},
    {&Pose1Perp::rightForearm, "forearm_right"},
    {&Pose1Perp::forearmRightAttackBiggun, "forearm-right_attack_biggun"},
    {&Pose1Perp::rightHand, "hand-right"},
    {&Pose1Perp::handRightMolotov, "hand-right_molotov"},
    {&Pose1Perp::handRightHandgun, "hand-right_handgun"},
    {&Pose1Perp::handRightAttackThrow, "hand-right_attack_throw"},
    {&Pose1Perp::handRightAttackKnife, "hand-right_attack_knife"},
    {&Pose1Perp::handRightKnifeBottle, "hand-right_Knife-Bottle"},
    {&Pose1Perp::handRightAttackPunch, "hand-right_attack_punch"},
    {&Pose1Perp::handRightAttackHandgunHand, "hand-right_attack_handgun_hand"},
    {&Pose1Perp::biggunHandRight, "biggun_hand-right"},
    {&Pose1Perp::biggunHandRightAttack, "biggun_hand-right_attack"},
    {&Pose1Perp::leftUpperLeg, "upperleg-left"},
    {&Pose1Perp::leftKneepad, "kneepad_L"},
    {&Pose1Perp::leftLowerLeg, "lowerleg-left"},
    {&Pose1Perp::leftFoot, "foot-left"},
    {&Pose1Perp::rightUpperLeg, "upperleg-right"},
    {&Pose1Perp::rightKneepad, "kneepad_R"},
    {&Pose1Perp::rightLowerLeg, "lowerleg-right"},
    {&Pose1Perp::rightFoot, "foot-right"},
};

struct HeavyLook {
    std::string HeavyPosePerp::*field;
    const char* slot;
    // True forces the row's slot even when the atlas lists the region under another one. The same
    // rightHand string is sent to two slots, and an atlas lookup would give the same slot both
    // times.
    bool isHeavyRightHand2;
};

// The right hand is applied twice: once to its own slot, once to the second hand slot whatever its
// atlas says.
const HeavyLook kHeavyLook[] = {
    {&HeavyPosePerp::head, "heavy_m_heavypose1_head_1", false},
    {&HeavyPosePerp::torso, "heavy_m_heavypose1_torso_1", false},
    {&HeavyPosePerp::leftShoulderpad, "heavy_m_heavypose1_shoulderpad_L_1", false},
    {&HeavyPosePerp::leftUpperArm, "heavy_m_heavypose1_upperarm_L_1", false},
    {&HeavyPosePerp::leftForearm, "heavy_m_heavypose1_forearm_L_1", false},
    {&HeavyPosePerp::leftHand, "heavy_m_heavypose1_hand_L_1", false},
    {&HeavyPosePerp::rightShoulderpad, "heavy_m_heavypose1_shoulderpad_R_1", false},
    {&HeavyPosePerp::rightUpperArm, "heavy_m_heavypose1_upperarm_R_1", false},
    {&HeavyPosePerp::right1HandedAttackUpperarm, "heavy_m_heavypose1_attack_1handed_upperarm_R_1", false},
    {&HeavyPosePerp::right2HandedAttackUpperarm, "heavy_m_heavypose1_attack_2handgun_upperarm_R_1", false},
    {&HeavyPosePerp::rightForearm, "heavy_m_heavypose1_forearm_R_1", false},
    {&HeavyPosePerp::right1HandedAttackForearm, "heavy_m_heavypose1_attack_1handed_forearm_R_1", false},
    {&HeavyPosePerp::right2HandedAttackForearm, "heavy_m_heavypose1_attack_2handgun_forearm_R_1", false},
    {&HeavyPosePerp::rightHandgunForearm, "heavy_m_heavypose1__hgun_forearm_R_1", false},
    {&HeavyPosePerp::rightHand, "heavy_m_heavypose1_hand_R_1", false},
    {&HeavyPosePerp::rightHand, "heavy_m_heavypose1_hand_R_2", true},
    {&HeavyPosePerp::right2HandedV2Hand, "heavy_m_heavypose1_hand_R_2", false},
    {&HeavyPosePerp::leftUpperLeg, "heavy_m_heavypose1_upperleg_L_1", false},
    {&HeavyPosePerp::leftKneepad, "heavy_m_heavypose1_kneepad_L_1", false},
    {&HeavyPosePerp::leftLowerLeg, "heavy_m_heavypose1_lowerleg_L_1", false},
    {&HeavyPosePerp::leftFoot, "heavy_m_heavypose1_foot_L_1", false},
    {&HeavyPosePerp::rightUpperLeg, "heavy_m_heavypose1_upperleg_R_1", false},
    {&HeavyPosePerp::rightKneepad, "heavy_m_heavypose1_kneepad_R_1", false},
    {&HeavyPosePerp::rightLowerLeg, "heavy_m_heavypose1_lowerleg_R_1", false},
    {&HeavyPosePerp::rightFoot, "heavy_m_heavypose1_foot_R_1", false},
};

// 3. Weapon size classes and the slots their variants' strings go to.
enum class SizeClass { None, Small, Medium, Large };

// The class decides which variant list of the weapon's record is read, and the slots line up by
// index with the strings DressWeapon collects. A default-built value has class None, for which
// nothing is dressed.
struct WeaponSlots {
    SizeClass size = SizeClass::None;
    // idle, then back, front and middle (large) or the attack strings (small, medium), as applied.
    const char* slots[4] = {"", "", "", ""};
};

// Both ends count, and the comparison is on the enumerators' numeric values. Inserting or
// reordering weapon names between the two ends therefore changes which weapons fall in the range.
bool InRange(W w, W first, W last) {
    return static_cast<int>(w) >= static_cast<int>(first) && static_cast<int>(w) <= static_cast<int>(last);
}

// A story perp or cutscene character carries the blaster and the minigun as small weapons.
WeaponSlots StandardWeaponSlots(W w, bool generated) {
    // The generated flag matters for two weapons only. With it set, the minigun is large and gets
    // the four biggun slots; without it, the minigun fails this test and the medium one and comes
    // out small.
    const bool large = w == W::Shotgun || w == W::Rifle || w == W::WAS_UZI_DONT_USE || w == W::LaserRifle ||
                       w == W::FlameThrower || w == W::WAS_LASERCANNON_DONT_USE ||
                       InRange(w, W::VintageShotgun, W::PellatorMk2) ||
                       (generated && (w == W::DNABlaster || w == W::Minigun));
    if (large)
        return {SizeClass::Large,
                {"biggun", "biggun_attack_back", "biggun_attack_front", "biggun_attack_middle"}};
    const bool medium = w == W::Knife || w == W::Bat || w == W::Cosh ||
                        InRange(w, W::Bottle, W::WalkingStick) || w == W::BoneSaw || w == W::DNABlade ||
                        w == W::DNAClub || w == W::Crowbar;
    // Whatever is neither large nor medium is small, so a standard weapon never comes out as None,
    // and a new weapon name is small until a test above covers it. The slot names can stay empty
    // because the atlas decides where a non-blank region goes.
    return {medium ? SizeClass::Medium : SizeClass::Small, {"", "", "", ""}};
}

// Story perps of the heavy rig are dressed by the generated perps' rows with their stored variant.
WeaponSlots HeavyWeaponSlots(W w) {
    // Unlike on the standard rig, an unlisted weapon gives None here, and DressWeapon then returns
    // before it looks up a record. No case gives Medium, so the hammers, handguns, knife and
    // nightstick all read their variants from the small list and name two slots instead of four.
    switch (w) {
        case W::WAS_HEAVYGRENADELAUNCHER_DONT_USE:
        case W::HeavyFlamethrower:
        case W::Heavy3ShotBiggun:
        case W::Heavy2ShotBiggun:
        case W::HeavyPlasmaCannon:
            return {SizeClass::Large,
                    {"heavy_m_heavypose1_2handgun1_L_1", "heavy_m_heavypose1_attack_2handgun1_back_L_1",
                     "heavy_m_heavypose1_attack_2handgun1_front_L_1",
                     "heavy_m_heavypose1_attack_2handgun1_middle_L_1"}};
        case W::HeavyHammer:
        case W::HeavyVorrickHammer:
            return {SizeClass::Small,
                    {"heavy_m_heavypose1_2handmelee_L_1", "heavy_m_heavypose1_attack_2handmelee_1", "", ""}};
        case W::HeavyHandgun:
        case W::HeavyMech8Handgun:
            return {SizeClass::Small,
                    {"heavy_m_heavypose1_hgun_R_1", "heavy_m_heavypose1_attack_hgun_R_1", "", ""}};
        case W::HeavyKnife:
        case W::HeavyMechNightstick:
            return {SizeClass::Small,
                    {"heavy_m_heavypose1_melee_R_1", "heavy_m_heavypose1_attack_melee_R_1", "", ""}};
        default:
            return {};
    }
}

// 6. Recoil: the recoil animation that plays from the current one; nullptr for none.
const char* RecoilFrom(const std::string& current, bool heavyRig) {
    // One recoil and the animations it may interrupt. Each recoil stands in its own list, so a
    // second hit during a recoil starts it afresh instead of finding no match.
    struct Row {
        const char* recoil;
        std::vector<const char*> from;
    };
    static const std::vector<Row> kStandard = {
        {"Shotgun_Recoil", {"Shotgun_Idle", "Shotgun_Recoil"}},
        {"Knife_Recoil", {"Knife_Idle", "Knife_Recoil"}},
        {"Bat_Recoil", {"Bat_Idle", "Bat_Recoil"}},
        {"Uzi_Recoil", {"Uzi_Idle", "Uzi_Recoil"}},
        {"Handgun_Recoil", {"Handgun_Idle", "Handgun_Recoil"}},
        {"Rifle_Recoil", {"Rifle_Idle", "Rifle_Recoil"}},
        {"Throw_Recoil", {"Throw_Idle", "Throw_Recoil"}},
        {"Arrest_Recoil", {"Arrest_Idle", "Arrest_Wriggle", "Arrest_Recoil"}},
        {"Recoil", {"Idle3_Parts Off", "Dazed", "Dazed2", "Recoil"}},
    };
    static const std::vector<Row> kHeavy = {
        {"Biggun1_Recoil", {"Biggun1_Idle", "Biggun1_Recoil"}},
        {"Biggun2_Recoil", {"Biggun2_Idle", "Biggun2_Recoil"}},
        {"BigMelee1_Recoil", {"BigMelee1_Idle", "BigMelee1_Recoil"}},
        {"Melee_Recoil", {"Melee_Idle", "Melee_Recoil"}},
        {"Handgun_Recoil", {"Handgun_Idle", "Handgun_Recoil"}},
        {"Arrest_Recoil", {"Arrest_Idle", "Arrest_Wriggle", "Arrest_Recoil"}},
        {"Recoil", {"Idle1", "Idle1_Parts Off", "Dazed1", "Dazed2", "Recoil"}},
    };
    // Whole names are compared: "Arrest_Wriggle" gives "Arrest_Recoil", while "Arrest_ActionPose"
    // matches no row and gives nullptr. The rigs need separate tables because their animations
    // differ in name, such as "Idle3_Parts Off" on the standard rig and "Idle1_Parts Off" on the
    // heavy one.
    for (const Row& row : heavyRig ? kHeavy : kStandard)
        for (const char* name : row.from)
            if (current == name) return row.recoil;
    return nullptr;
}

// 7. The animation events of attacks: each lands the damage; some flash and show a hit on the hero.
enum class HeroEffect { None, BigGun1, BigGun2, BigGun3, Thrown, Bat, Slash, PunchLeft, PunchRight };

struct EventRow {
    const char* event;
    const char* debugLine;  // nullptr: none
    // Whether HandleEvent also starts the muzzle flash routine for currentWeapon.
    bool flash;
    HeroEffect effect;
};

// Both rigs share this table. Names are matched whole, so "Big Gun1 shoot" and "Big Gun1" are
// separate rows that happen to have the same effect. IsDamageEvent reads the same rows, so a row
// added here changes both what lands damage and what that test reports.
const EventRow kEvents[] = {
    {"Big Gun1 shoot", "Big Gun1 event has triggered!", true, HeroEffect::BigGun1},
    {"Big Gun2 shoot", "Big Gun2 shoot event has triggered!", true, HeroEffect::BigGun2},
    {"Big Gun3 shoot", "Big Gun3 shoot event has triggered!", true, HeroEffect::BigGun3},
    {"Molotov", "Molotov event has triggered!", false, HeroEffect::Thrown},
    {"Bat", "Bat event has triggered!", false, HeroEffect::Bat},
    {"Handgun Shoot", "Handgun Shoot event has triggered!", true, HeroEffect::None},
    {"Knife", "Knife event has triggered!", false, HeroEffect::Slash},
    {"Punch Left", "Punch Left event has triggered!", false, HeroEffect::PunchLeft},
    {"Punch Right", "Punch Right event has triggered!", false, HeroEffect::PunchRight},
    {"Big Gun1", "Big Gun1 event has triggered!", true, HeroEffect::BigGun1},
    {"Big Gun2", nullptr, true, HeroEffect::BigGun2},
    {"BigMelee1", "Big Melee1 event has triggered!", false, HeroEffect::None},
    {"Handgun", "Handgun event has triggered!", true, HeroEffect::None},
    {"Melee", "Melee event has triggered!", false, HeroEffect::Slash},
};

}  // namespace

// Turns a pose into an animation name of the given rig. The two switches have no pose in common,
// so a heavy pose on the standard rig, or the reverse, gives an empty string, and CustomizePerp
// then leaves the running animation as it is.
std::string PerpCreator::PoseAnimation(PerpPose pose, bool heavyRig) {
    using P = PerpPose;
    if (heavyRig) {
        switch (pose) {
            case P::HeavyArrestIdle:
                return "Arrest_Idle";
            case P::HeavyBigMeleeIdle:
                return "BigMelee1_Idle";
            case P::HeavyBiggun1Idle:
                return "Biggun1_Idle";
            case P::HeavyBiggun2Idle:
                return "Biggun2_Idle";
            case P::HeavyDazed1Idle:
                return "Dazed1";
            case P::HeavyDazed2Idle:
                return "Dazed2";
            case P::HeavyHandgunIdle:
                return "Handgun_Idle";
            // Melee and knife are easy to mix up here: the heavy melee pose plays "Idle1_Parts
            // Off", while the animation called "Melee_Idle" belongs to the knife pose.
            case P::HeavyMeleeIdle:
                return "Idle1_Parts Off";
            case P::HeavyKnifeIdle:
                return "Melee_Idle";
            // The action pose animations, on either rig, have no row in the recoil tables, so a
            // hit on a perp held in one of them plays no recoil.
            case P::HeavyArrestActionPose:
                return "Arrest_ActionPose";
            case P::HeavyBigMeleeIdleActionPose:
                return "BigMelee1_Idle_ActionPose";
            case P::HeavyBigMeleeAttackActionPose:
                return "BigMelee1_Attack_ActionPose";
            case P::HeavyBigGun1IdleActionPose:
                return "Biggun1_Idle_ActionPose";
            case P::HeavyBigGun1ShootActionPose:
                return "Biggun1_Shoot_ActionPose";
            case P::HeavyBigGun2IdleActionPose:
                return "Biggun2_Idle_ActionPose";
            case P::HeavyBigGun2ShootActionPose:
                return "Biggun2_Shoot_ActionPose";
            case P::HeavyDazedActionPose:
                return "Dazed1_ActionPose";
            case P::HeavyDeathActionPose:
                return "Death_ActionPose";
            case P::HeavyHandgunIdleActionPose:
                return "Handgun_Idle_ActionPose";
            case P::HeavyHandgunShootActionPose:
                return "Handgun_Shoot_ActionPose";
            case P::HeavyIdleActionPose:
                return "Idle1_ActionPose";
            case P::HeavyKnifeIdleActionPose:
                return "Melee_Idle_ActionPose";
            case P::HeavyKnifeAttackActionPose:
                return "Melee_Attack_ActionPose";
            case P::HeavyPunchRightActionPose:
                return "Punch_Right_ActionPose";
            default:
                return "";
        }
    }
    // The idle names returned here are also the ones RecoilFrom lists: KnifeIdle gives
    // "Knife_Idle", from which a hit plays "Knife_Recoil". Renaming an idle means changing both
    // places, or the perp stops reacting to hits in that pose.
    switch (pose) {
        case P::MeleeIdle:
            return "Idle3_Parts Off";
        case P::KnifeIdle:
            return "Knife_Idle";
        case P::HandgunIdle:
            return "Handgun_Idle";
        case P::BatIdle:
            return "Bat_Idle";
        case P::RifleIdle:
            return "Rifle_Idle";
        case P::UziIdle:
            return "Uzi_Idle";
        case P::ShotgunIdle:
            return "Shotgun_Idle";
        case P::ArrestIdle:
            return "Arrest_Idle";
        case P::DazedIdle:
            return "Dazed";
        case P::KnifeAttackActionPose:
            return "Knife_Attack_ActionPose";
        case P::ArrestActionPose:
            return "Arrest_ActionPose";
        case P::BatAttackActionPose:
            return "Bat_Attack_ActionPose";
        case P::BatIdleActionPose:
            return "Bat_Idle_ActionPose";
        case P::DazedActionPose:
            return "Dazed_ActionPose";
        case P::DeathActionPose:
            return "Death_ActionPose";
        case P::HandgunIdleActionPose:
            return "Handgun_Idle_ActionPose";
        case P::HandgunAttackActionPose:
            return "Handgun_Shoot_ActionPose";
        case P::IdleActionPose:
            return "Idle3_ActionPose";
        case P::KnifeIdleActionPose:
            return "Knife_Idle_ActionPose";
        case P::PunchLeftActionPose:
            return "Punch_Left_ActionPose";
        case P::PunchRightActionPose:
            return "Punch_Right_ActionPose";
        case P::RifleIdleActionPose:
            return "Rifle_Idle_ActionPose";
        case P::RifleAttackActionPose:
            return "Rifle_Shoot_ActionPose";
        case P::ShotgunIdleActionPose:
            return "Shotgun_Idle_ActionPose";
        case P::ShotgunAttackActionPose:
            return "Shotgun_Shoot_ActionPose";
        case P::ThrowActionPoseWithBottle:
            return "Throw_ActionPose";
        case P::ThrowActionPoseWithoutBottle:
            return "Throw_ActionPose2";
        case P::ThrowIdleActionPose:
            return "Throw_Idle_ActionPose";
        case P::UziIdleActionPose:
            return "Uzi_Idle_ActionPose";
        case P::UziAttackActionPose:
            return "Uzi_Shoot_ActionPose";
        default:
            return "";
    }
}

// Dresses the parts of the rig from one perp record, then sets the pose as a looping animation.
// Each part is applied on its own, so a string that cannot be resolved leaves its slot as it was
// and the remaining rows still go through.
void PerpCreator::CustomizePerp(int perpCustomId, PerpPose perpPose, PerpType /*perpType*/) {
    PerpDatabase* perps = PerpDatabase::Instance();
    if (!perps) return;
    const std::shared_ptr<BasePerp> record = perps->GetItem(perpCustomId);
    if (!record) {
        engine::Log::Warning("PerpCreator: no perp " + std::to_string(perpCustomId) +
                             " to dress the rig from; it keeps its look");
        return;
    }
    // A record carries looks for both rigs, and only the set that fits this rig is read.
    if (isHeavyRig)
        for (const HeavyLook& look : kHeavyLook)
            FindAndApplyPerpGraphics(record->heavyPosePerp.*(look.field), look.slot, look.isHeavyRightHand2);
    else
        for (const StandardLook& look : kStandardLook)
            FindAndApplyPerpGraphics(record->pose1Perp.*(look.field), look.slot, false);
    const std::string pose = PoseAnimation(perpPose, isHeavyRig);
    if (!pose.empty()) ChangePerpAnimation(pose, true);
}

// Searches the atlas's elements for the region and returns the slot it is listed under. The loop
// does not stop at a match, so with duplicates the last one wins: a region listed first under
// "head" and then under "torso" gives "torso". An unlisted region gives an empty name.
std::string PerpCreator::GetSlotForPerp(const BasePerpAtlas& basePerpAtlas, const std::string& regionString) {
    std::string found;
    for (const auto& element : basePerpAtlas.attachments)
        if (element && element->region == regionString) found = element->slot;
    return found;
}

// Points one slot of the rig at an atlas region, given a string made of atlas name, separator and
// region. The work is kept in member fields that change as the steps succeed: atlasString and
// regionString are overwritten at every call, atlas once the atlas is found, and slot, region and
// originalAttachment only when a slot is really dressed. After a failure they can therefore
// describe different strings.
void PerpCreator::FindAndApplyPerpGraphics(const std::string& atlasRegionString, const std::string& gunSlot,
                                           bool isHeavyRightHand2) {
    atlasRegionSplit.clear();
    // A string without a separator still yields one piece, so front() below has an element even
    // for empty input. For the last piece the length computed from npos is larger than what is
    // left, and substr stops at the end of the string.
    for (size_t from = 0;;) {
        const size_t at = atlasRegionString.find(characterSplit, from);
        atlasRegionSplit.push_back(atlasRegionString.substr(from, at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    // If the separator were '/', "a/b/c" would give atlasString "a" and regionString "b/c",
    // although the split list holds three pieces. Without a separator the whole string is the
    // atlas name and the region is empty.
    atlasString = atlasRegionSplit.front();
    const size_t separator = atlasRegionString.find(characterSplit);
    // The region keeps any further separators of its own.
    regionString = separator == std::string::npos ? std::string() : atlasRegionString.substr(separator + 1);
    PerpAtlasDatabase* atlases = PerpAtlasDatabase::Instance();
    if (!atlases) return;
    const std::shared_ptr<BasePerpAtlas> atlasRecord = atlases->FindByName(atlasString);
    if (!atlasRecord) {
        DebugError("PerpCreator: no perp atlas '" + atlasString + "' for '" + atlasRegionString + "'");
        return;
    }
    atlas = atlasRecord->mainAtlas;
    // The forced second hand and the blank region use the caller's slot. In other cases gunSlot is
    // ignored, and a region its atlas does not list leaves the slot name empty.
    const std::string slotName = isHeavyRightHand2 || regionString == kBlankRegion
                                     ? gunSlot
                                     : GetSlotForPerp(*atlasRecord, regionString);
    engine::Skeleton::Slot* target = perpSkeleAnim ? perpSkeleAnim->skeleton().FindSlot(slotName) : nullptr;
    // A slot without an attachment is refused too, since the remap below only changes the region
    // that an existing attachment shows.
    if (!target || target->attachment.empty()) {
        DebugError("PerpCreator: the rig has no dressable slot '" + slotName + "' for '" + atlasRegionString +
                   "'");
        return;
    }
    slot = slotName;
    region = regionString;
    // Belongs to the slot dressed last; each further dressed slot overwrites it.
    originalAttachment = target->attachment;
    // The slot keeps its attachment, remapped to the region.
    target->region = atlas + characterSplit + regionString;
}

// Picks one variant of a weapon: a random one for a generated perp, the one stored in variantID
// otherwise. nullptr means nothing is to be shown. The result points into the caller's list and is
// valid only while that list lives and stays unchanged, which is why DressWeapon copies the
// variant into a member at once.
template <class Variant>
const Variant* PerpCreator::ChooseVariant(const std::vector<Variant>& list, const CustomWeapon& weapon,
                                          bool generated, const char* sizeClass) {
    // Handled before the index is chosen, because an empty list has no index to draw. The standard
    // rig reports it, while the heavy rig stays silent.
    if (list.empty()) {
        if (!isHeavyRig)
            DebugError(std::string("No ") + sizeClass + " weapon for " + engine::EnumName(weapon.weaponName));
        return nullptr;
    }
    const int index = generated ? engine::Random::Range(0, static_cast<int>(list.size())) : weapon.variantID;
    // One bounds check serves the drawn and the stored index. With three variants, 0 to 2 pass,
    // while a stored -1 or 3 logs the warning and the weapon is left undressed.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Warning("PerpCreator: no variant " + std::to_string(index) + " of the " + sizeClass +
                             " weapon " + engine::EnumName(weapon.weaponName) + "; it is not shown");
        return nullptr;
    }
    return &list[static_cast<size_t>(index)];
}

// Applies one weapon to the rig. Its class picks the variant list, ChooseVariant picks the entry,
// and the entry's strings take the same path as the body parts. When no variant is chosen, strings
// stays empty, the closing loop does nothing and the slots keep what they showed before.
void PerpCreator::DressWeapon(const CustomWeapon& weapon, bool generated) {
    const WeaponSlots slots =
        isHeavyRig ? HeavyWeaponSlots(weapon.weaponName) : StandardWeaponSlots(weapon.weaponName, generated);
    if (slots.size == SizeClass::None) return;
    const std::shared_ptr<BasePerpWeapon> record = PerpWeaponDatabase::GetItemByType(weapon.weaponName);
    std::vector<std::string> strings;
    switch (slots.size) {
        case SizeClass::Large:
            // A generated perp keeps the whole list besides the variant drawn from it. For a perp
            // with stored variants this member is left alone. The other two classes work the same
            // way.
            if (generated) largeWeapons = record->largeWeaponTypes;
            if (const auto* v = ChooseVariant(record->largeWeaponTypes, weapon, generated, "large")) {
                largeWeapon = *v;
                // The order must follow the slot names of the large class: idle, back, front,
                // middle. They are paired by index alone, so swapping two strings would send a
                // blank region to the wrong slot.
                strings = {v->idleAttachment, v->backAttackAttachment, v->frontAttackAttachment,
                           v->middleAttackAttachment};
            }
            break;
        case SizeClass::Medium:
            if (generated) mediumWeapons = record->mediumWeaponTypes;
            if (const auto* v = ChooseVariant(record->mediumWeaponTypes, weapon, generated, "medium")) {
                mediumWeapon = *v;
                // Three strings, so the fourth slot name goes unused for this class.
                strings = {v->idleAttachment, v->attackHandleAttachment, v->attackAttachment};
            }
            break;
        case SizeClass::Small:
            if (generated) smallWeapons = record->smallWeaponTypes;
            if (const auto* v = ChooseVariant(record->smallWeaponTypes, weapon, generated, "small")) {
                smallWeapon = *v;
                // Two strings. For HeavyHandgun the idle one is paired with
                // "heavy_m_heavypose1_hgun_R_1" and the attack one with
                // "heavy_m_heavypose1_attack_hgun_R_1".
                strings = {v->idleAttachment, v->attackAttachment};
            }
            break;
        case SizeClass::None:
            break;
    }
    // The index stays within the four slot names because no class collects more than four strings.
    for (size_t i = 0; i < strings.size(); ++i) FindAndApplyPerpGraphics(strings[i], slots.slots[i], false);
}

// An id of -1 marks a generated perp, whose variants are drawn at random; with another id each
// weapon's stored variantID is used. Weapons are dressed in list order, so where two of them use
// the same slot the later one shows, and largeWeapon, mediumWeapon and smallWeapon hold the last
// variant chosen in their class.
void PerpCreator::CustomizePerpWeapon(const std::vector<CustomWeapon>& customWeapon, int perpCustomId) {
    if (customWeapon.empty() || !PerpDatabase::Instance()) return;
    for (const CustomWeapon& weapon : customWeapon) DressWeapon(weapon, perpCustomId == -1);
}

// Moves the running animation to a random point within its length, so several rigs playing the
// same idle do not move in step. None of the arguments is read. It works on what track 0 plays at
// the time of the call, so the pose has to be set before.
void PerpCreator::GeneratePerp(const std::shared_ptr<BasePerp>& /*perpDetails*/, Gender /*gender*/,
                               const std::shared_ptr<BaseArmoury>& /*itemDetails*/,
                               int /*genericClothingCount*/) {
    if (!perpSkeleAnim) return;
    if (auto current = perpSkeleAnim->state().GetCurrent(0))
        current->SetTrackTime(engine::Random::Range(0.0f, current->duration()));
}

// Replaces what track 0 is playing. With no rig or an unknown name it warns and returns false, and
// the current animation carries on.
bool PerpCreator::ChangePerpAnimation(const std::string& animation, bool loop) {
    if (!perpSkeleAnim || !perpSkeleAnim->FindAnimation(animation)) {
        engine::Log::Warning("PerpCreator on '" + gameObject()->name + "': the rig has no animation '" +
                             animation + "'");
        return false;
    }
    perpSkeleAnim->state().SetAnimation(0, animation, loop);
    // An update of zero seconds runs the animation state once without moving its time on.
    perpSkeleAnim->state().Update(0);
    return true;
}

// Queues an animation on track 0 instead of replacing the current one. Unlike ChangePerpAnimation
// it does not check that the rig knows the name.
void PerpCreator::AddPerpAnimation(const std::string& animation, bool loop) {
    if (perpSkeleAnim) perpSkeleAnim->state().AddAnimation(0, animation, loop, 0);
}

// Plays the recoil that fits the current animation, then queues the looping animation to come back
// to. A standard perp hit in "Bat_Idle" plays "Bat_Recoil" once and then goes to the idle of its
// selected move's weapon, which need not be the bat.
void PerpCreator::TriggerPerpRecoil(PerpManager& perp) {
    const auto entry = perpSkeleAnim ? perpSkeleAnim->state().GetCurrent(0) : nullptr;
    if (!entry) return;
    const std::string current = entry->animationName();
    // Leaving here keeps a hit from disturbing the death animation, and from logging a missing
    // recoil for it.
    if (current == "Death") return;
    const char* recoil = RecoilFrom(current, isHeavyRig);
    if (!recoil) {
        if (!isHeavyRig) DebugError("No recoil for the animation " + current);
        return;
    }
    std::string back;
    // An arrested perp returns to the arrest idle even when it was wriggling or already recoiling.
    // The weapon idle chosen further down would take it out of the arrest.
    if (current == "Arrest_Idle" || current == "Arrest_Recoil" || current == "Arrest_Wriggle") {
        back = "Arrest_Idle";
    } else if (!isHeavyRig && (current == "Dazed" || current == "Dazed1" || current == "Dazed2")) {
        back = current;  // the perp stays dazed
    } else {
        const WeaponName weapon = perp.selectedMove ? perp.selectedMove->weaponName : WeaponName::NotSet;
        // A perp without a selected move is looked up as NotSet. If the table has no idle for the
        // weapon, the perp goes back to the animation it was hit in.
        back = PerpAnimationTables::IdleFor(weapon, isHeavyRig);
        if (back.empty()) back = current;
    }
    // The recoil has to be set before the return animation is queued, because setting an animation
    // replaces what track 0 holds. It does not loop, so the queued one gets its turn.
    ChangePerpAnimation(recoil, false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayPerpRecoil();
    AddPerpAnimation(back, true);
}

// Tells whether an event name is one on which HandleEvent lands damage. The match is exact,
// including upper and lower case.
bool PerpCreator::IsDamageEvent(const std::string& eventName) {
    for (const EventRow& row : kEvents)
        if (eventName == row.event) return true;
    return false;
}

// Carries out one animation event: debug line, flash, damage, then the effect on the hero. The
// first matching row is handled and ends the call; an event without a row does nothing.
void PerpCreator::HandleEvent(engine::TrackEntry& /*entry*/, const engine::RigEvent& event) {
    for (const EventRow& row : kEvents) {
        if (event.name != row.event) continue;
        if (row.debugLine) DebugLog(row.debugLine);
        // The flash runs as a coroutine of its own, so the damage below does not wait for the
        // flash to finish.
        if (row.flash && PerpGunEffectHandler::Instance())
            StartCoroutine(PerpGunEffectRoutine(currentWeapon));
        EncounterManager* manager = EncounterManager::Instance();
        // Damage is triggered before the hero's effects are looked up, so a missing effects
        // handler costs the visible effect but not the hit.
        if (manager && manager->encounterCore) manager->encounterCore->WaitBeforePerpDamageOver();
        EffectsAgainstKorvanHandler* hero = EffectsAgainstKorvanHandler::Instance();
        if (!hero) return;
        switch (row.effect) {
            case HeroEffect::BigGun1:
                hero->TriggerBigGun1Effect();
                break;
            case HeroEffect::BigGun2:
                hero->TriggerBigGun2Effect();
                break;
            case HeroEffect::BigGun3:
                hero->TriggerBigGun3Effect();
                break;
            case HeroEffect::Thrown:
                hero->TriggerThrownEffect();
                break;
            case HeroEffect::Bat:
                hero->TriggerBatEffect();
                break;
            case HeroEffect::Slash:
                hero->TriggerSlashEffect(this);
                break;
            case HeroEffect::PunchLeft:
                hero->TriggerPunchLeftEffect();
                break;
            case HeroEffect::PunchRight:
                hero->TriggerPunchRightEffect();
                break;
            case HeroEffect::None:
                break;
        }
        return;
    }
}

// Starts the flash of the given weapon, then carries it along with the muzzle bone once per fixed
// step until the attack ends, and finally has the flares and casings put back. The weapon name is
// used only for starting the flash.
engine::Routine PerpCreator::PerpGunEffectRoutine(WeaponName weaponName) {
    PerpGunEffectHandler* flashes = PerpGunEffectHandler::Instance();
    if (!flashes) co_return;
    flashes->TriggerWeaponFlash(weaponName);
    engine::SkeletonAnimation* rig = perpSkeleAnim.TryGet();
    const engine::Skeleton::Bone* muzzle = rig ? rig->skeleton().FindBone("Locator") : nullptr;
    // The routine runs anew for each flashing event, and the flag limits this warning to one per
    // creator. A missing rig ends up here too, since it leaves no bone to find.
    if (!muzzle && !reportedNoMuzzle_) {
        reportedNoMuzzle_ = true;
        engine::Log::Warning("PerpCreator on '" + gameObject()->name +
                             "': no bone \"Locator\" for the muzzle flash");
    }
    // The attack that fired; once it has played out, or another animation has taken its place, the
    // flash goes.
    const auto attack = rig ? rig->state().GetCurrent(0) : nullptr;
    while (true) {
        // The test on attack has to come first: without a rig attack is null, and the checks after
        // it would go through that rig. Entries are compared instead of names, so the same attack
        // started again also ends this routine. Without a muzzle bone the flash is never moved and
        // is reset at the end of the frame.
        if (!attack || attack->IsComplete() || rig->state().GetCurrent(0) != attack || !muzzle) {
            co_await engine::EndOfFrame{};
            // Looked up again instead of reusing flashes, because the handler may have gone during
            // the wait.
            if (PerpGunEffectHandler* handler = PerpGunEffectHandler::Instance())
                handler->ResetPosOfFlaresAndCasings();
            co_return;
        }
        bonePosition = rig->transform()->TransformPoint(muzzle->WorldPosition());
        // Shifts the effect by 0.1 along z from the bone: a bone at z 2.0 puts the flash at 1.9.
        bonePosition.z -= 0.1f;
        if (PerpGunEffectHandler* handler = PerpGunEffectHandler::Instance())
            handler->MovePerpGunEffect(bonePosition);
        co_await engine::FixedStep{};
    }
}

// Only starts the routine; the subscription itself is made at the end of the frame.
void PerpCreator::OnEnable() {
    StartCoroutine(OneFrameWait());
}

// Subscribed once: a handler added at every enable would land each attack's damage once per enable.
engine::Routine PerpCreator::OneFrameWait() {
    co_await engine::EndOfFrame{};
    // If the object is enabled twice in one frame, two of these routines wait, and the second
    // finds the id already set and leaves. Without a rig the id stays 0, so the next enable tries
    // again.
    if (eventSubscription_ || !perpSkeleAnim) co_return;
    // The handler holds a Ref instead of a raw this and tests it at each event, so an event that
    // arrives after the creator is gone is dropped.
    engine::Ref<PerpCreator> self(this);
    eventSubscription_ =
        perpSkeleAnim->state().onEvent.Add([self](engine::TrackEntry& entry, const engine::RigEvent& event) {
            if (self) self->HandleEvent(entry, event);
        });
}

// Disabling the object leaves the subscription in place; it is removed here. If the rig has gone
// first there is no state left to remove it from, and only the id is cleared.
void PerpCreator::OnDestroy() {
    if (eventSubscription_ && perpSkeleAnim) perpSkeleAnim->state().onEvent.Remove(eventSubscription_);
    eventSubscription_ = 0;
}

}  // namespace game
