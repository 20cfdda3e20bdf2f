/*
 * Turns a weapon into the name of a rig's idle animation, and an animation name back into the
 * attack row that follows it. The two lookups are linked only by text: each idle returned by the
 * switches is spelled exactly as the idle of a row in the same rig's table. A standard Shotgun
 * gives "Shotgun_Idle", which finds the row that plays "Shotgun_Shoot" and returns to
 * "Shotgun_Idle". Nothing here holds mutable state, so calls may come in any order, but both must
 * be given the same rig flag.
 */
#include "game/combat/PerpAnimationTables.h"

#include <array>

namespace game {

namespace {

using W = WeaponName;

// A new idle name here also needs a row in kStandardAttacks, or AttackFor returns null for it and
// no attack follows.
std::string_view StandardIdle(WeaponName weapon) {
    switch (weapon) {
        case W::Knife:
        case W::Cosh:
        case W::Bottle:
        case W::HiTechKnife:
        case W::Scalpel:
        case W::LaserKnife:
        case W::MetalBar:
        case W::ElectroCosh:
        case W::ArcadeClub:
        case W::Crowbar:
            return "Knife_Idle";
        // These share the one idle whose row has an empty attack name and the punch sound.
        case W::NotSet:
        case W::Fist:
        case W::WAS_KICK_DONT_USE:
            return "Idle3_Parts Off";
        case W::Handgun:
        case W::LaserPistol:
        case W::PlasmaPistol:
        case W::FreezePistol:
        case W::VintagePistol:
        case W::HiTechPistol:
        case W::SmallPistol:
        case W::FlamePistol:
        case W::SyringePistol:
            return "Handgun_Idle";
        case W::Bat:
        case W::SpikedBat:
        case W::HiTechBat:
        case W::Sword:
        case W::LaserSword:
        case W::LaserSaw:
        case W::Axe:
        case W::SpikedAxe:
        case W::WalkingStick:
        case W::BoneSaw:
        case W::DNABlade:
        case W::DNAClub:
            return "Bat_Idle";
        case W::WAS_PETROLBOMB_DONT_USE:
        case W::FragGrenade:
        case W::KorvanSmokeGrenade:
        case W::ConcussionGrenade:
        case W::KorvanFlashBangGrenade:
        case W::PlasmaGrenade:
        case W::WAS_LASERGRENADE_DONT_USE:
        case W::KorvanEMPGrenade:
        case W::KorvanChokeGrenade:
        case W::Molotov:
        case W::GasGrenade:
        case W::FireGrenade:
        case W::ElectroGrenade:
        case W::FlashGrenade:
        case W::BrickGrenade:
        case W::BigBrickGrenade:
        case W::DNADebris:
            return "Throw_Idle";
        case W::Shotgun:
        case W::WAS_LASERCANNON_DONT_USE:
        case W::VintageShotgun:
        case W::BigShotgun:
        case W::PlasmaShotgun:
        case W::BigPlasmaShotgun:
        case W::SonicShotgun:
        case W::GrenadeLauncher:
            return "Shotgun_Idle";
        case W::Rifle:
        case W::LaserRifle:
        case W::FlameThrower:
        case W::BigRifle:
        case W::HugeRifle:
        case W::BigLaserRifle:
        case W::PlasmaRifle:
        case W::FlameRifle:
            return "Rifle_Idle";
        case W::WAS_UZI_DONT_USE:
        case W::VintageUzi:
        case W::BigBlaster:
        case W::SmallBlaster:
        case W::LaserBlaster:
        case W::PellatorMk2:
        case W::DNABlaster:
            return "Uzi_Idle";
        // Heavy weapons land here: Minigun gives an empty name on the standard rig, and AttackFor
        // then finds no row for that name.
        default:
            return {};
    }
}

// The same contract as StandardIdle, but paired with kHeavyAttacks. "Handgun_Idle" is a name on
// both rigs, so the name alone does not tell which rig is meant.
std::string_view HeavyIdle(WeaponName weapon) {
    switch (weapon) {
        case W::HeavyHammer:
        case W::HeavyVorrickHammer:
            return "BigMelee1_Idle";
        case W::HeavyHandgun:
        case W::HeavyMechHandgun:
        case W::HeavyMech8Handgun:
            return "Handgun_Idle";
        case W::Minigun:
        case W::Heavy3ShotBiggun:
        case W::HeavyPlasmaCannon:
            return "Biggun1_Idle";
        case W::WAS_HEAVYGRENADELAUNCHER_DONT_USE:
        case W::HeavyFlamethrower:
        case W::Heavy2ShotBiggun:
            return "Biggun2_Idle";
        case W::HeavyKnife:
        case W::HeavyMechNightstick:
            return "Melee_Idle";
        case W::HeavyUnarmed:
            return "Idle1_Parts Off";
        default:
            return {};
    }
}

using Row = PerpAttackRow;
using S = PerpAttackRow::Sound;

// Fields are filled by position: idle, recoil, attack, then, sound, shouts. Keep the array size
// equal to the number of rows, since a spare row would have empty names and match an empty
// animation name instead of giving null.
constexpr std::array<Row, 8> kStandardAttacks{{
    {"Knife_Idle", "Knife_Recoil", "Knife_Attack", "Knife_Idle", S::Weapon, true},
    {"Bat_Idle", "Bat_Recoil", "Bat_Attack", "Bat_Idle", S::Weapon, true},
    {"Throw_Idle", "Throw_Recoil", "Throw", "Throw_Idle", S::Weapon, true},
    {"Idle3_Parts Off", "Recoil", "", "Idle3_Parts Off", S::Punch, true},
    {"Handgun_Idle", "Handgun_Recoil", "Handgun_Shoot", "Handgun_Idle", S::Weapon, false},
    {"Uzi_Idle", "Uzi_Recoil", "Uzi_Shoot", "Uzi_Idle", S::Weapon, false},
    {"Rifle_Idle", "Rifle_Recoil", "Rifle_Shoot", "Rifle_Idle", S::Weapon, false},
    {"Shotgun_Idle", "Shotgun_Recoil", "Shotgun_Shoot", "Shotgun_Idle", S::Weapon, false},
}};

// The unarmed row names its punch outright, so no draw is needed here, unlike the standard one.
// "Recoil" is in both tables but leads to "Punch_Right" only in this one.
constexpr std::array<Row, 6> kHeavyAttacks{{
    {"Melee_Idle", "Melee_Recoil", "Melee_Attack", "Melee_Idle", S::Weapon, true},
    {"Idle1_Parts Off", "Recoil", "Punch_Right", "Idle1_Parts Off", S::Weapon, true},
    {"BigMelee1_Idle", "BigMelee1_Recoil", "BigMelee1_Attack", "BigMelee1_Idle", S::Weapon, false},
    {"Handgun_Idle", "Handgun_Recoil", "Handgun_Shoot", "Handgun_Idle", S::Weapon, false},
    {"Biggun1_Idle", "Biggun1_Recoil", "Biggun1_Shoot", "Biggun1_Idle", S::Weapon, false},
    {"Biggun2_Idle", "Biggun2_Recoil", "Biggun2_Shoot", "Biggun2_Idle", S::Weapon, false},
}};

// Takes the table by reference because the result points into it; a copy would leave that pointer
// dangling.
template <size_t N>
const Row* Find(const std::array<Row, N>& rows, std::string_view current) {
    // The first match wins, so idle and recoil names must stay unique within a table. Matching the
    // recoil too lets a perp caught in "Knife_Recoil" still get "Knife_Attack".
    for (const Row& row : rows)
        if (row.idle == current || row.recoil == current) return &row;
    return nullptr;
}

}  // namespace

// Test the result with empty(), as an unmatched weapon gives a view whose data pointer is null.
std::string_view PerpAnimationTables::IdleFor(WeaponName weapon, bool heavyRig) {
    return heavyRig ? HeavyIdle(weapon) : StandardIdle(weapon);
}

// The row lives in a constant table, so the pointer stays valid for the whole run and must not be
// freed.
const PerpAttackRow* PerpAnimationTables::AttackFor(std::string_view current, bool heavyRig) {
    return heavyRig ? Find(kHeavyAttacks, current) : Find(kStandardAttacks, current);
}

}  // namespace game
