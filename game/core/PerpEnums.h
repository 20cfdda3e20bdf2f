/*
 * Fixes the numbers and the text names of the perp and weapon kinds. Each enumerator appears
 * twice, in its enum and in the name list below, and a new one has to be added to both. The
 * numbers are written out, so reordering the lines changes nothing, but renumbering changes the
 * meaning of any stored value.
 */
#pragma once
#include "engine/reflect/EnumNames.h"
#include "game/presentation/WeaponName.h"

namespace game {

// Kind of perp; the spawner dresses 7 and 13 to 17 on the heavy rig, the rest on the standard one.
enum class PerpType {
    // Lies outside the zero default: a zero-initialised PerpType is StandardGeneric, not NotSet.
    NotSet = -1,
    StandardGeneric = 0,
    StandardPunk = 1,
    StandardMutant = 2,
    StandardCyborg = 3,
    StandardJudge = 4,
    StandardPsycho = 5,
    StandardRobot = 6,
    // The heavy kinds are not one block. A range test from 13 to 17 would miss this one, and 18 is
    // a standard kind again.
    HeavyRobot = 7,
    StandardProfessional = 8,
    StandardYouths = 9,
    StandardAmazon = 10,
    StandardElder = 11,
    StandardScientist = 12,
    HeavyPunk = 13,
    HeavyPsycho = 14,
    HeavyMutant = 15,
    HeavyCyborg = 16,
    HeavyBrute = 17,
    StandardCitizen = 18,
};

// Has no NotSet, so a zero value reads as Male.
enum class Gender {
    Male = 0,
    Female = 1,
};

// One-handed kinds take 2 to 5 and two-handed kinds 6 to 9, but the gun closes the first block and
// opens the second. Adding 5 turns slashing 2 into 7 and bashing 4 into 9, yet the one-handed gun
// 5 pairs with 6. Values from 10 up lie outside both blocks.
enum class WeaponType {
    NotSet = -1,
    UnarmedFist = 0,
    UnarmedKick = 1,
    OneHandedSlashing = 2,
    OneHandedStabbing = 3,
    OneHandedBashing = 4,
    OneHandedGun = 5,
    TwoHandedGun = 6,
    TwoHandedSlashing = 7,
    TwoHandedStabbing = 8,
    TwoHandedBashing = 9,
    Thrown = 10,
    MW_Fist_Knife_Gun = 11,
    MW_Knife_Throw = 12,
};

}  // namespace game

// The name lists stand outside the namespace, hence the full qualification. Each string repeats
// its enumerator's spelling.
ENGINE_ENUM_NAMES(
    game::PerpType, {game::PerpType::NotSet, "NotSet"}, {game::PerpType::StandardGeneric, "StandardGeneric"},
    {game::PerpType::StandardPunk, "StandardPunk"}, {game::PerpType::StandardMutant, "StandardMutant"},
    {game::PerpType::StandardCyborg, "StandardCyborg"}, {game::PerpType::StandardJudge, "StandardJudge"},
    {game::PerpType::StandardPsycho, "StandardPsycho"}, {game::PerpType::StandardRobot, "StandardRobot"},
    {game::PerpType::HeavyRobot, "HeavyRobot"},
    {game::PerpType::StandardProfessional, "StandardProfessional"},
    {game::PerpType::StandardYouths, "StandardYouths"}, {game::PerpType::StandardAmazon, "StandardAmazon"},
    {game::PerpType::StandardElder, "StandardElder"},
    {game::PerpType::StandardScientist, "StandardScientist"}, {game::PerpType::HeavyPunk, "HeavyPunk"},
    {game::PerpType::HeavyPsycho, "HeavyPsycho"}, {game::PerpType::HeavyMutant, "HeavyMutant"},
    {game::PerpType::HeavyCyborg, "HeavyCyborg"}, {game::PerpType::HeavyBrute, "HeavyBrute"},
    {game::PerpType::StandardCitizen, "StandardCitizen"});

ENGINE_ENUM_NAMES(game::Gender, {game::Gender::Male, "Male"}, {game::Gender::Female, "Female"});

ENGINE_ENUM_NAMES(game::WeaponType, {game::WeaponType::NotSet, "NotSet"},
                  {game::WeaponType::UnarmedFist, "UnarmedFist"},
                  {game::WeaponType::UnarmedKick, "UnarmedKick"},
                  {game::WeaponType::OneHandedSlashing, "OneHandedSlashing"},
                  {game::WeaponType::OneHandedStabbing, "OneHandedStabbing"},
                  {game::WeaponType::OneHandedBashing, "OneHandedBashing"},
                  {game::WeaponType::OneHandedGun, "OneHandedGun"},
                  {game::WeaponType::TwoHandedGun, "TwoHandedGun"},
                  {game::WeaponType::TwoHandedSlashing, "TwoHandedSlashing"},
                  {game::WeaponType::TwoHandedStabbing, "TwoHandedStabbing"},
                  {game::WeaponType::TwoHandedBashing, "TwoHandedBashing"},
                  {game::WeaponType::Thrown, "Thrown"},
                  {game::WeaponType::MW_Fist_Knife_Gun, "MW_Fist_Knife_Gun"},
                  {game::WeaponType::MW_Knife_Throw, "MW_Knife_Throw"});
