#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/BaseCard.h"
#include "game/menus/LevelMultipliers.h"

namespace game {

class ShopManager;

// The shop's daily deals: one Action card of each rarity Common to Epic and one Trait card, drawn anew
// when the local day of the month changes, each sold once that day for Eagles per copy. The cards and
// whether each was bought live in the player record; the five tiles are rebuilt from it.
class DailyDealsManager : public engine::Behaviour {
public:
    engine::Ref<ShopManager> shopManager;
    engine::Ref<engine::GameObject> dailyDealPrefab;  // one tile, carrying a DailyDealItem
    engine::Ref<engine::Transform> scrollRectContent;
    engine::Ref<engine::Text> dailyDealsCountText;
    int32_t item1Level = 1;  // the player level that opens each tile
    int32_t item2Level = 1;
    int32_t item3Level = 1;
    int32_t item4Level = 1;
    int32_t item5Level = 1;
    int32_t commonCost = 0;  // Eagles per copy
    int32_t uncommonCost = 0;
    int32_t rareCost = 0;
    int32_t epicCost = 0;
    int32_t specialCost = 0;
    std::vector<LevelMultipliers> levelMultipliers;

    std::vector<engine::Ref<engine::GameObject>> dailyDeals;  // the tiles of the last rebuild
    // The candidates of the last draw.
    std::vector<std::shared_ptr<BaseCard>> commonCards;
    std::vector<std::shared_ptr<BaseCard>> uncommonCards;
    std::vector<std::shared_ptr<BaseCard>> rareCards;
    std::vector<std::shared_ptr<BaseCard>> epicCards;
    std::vector<std::shared_ptr<BaseCard>> specialCards;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("shopManager", shopManager);
        v("dailyDealPrefab", dailyDealPrefab);
        v("scrollRectContent", scrollRectContent);
        v("dailyDealsCountText", dailyDealsCountText);
        v("item1Level", item1Level);
        v("item2Level", item2Level);
        v("item3Level", item3Level);
        v("item4Level", item4Level);
        v("item5Level", item5Level);
        v("commonCost", commonCost);
        v("uncommonCost", uncommonCost);
        v("rareCost", rareCost);
        v("epicCost", epicCost);
        v("specialCost", specialCost);
        v("levelMultipliers", levelMultipliers);
    }

    void ResetDailyDeals();
    void ClearDailyDeals();
    // Draws new deals when the day has changed.
    void InitDailyDeals();
    void GenerateDailyDealItems();
    // Copies for rarity index 0 to 4 at the player's level; 0 for any other index or level.
    int GetCardAmount(int cardType) const;

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Draw(size_t slot);
};

}  // namespace game
