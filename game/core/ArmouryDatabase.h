#pragma once
#include <memory>
#include <vector>

#include "game/core/BaseArmoury.h"
#include "game/core/RegistryTable.h"

namespace game {

// A table of the weapons and armour perps carry; several may be loaded, named apart by databaseID.
class ArmouryDatabase : public RegistryTable<ArmouryDatabase, BaseArmoury> {
public:
    std::vector<std::shared_ptr<BaseArmoury>> baseArmoury;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("databaseID", databaseID);
        v("baseArmoury", baseArmoury);
    }
    const std::vector<std::shared_ptr<BaseArmoury>>& Records() const { return baseArmoury; }

    // Every entry of that type in every loaded table, tables in list order.
    static std::vector<std::shared_ptr<BaseArmoury>> GetItemsByType(ArmouryType armouryType);
    // The first weapon entry with that name; armour entries never match.
    static std::shared_ptr<BaseArmoury> GetWeaponByName(WeaponName weaponName);
};

}  // namespace game
