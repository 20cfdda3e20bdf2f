/*
 * Maps the word in an enumeration cell to a member of the enum type asked for. ImportWord is the
 * entry point: it looks through the type's aliases, then its refused names, and falls back on the
 * engine's name lookup. ImportWordTable supplies the first two lists, which are empty by default
 * and filled by specialisation for the types that need them.
 */
#pragma once
// The words of the data files' enumeration cells: a member's own name, exactly and case-sensitively,
// except the members that have no word and the weapon aliases below.
#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"
#include "game/core/CardEffect.h"
#include "game/core/CardEnums.h"
#include "game/core/PerpEnums.h"

namespace game {

// An enum without a specialisation uses these empty lists, so its words are just its member names.
// A specialisation must be declared before ImportWord is first used with that enum.
template <class E>
struct ImportWordTable {
    // Member names that no word selects.
    static constexpr std::span<const std::string_view> kNoWord{};
    // Words that select a member of another name.
    static constexpr std::span<const std::pair<std::string_view, E>> kAliases{};
};

// The span in the table does not own its elements, so they sit in an array with static storage.
inline constexpr std::string_view kCardTypeNoWord[] = {"NotSet"};
template <>
struct ImportWordTable<CardType> {
    static constexpr std::span<const std::string_view> kNoWord{kCardTypeNoWord};
    static constexpr std::span<const std::pair<std::string_view, CardType>> kAliases{};
};

inline constexpr std::string_view kSecondaryNoWord[] = {"NotSet", "PsiDaze"};
template <>
struct ImportWordTable<SecondaryEffectType> {
    static constexpr std::span<const std::string_view> kNoWord{kSecondaryNoWord};
    static constexpr std::span<const std::pair<std::string_view, SecondaryEffectType>> kAliases{};
};

inline constexpr std::string_view kStanceNoWord[] = {"AmourPack"};
template <>
struct ImportWordTable<KorvanReadyStance> {
    static constexpr std::span<const std::string_view> kNoWord{kStanceNoWord};
    static constexpr std::span<const std::pair<std::string_view, KorvanReadyStance>> kAliases{};
};

inline constexpr std::string_view kAreaNoWord[] = {"NotSet"};
template <>
struct ImportWordTable<AreaOfEffect> {
    static constexpr std::span<const std::string_view> kNoWord{kAreaNoWord};
    static constexpr std::span<const std::pair<std::string_view, AreaOfEffect>> kAliases{};
};

// Most of these members can still be reached through an alias below. WAS_PETROLBOMB_DONT_USE,
// WAS_UZI_DONT_USE and KorvanFlashBangGrenade have no alias, so no cell can select them.
inline constexpr std::string_view kWeaponNoWord[] = {
    "WAS_KICK_DONT_USE",        "WAS_PETROLBOMB_DONT_USE",
    "WAS_UZI_DONT_USE",         "KorvanSmokeGrenade",
    "KorvanFlashBangGrenade",   "WAS_LASERGRENADE_DONT_USE",
    "WAS_LASERCANNON_DONT_USE", "KorvanEMPGrenade",
    "KorvanChokeGrenade",       "WAS_HEAVYGRENADELAUNCHER_DONT_USE"};
// An alias need not lead to the member its word resembles: "Uzi" selects VintageUzi and
// "FlashBangGrenade" selects FlashGrenade.
inline constexpr std::pair<std::string_view, WeaponName> kWeaponAliases[] = {
    {"Kick", WeaponName::WAS_KICK_DONT_USE},
    {"SmokeGrenade", WeaponName::KorvanSmokeGrenade},
    {"LaserGrenade", WeaponName::WAS_LASERGRENADE_DONT_USE},
    {"LaserCannon", WeaponName::WAS_LASERCANNON_DONT_USE},
    {"EMPGrenade", WeaponName::KorvanEMPGrenade},
    {"ChokeGrenade", WeaponName::KorvanChokeGrenade},
    {"Uzi", WeaponName::VintageUzi},
    {"PetrolBomb", WeaponName::Molotov},
    {"FlashBangGrenade", WeaponName::FlashGrenade},
    {"HeavyGrenadeLauncher", WeaponName::WAS_HEAVYGRENADELAUNCHER_DONT_USE},
};
template <>
struct ImportWordTable<WeaponName> {
    static constexpr std::span<const std::string_view> kNoWord{kWeaponNoWord};
    static constexpr std::span<const std::pair<std::string_view, WeaponName>> kAliases{kWeaponAliases};
};

// The member a word selects; none for a word the files do not know.
template <class E>
std::optional<E> ImportWord(std::string_view word) {
    using Table = ImportWordTable<E>;
    for (const auto& [alias, member] : Table::kAliases)
        if (alias == word) return member;
    // This test must come before EnumFromName, which works on member names and knows nothing of
    // the refused ones. "KorvanSmokeGrenade" therefore gives none, while "SmokeGrenade" has
    // already returned that member above.
    if (std::find(Table::kNoWord.begin(), Table::kNoWord.end(), word) != Table::kNoWord.end())
        return std::nullopt;
    return engine::EnumFromName<E>(word);
}

}  // namespace game
