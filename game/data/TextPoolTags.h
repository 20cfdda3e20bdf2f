/*
 * Holds the fixed tables that link the keys of the text files to the game's enums. A tag array
 * sets which pools exist, and a second table names, for a perp type or a stance, the tags to draw
 * from. The link between the two is plain text, so a tag must be spelled the same in both. For
 * example, the key "StdPunk_F_FirstName_07" contains the fourth name tag, and the StandardPunk row
 * names that same tag for its female first names.
 */
#pragma once
// The tags that sort the rows of "PerpDetails.csv" and "Interrogation.csv" into their pools, in the
// order a key is tested against them, and which pools each perp type and interrogation stance draws from.
#include <optional>
#include <string_view>

#include "game/core/CardEnums.h"
#include "game/core/PerpEnums.h"

namespace game {

// No tag here is contained in another, so the order decides only for a key that holds two of them.
// Neither robot type has a last name tag. TagPools keeps a span rather than a copy of its tags,
// which an array of static lifetime like this one suits.
inline constexpr std::string_view kPerpNameTags[] = {
    "StdGen_M_FirstName",
    "StdGen_F_FirstName",
    "StdPunk_M_FirstName",
    "StdPunk_F_FirstName",
    "StdMutant_M_FirstName",
    "StdMutant_F_FirstName",
    "StdCyborg_M_FirstName",
    "StdCyborg_F_FirstName",
    "StdGen_LastName",
    "StdPunk_LastName",
    "StdMutant_LastName",
    "StdCyborg_LastName",
    "StdJudge_M_FirstName",
    "StdJudge_F_FirstName",
    "StdJudge_LastName",
    "StdPsycho_M_FirstName",
    "StdPsycho_F_FirstName",
    "StdPsycho_LastName",
    "StdRobot_M_FirstName",
    "StdRobot_F_FirstName",
    "StdYouths_M_FirstName",
    "StdYouths_F_FirstName",
    "StdYouths_LastName",
    "StdAmazon_M_FirstName",
    "StdAmazon_F_FirstName",
    "StdAmazon_LastName",
    "StdElder_M_FirstName",
    "StdElder_F_FirstName",
    "StdElder_LastName",
    "StdScientist_M_FirstName",
    "StdScientist_F_FirstName",
    "StdScientist_LastName",
    "StdCitizen_M_FirstName",
    "StdCitizen_F_FirstName",
    "StdCitizen_LastName",
    "StdProfessional_M_FirstName",
    "StdProfessional_F_FirstName",
    "StdProfessional_LastName",
    "HvyRobot_M_FirstName",
    "HvyRobot_F_FirstName",
    "HvyPunk_M_FirstName",
    "HvyPunk_F_FirstName",
    "HvyPunk_LastName",
    "HvyPsycho_M_FirstName",
    "HvyPsycho_F_FirstName",
    "HvyPsycho_LastName",
    "HvyMutant_M_FirstName",
    "HvyMutant_F_FirstName",
    "HvyMutant_LastName",
    "HvyCyborg_M_FirstName",
    "HvyCyborg_F_FirstName",
    "HvyCyborg_LastName",
    "HvyBrute_M_FirstName",
    "HvyBrute_F_FirstName",
    "HvyBrute_LastName",
};

// The Korvan tags are the ones kInterrogationStancePools refers to; the Perp tags belong to no
// stance.
inline constexpr std::string_view kInterrogationTags[] = {
    "Korvan_Fist_Intimidation",
    "Korvan_Nightstick_Intimidation",
    "Korvan_StradonMk1_Intimidation",
    "Korvan_StradonMk2_Intimidation",
    "Korvan_Polygraph_Intimidation",
    "Perp_TopFail",
    "Perp_MidFail",
    "Perp_BottomFail",
    "Perp_Success",
};

// Each tag that is to find a pool must equal an entry of kPerpNameTags exactly, because
// TagPools::Find compares whole tags. A misspelled one still compiles and simply finds no pool.
struct PerpNameFamily {
    PerpType type;
    std::string_view maleFirst, femaleFirst, last;  // last: "" for the robots
};

// Rows are to be matched by their type, not by position, since the order differs from that of the
// tags: HeavyRobot comes seventh from the StandardPunk side of the list here, yet its tags follow
// all the standard ones. Standard and heavy perps of the same kind have separate pools, so a new
// type needs its own row here and its own tags above.
inline constexpr PerpNameFamily kPerpNameFamilies[] = {
    {PerpType::StandardGeneric, "StdGen_M_FirstName", "StdGen_F_FirstName", "StdGen_LastName"},
    {PerpType::StandardPunk, "StdPunk_M_FirstName", "StdPunk_F_FirstName", "StdPunk_LastName"},
    {PerpType::StandardMutant, "StdMutant_M_FirstName", "StdMutant_F_FirstName", "StdMutant_LastName"},
    {PerpType::StandardCyborg, "StdCyborg_M_FirstName", "StdCyborg_F_FirstName", "StdCyborg_LastName"},
    {PerpType::StandardJudge, "StdJudge_M_FirstName", "StdJudge_F_FirstName", "StdJudge_LastName"},
    {PerpType::StandardPsycho, "StdPsycho_M_FirstName", "StdPsycho_F_FirstName", "StdPsycho_LastName"},
    {PerpType::StandardRobot, "StdRobot_M_FirstName", "StdRobot_F_FirstName", ""},
    {PerpType::HeavyRobot, "HvyRobot_M_FirstName", "HvyRobot_F_FirstName", ""},
    {PerpType::StandardProfessional, "StdProfessional_M_FirstName", "StdProfessional_F_FirstName",
     "StdProfessional_LastName"},
    {PerpType::StandardYouths, "StdYouths_M_FirstName", "StdYouths_F_FirstName", "StdYouths_LastName"},
    {PerpType::StandardAmazon, "StdAmazon_M_FirstName", "StdAmazon_F_FirstName", "StdAmazon_LastName"},
    {PerpType::StandardElder, "StdElder_M_FirstName", "StdElder_F_FirstName", "StdElder_LastName"},
    {PerpType::StandardScientist, "StdScientist_M_FirstName", "StdScientist_F_FirstName",
     "StdScientist_LastName"},
    {PerpType::HeavyPunk, "HvyPunk_M_FirstName", "HvyPunk_F_FirstName", "HvyPunk_LastName"},
    {PerpType::HeavyPsycho, "HvyPsycho_M_FirstName", "HvyPsycho_F_FirstName", "HvyPsycho_LastName"},
    {PerpType::HeavyMutant, "HvyMutant_M_FirstName", "HvyMutant_F_FirstName", "HvyMutant_LastName"},
    {PerpType::HeavyCyborg, "HvyCyborg_M_FirstName", "HvyCyborg_F_FirstName", "HvyCyborg_LastName"},
    {PerpType::HeavyBrute, "HvyBrute_M_FirstName", "HvyBrute_F_FirstName", "HvyBrute_LastName"},
    {PerpType::StandardCitizen, "StdCitizen_M_FirstName", "StdCitizen_F_FirstName", "StdCitizen_LastName"},
};

// Ties one stance to one pool; the tag must equal an entry of kInterrogationTags exactly.
struct InterrogationStancePool {
    KorvanReadyStance stance;
    std::string_view tag;
};

// Stance and tag names do not always agree: PellatorMk1Intimidate draws from the StradonMk1 pool
// and HandGunIntimidate from the StradonMk2 pool. Take the pairing from this table and do not
// build a tag from the stance's name.
inline constexpr InterrogationStancePool kInterrogationStancePools[] = {
    {KorvanReadyStance::Polygraph, "Korvan_Polygraph_Intimidation"},
    {KorvanReadyStance::FistIntimidate, "Korvan_Fist_Intimidation"},
    {KorvanReadyStance::HandGunIntimidate, "Korvan_StradonMk2_Intimidation"},
    {KorvanReadyStance::NightstickIntimidate, "Korvan_Nightstick_Intimidation"},
    {KorvanReadyStance::PellatorMk1Intimidate, "Korvan_StradonMk1_Intimidation"},
};

}  // namespace game
