#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"
#include "game/menus/BaseShop.h"

namespace game {

// One container of the shop's catalogue, and the registry of all of them. A container's number is the
// upper half of its items' 32-bit shop ids, the item's own id the lower half.
class ShopDatabase : public MonoSingleton<ShopDatabase> {
public:
    int32_t databaseID = 0;
    std::vector<std::shared_ptr<BaseShop>> baseShop;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("databaseID", databaseID);
        v("baseShop", baseShop);
    }

    // Every container of the loaded scenes, found again after any of them was switched on or off.
    static const std::vector<engine::Ref<ShopDatabase>>& list();

    void OnEnable() override;
    void OnDisable() override;

    // The first item of this container with that id; null when none.
    std::shared_ptr<BaseShop> GetItem(int32_t id16) const;
    // The first container with that number; null when none.
    static ShopDatabase* GetDatabase(int32_t dbID);
    // The item of a 32-bit shop id; null when its container or the item is missing.
    static std::shared_ptr<BaseShop> FindByID(int32_t id32);
    // A new list of every item of that kind, containers in list order, items in their order.
    static std::vector<std::shared_ptr<BaseShop>> GetItemsByType(ShopType shopType);

    // Why an item cannot be sold or given (a price that is no price, a kind or currency without a
    // meaning, a card that is not in the card table, a rarity or copy range that does not exist);
    // empty when it can.
    static std::string WhyNotOffered(const BaseShop& item);

private:
    static std::vector<engine::Ref<ShopDatabase>> mList;
    static bool mIsDirty;
};

}  // namespace game
