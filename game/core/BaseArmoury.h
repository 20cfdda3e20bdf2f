/*
 * Defines the records an armoury table is made of, weapons and armour alike, together with their
 * enums. A BaseArmoury holds the shared fields and optional card lists; each card in turn holds
 * its levels. Every record lists its fields in a Reflect template, so one visitor can walk an
 * entry down to its effects. The name tables at the end give the enums their text.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/EnumNames.h"
#include "game/core/CardEffect.h"
#include "game/core/PerpEnums.h"
#include "game/core/SecondaryEffects.h"

namespace game {

enum class ArmouryType { NotSet = -1, Weapon = 0, Armour = 1 };
enum class ArmourType { NotSet = -1, FullBody = 0, Head = 1, Torso = 2, Legs = 3, Shield = 4 };
enum class ArmourSecondaryEffectType { NotSet = -1 };

// One attack of a weapon: one main effect per level, level 1 first, and the same secondary effects at
// every level.
struct WeaponCard {
    WeaponType weaponType = WeaponType::NotSet;
    std::string actionName;
    int moveCost = 0;
    // Level 1 sits at index 0, so level n is read at n - 1, and the size is the highest level
    // defined.
    std::vector<std::shared_ptr<CardEffect>> level;
    std::vector<SecondaryEffects> secondaryEffects;

    template <class V>
    void Reflect(V& v) {
        v("weaponType", weaponType);
        v("actionName", actionName);
        v("moveCost", moveCost);
        v("level", level);
        v("secondaryEffects", secondaryEffects);
    }
};

// What an armour card gives at one level.
struct ArmourSecondaryEffects {
    ArmourSecondaryEffectType armourSecondaryEffectType = ArmourSecondaryEffectType::NotSet;
    int defence = 0;

    template <class V>
    void Reflect(V& v) {
        v("armourSecondaryEffectType", armourSecondaryEffectType);
        v("defence", defence);
    }
};

// One card of an armour piece, one entry per level.
struct ArmourStats {
    ArmourType armourType = ArmourType::NotSet;
    std::string actionName;
    int moveCost = 0;
    std::vector<ArmourSecondaryEffects> level;

    template <class V>
    void Reflect(V& v) {
        v("armourType", armourType);
        v("actionName", actionName);
        v("moveCost", moveCost);
        v("level", level);
    }
};

// One entry of the armoury: a weapon with its attacks, or an armour piece with its cards.
struct BaseArmoury {
    int id = 0;
    // The default is a real weapon name, so an armour entry may carry one too; GetWeaponByName
    // therefore searches weapon entries only.
    WeaponName name = WeaponName::Knife;
    std::string description;
    std::string artwork;  // sprite name
    ArmouryType armouryType = ArmouryType::NotSet;
    int weaponMissChance = 0;
    bool isTech = false;
    // Absent and empty are different states, and a reader has to check for both, as GenerateItem
    // does.
    std::optional<std::vector<WeaponCard>> weaponCards;
    std::optional<std::vector<ArmourStats>> armourCards;

    template <class V>
    void Reflect(V& v) {
        // The strings are the names a visitor sees, separate from the member names, so renaming a
        // member need not change them.
        v("id", id);
        v("name", name);
        v("description", description);
        v("artwork", artwork);
        v("armouryType", armouryType);
        v("weaponMissChance", weaponMissChance);
        v("isTech", isTech);
        v("weaponCards", weaponCards);
        v("armourCards", armourCards);
    }
};

}  // namespace game

// Each enumerator is paired with its text by hand, so a new one needs a pair here as well.
ENGINE_ENUM_NAMES(game::ArmouryType, {game::ArmouryType::NotSet, "NotSet"},
                  {game::ArmouryType::Weapon, "Weapon"}, {game::ArmouryType::Armour, "Armour"});
ENGINE_ENUM_NAMES(game::ArmourType, {game::ArmourType::NotSet, "NotSet"},
                  {game::ArmourType::FullBody, "FullBody"}, {game::ArmourType::Head, "Head"},
                  {game::ArmourType::Torso, "Torso"}, {game::ArmourType::Legs, "Legs"},
                  {game::ArmourType::Shield, "Shield"});
ENGINE_ENUM_NAMES(game::ArmourSecondaryEffectType, {game::ArmourSecondaryEffectType::NotSet, "NotSet"});
