/*
 * Selects decks by weapon category, leaving the walk over the loaded tables to ItemsWhere.
 */
#include "game/core/PerpDeckDatabase.h"

namespace game {

std::vector<std::shared_ptr<BasePerpDeck>> PerpDeckDatabase::GetItemsByType(WeaponName weaponCategory) {
    return ItemsWhere([weaponCategory](const BasePerpDeck& d) { return d.weaponCategory == weaponCategory; });
}

}  // namespace game
