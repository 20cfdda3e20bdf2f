#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/CardEnums.h"
#include "game/core/CardLevel.h"
#include "game/core/PerpEnums.h"

namespace game {

// One action card a perp can play. The table holds the record; a perp plays its own copy (SetUpCard).
struct BasePerpCard {
    int id = 0;
    std::string cardName;
    CardType cardType = CardType::NotSet;
    int unlocksAtLevel = 0;
    WeaponName equippedWeapon = WeaponName::NotSet;
    WeaponType weaponType = WeaponType::NotSet;
    bool isTech = false;
    int moveCost = 0;
    int missChance = 0;
    // One row per level; row N - 1 is level N.
    std::optional<std::vector<std::shared_ptr<CardLevel>>> level;
    bool hasAttackUpFromSecondary = false;
    int attackUpFromSecondaryAmount = 0;
    PerpTarget target = PerpTarget::None;
    int quantity = 0;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("cardName", cardName);
        v("cardType", cardType);
        v("unlocksAtLevel", unlocksAtLevel);
        v("equippedWeapon", equippedWeapon);
        v("weaponType", weaponType);
        v("isTech", isTech);
        v("moveCost", moveCost);
        v("missChance", missChance);
        v("level", level);
        v("hasAttackUpFromSecondary", hasAttackUpFromSecondary);
        v("attackUpFromSecondaryAmount", attackUpFromSecondaryAmount);
        v("target", target);
        v("quantity", quantity);
    }

    // 1 when other is absent, else -1, 0 or 1 by id.
    int CompareTo(const BasePerpCard* other) const;
    // Makes this card a copy of source that shares nothing with it, so what a perp does to its cards
    // never reaches the table or another perp.
    void SetUpCard(const BasePerpCard& source);
};

}  // namespace game
