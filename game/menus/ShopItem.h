#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ShopManager;

// One tile of the shop: a catalogue item with its price, or a free gift that shows "taken" and counts
// down to its return. Built and filled by the shop controller.
class ShopItem : public engine::Behaviour {
public:
    engine::Ref<ShopManager> manager;
    int32_t id = 0;  // the item's id in container 0
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::GameObject> inGameCostObject;
    engine::Ref<engine::Text> inGameCostText;
    engine::Ref<engine::GameObject> eagleIcon;
    engine::Ref<engine::GameObject> creditsIcon;
    engine::Ref<engine::Image> artwork;
    engine::Ref<engine::GameObject> purchaseWindow;
    engine::Ref<engine::Text> descriptionText;
    float cost = 0;
    int32_t numberOfCards = 0;  // random card entries over all the item's card packs
    std::vector<engine::Ref<engine::GameObject>> numberOfPacksMultipliers;  // x2 to x50, then x100 to x500
    int32_t amount = 0;  // credits of a credit bundle
    engine::Ref<engine::GameObject> amountObject;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::GameObject> purchasedTextObject;
    bool showTimer = false;
    engine::Ref<engine::Text> purchasedTextTimer;
    engine::Ref<engine::GameObject> specialOfferObj;
    engine::Ref<engine::GameObject> freeOverlay;
    bool shouldProcessClick = true;  // a press that slid off the tile buys nothing
    float fourHourTimer = 14400;
    float packTimer = 0;
    bool refreshUI = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("manager", manager);
        v("id", id);
        v("itemName", itemName);
        v("inGameCostObject", inGameCostObject);
        v("inGameCostText", inGameCostText);
        v("eagleIcon", eagleIcon);
        v("creditsIcon", creditsIcon);
        v("artwork", artwork);
        v("purchaseWindow", purchaseWindow);
        v("descriptionText", descriptionText);
        v("cost", cost);
        v("numberOfCards", numberOfCards);
        v("numberOfPacksMultipliers", numberOfPacksMultipliers);
        v("amount", amount);
        v("amountObject", amountObject);
        v("amountText", amountText);
        v("purchasedTextObject", purchasedTextObject);
        v("showTimer", showTimer);
        v("purchasedTextTimer", purchasedTextTimer);
        v("specialOfferObj", specialOfferObj);
        v("freeOverlay", freeOverlay);
        v("shouldProcessClick", shouldProcessClick);
        v("fourHourTimer", fourHourTimer);
        v("packTimer", packTimer);
        v("refreshUI", refreshUI);
    }

    // The tile's button: a free item is taken at once, a priced one opens the purchase window.
    void OnItemToPurchaseButtonPressed();
    // The four-hour gift's time left.
    void GetPackTime();
    // Half a second after the countdown has run out: the shop looks again at what it offers.
    void RefreshUI();
    void Update() override;

    // Hides every count badge, then shows the one for `count` copies, if there is one.
    static void ShowMultiplier(const std::vector<engine::Ref<engine::GameObject>>& badges, int count);
};

}  // namespace game
