/*
 * Looks up armoury entries across the loaded tables; name lookup filters by type first, and
 * returns null when no weapon has the name.
 */
#include "game/core/ArmouryDatabase.h"

namespace game {

std::vector<std::shared_ptr<BaseArmoury>> ArmouryDatabase::GetItemsByType(ArmouryType armouryType) {
    return ItemsWhere([armouryType](const BaseArmoury& a) { return a.armouryType == armouryType; });
}

std::shared_ptr<BaseArmoury> ArmouryDatabase::GetWeaponByName(WeaponName weaponName) {
    for (const auto& a : GetItemsByType(ArmouryType::Weapon))
        if (a->name == weaponName) return a;
    return nullptr;
}

}  // namespace game
