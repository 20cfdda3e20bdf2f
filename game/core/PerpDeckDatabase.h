#pragma once
#include <memory>
#include <vector>

#include "game/core/BasePerpDeck.h"
#include "game/core/RegistryTable.h"

namespace game {

// A table of perp decks; several may be loaded, named apart by databaseID.
class PerpDeckDatabase : public RegistryTable<PerpDeckDatabase, BasePerpDeck> {
public:
    std::vector<std::shared_ptr<BasePerpDeck>> basePerpDeck;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("databaseID", databaseID);
        v("basePerpDeck", basePerpDeck);
    }
    const std::vector<std::shared_ptr<BasePerpDeck>>& Records() const { return basePerpDeck; }

    // Every deck of that weapon category in every loaded table, tables in list order.
    static std::vector<std::shared_ptr<BasePerpDeck>> GetItemsByType(WeaponName weaponCategory);
};

}  // namespace game
