#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/PerpEnums.h"

namespace game {

// A special action of a perp deck: a perp-card id and how many times it can be played.
struct PerpSpecialActionCard {
    int specialActionId = 0;
    int specialActionQuantity = 0;

    template <class V>
    void Reflect(V& v) {
        v("specialActionId", specialActionId);
        v("specialActionQuantity", specialActionQuantity);
    }
};

// A perp deck: eight action cards by id, plus special-action and trait cards.
struct BasePerpDeck {
    int id = 0;
    std::string deckName;
    WeaponName weaponCategory = WeaponName::NotSet;
    int unlocksAtLevel = 0;
    bool isSpecialDeck = false;
    std::optional<std::vector<PerpSpecialActionCard>> perpSpecialActionCardIds;
    std::optional<std::vector<int>> perpTraitCardIds;
    std::optional<std::vector<int>> deckCardIds;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("deckName", deckName);
        v("weaponCategory", weaponCategory);
        v("unlocksAtLevel", unlocksAtLevel);
        v("isSpecialDeck", isSpecialDeck);
        v("perpSpecialActionCardIds", perpSpecialActionCardIds);
        v("perpTraitCardIds", perpTraitCardIds);
        v("deckCardIds", deckCardIds);
    }
};

}  // namespace game
