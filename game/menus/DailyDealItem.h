#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BaseCard.h"
#include "game/menus/BaseShop.h"

namespace game {

class ShopManager;

// One daily deal's tile: copies of one card for Eagles, locked below its level, bought once a day.
class DailyDealItem : public engine::Behaviour {
public:
    engine::Ref<ShopManager> manager;
    int32_t unlocksAtLevel = 0;
    std::shared_ptr<BaseCard> item;
    engine::Ref<engine::Button> itemButton;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Text> itemCostText;
    engine::Ref<engine::Text> cardRarityText;
    engine::Ref<engine::Text> cardXPText;
    engine::Ref<engine::GameObject> itemPurchasedText;
    int32_t itemCost = 0;
    CurrencyType currencyType = CurrencyType::Eagles;
    engine::Ref<engine::GameObject> creditsObj;
    engine::Ref<engine::GameObject> eaglesObj;
    engine::Ref<engine::GameObject> lockedObj;
    engine::Ref<engine::Text> lockedObjText;
    bool isCommon = false;
    bool isUncommon = false;
    bool isRare = false;
    bool isEpic = false;
    bool isSpecial = false;
    bool hasPurchased = false;
    int32_t cardAmount = 0;
    engine::Ref<engine::GameObject> multiplierX1;
    std::vector<engine::Ref<engine::GameObject>> multipliers;  // x2 to x50, then x100 to x500
    bool shouldProcessClick = true;                            // a press that slid off the tile buys nothing
    engine::Ref<engine::GameObject> cardXPBar;                 // its horizontal scale is the fill
    engine::Ref<engine::GameObject> newCardObj;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("manager", manager);
        v("unlocksAtLevel", unlocksAtLevel);
        v("itemButton", itemButton);
        v("itemImage", itemImage);
        v("itemNameText", itemNameText);
        v("itemCostText", itemCostText);
        v("cardRarityText", cardRarityText);
        v("cardXPText", cardXPText);
        v("itemPurchasedText", itemPurchasedText);
        v("itemCost", itemCost);
        v("currencyType", currencyType);
        v("creditsObj", creditsObj);
        v("eaglesObj", eaglesObj);
        v("lockedObj", lockedObj);
        v("lockedObjText", lockedObjText);
        v("isCommon", isCommon);
        v("isUncommon", isUncommon);
        v("isRare", isRare);
        v("isEpic", isEpic);
        v("isSpecial", isSpecial);
        v("hasPurchased", hasPurchased);
        v("cardAmount", cardAmount);
        v("multiplierX1", multiplierX1);
        v("multipliers", multipliers);
        v("shouldProcessClick", shouldProcessClick);
        v("cardXPBar", cardXPBar);
        v("newCardObj", newCardObj);
    }

    void StyleItem();
    // The lock below the tile's level.
    void CheckLevel();
    // The badge of the number of copies.
    void CheckMultiplierAmount();
    // The tile's button: the deal goes to the card's detail panel with the shop's buy button.
    void PurchaseItem();
    // The tile's rarity index, 0 common to 4 special; -1 when none is set.
    int GetCardType() const;
};

}  // namespace game
