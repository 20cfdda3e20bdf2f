#include "game/presentation/PerpWeaponDatabase.h"

namespace game {

std::shared_ptr<BasePerpWeapon> PerpWeaponDatabase::GetItemByType(WeaponName weaponName) {
    std::shared_ptr<BasePerpWeapon> found;
    // Without a table the weapon simply has no art, as when the table lacks it.
    if (PerpWeaponDatabase* table = Instance())
        for (const auto& w : table->basePerpWeapons)
            if (w && w->weaponName == weaponName) found = w;
    return found ? found : std::make_shared<BasePerpWeapon>();
}

std::vector<std::shared_ptr<BasePerpWeapon>> PerpWeaponDatabase::GetItemsByType(WeaponName weaponName) {
    return ItemsWhere([weaponName](const BasePerpWeapon& w) { return w.weaponName == weaponName; });
}

}  // namespace game
