#pragma once
#include <cstdint>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class ShopItem;
class ShopManager;

// The home screen's deal: one catalogue item on offer for 72 hours from the game's first start, with its
// countdown; pressed, it opens the shop's purchase window for the item; at the end the item goes back to
// its full price and the panel away.
class FrontPageDeal : public engine::Behaviour {
public:
    engine::Ref<ShopManager> shopManager;
    engine::Ref<engine::Text> timerText;  // without it the deal neither counts down nor ends
    int32_t shopID = 0;                   // container number x 65536 + item id
    float frontPageDealTimer = 259200;    // 72 hours
    engine::Ref<ShopItem> shopItem;       // made with the deal; carries shopID as its id
    float packTimer = 0;
    bool timerReady = false;
    bool hasSetPriceToFullPrice = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("shopManager", shopManager);
        v("timerText", timerText);
        v("shopID", shopID);
        v("frontPageDealTimer", frontPageDealTimer);
    }

    void OnEnable() override;
    void Update() override;
    void GetDealTimer();
    void SetShopItemFullPrice();
    void OnDealsButtonPressed();

private:
    // The deal's start, on its first showing (the panel wakes with its scene, before the save is read).
    void StartDeal();
    bool started_ = false;
};

}  // namespace game
