#pragma once
#include <memory>
#include <vector>

#include "game/core/RegistryTable.h"
#include "game/presentation/BasePerpWeapon.h"

namespace game {

// The art variants of every weapon perps carry.
class PerpWeaponDatabase : public RegistryTable<PerpWeaponDatabase, BasePerpWeapon> {
public:
    std::vector<std::shared_ptr<BasePerpWeapon>> basePerpWeapons;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("databaseID", databaseID);
        v("basePerpWeapons", basePerpWeapons);
    }
    const std::vector<std::shared_ptr<BasePerpWeapon>>& Records() const { return basePerpWeapons; }

    // The last record for the weapon in the Instance() table (a later one overrides an earlier one);
    // a new record with no variants when there is none.
    static std::shared_ptr<BasePerpWeapon> GetItemByType(WeaponName weaponName);
    // Every record for the weapon in every loaded table, tables in list order.
    static std::vector<std::shared_ptr<BasePerpWeapon>> GetItemsByType(WeaponName weaponName);
};

}  // namespace game
