#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BaseCard.h"
#include "game/menus/BaseShop.h"

namespace game {

class DailyDealsManager;
class ShopItem;

// The shop screen: the catalogue as tiles in four areas, the purchase window, the one confirmation that
// every purchase, free gift, daily deal and daily-roster reward goes through, and the opening of what
// was bought. Not a singleton: others reach it through their own references.
class ShopManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> shopButtonPrefab;  // one tile: a ShopItem and a button
    engine::Ref<engine::Transform> dailyDealsContent;  // the free daily pack goes first here
    engine::Ref<engine::Transform> cardPacksContent;
    engine::Ref<engine::Transform> kitContent;
    engine::Ref<engine::Transform> creditsContent;
    engine::Ref<engine::Text> cardPackAmountText;
    engine::Ref<engine::Text> creditsPackAmountText;
    engine::Ref<engine::GameObject> purchaseWindow;
    engine::Ref<engine::GameObject> purchaseNoWindow;  // shown in place of the window after buying credits
    engine::Ref<engine::Image> purchaseItemImage;
    engine::Ref<engine::Text> purchaseHeadingText;
    engine::Ref<engine::Text> purchaseDescriptionText;
    engine::Ref<engine::Text> purchaseInGameCurrencyText;
    engine::Ref<engine::GameObject> purchaseInGameCurrecnyObject;
    engine::Ref<engine::GameObject> purchaseCreditsObject;
    engine::Ref<engine::GameObject> purchaseEaglesObject;
    engine::Ref<engine::GameObject> purchaseMultiplierX1;
    std::vector<engine::Ref<engine::GameObject>> purchaseMultipliers;
    // The price and buy button of a daily deal on the card's detail panel, and that panel.
    engine::Ref<engine::Text> purchaseInGameCurrencyUpgradePanelText;
    engine::Ref<engine::GameObject> purchaseInGameCurrencyUpgradePanelObject;
    engine::Ref<engine::GameObject> purchaseCreditsUpgradePanelObject;
    engine::Ref<engine::GameObject> purchaseEaglesUpgradePanelObject;
    engine::Ref<engine::GameObject> purchaseButtonUpgradePanelObject;
    engine::Ref<engine::GameObject> uiUpgradeManagerObject;
    engine::Color insufficientFundsColour{1, 0.25f, 0.25f, 1};
    engine::Ref<engine::Animator> purchaseWindowAnimator;
    // The "not enough" window and its two offers.
    engine::Ref<engine::GameObject> purchaseResultWindow;
    engine::Ref<engine::Text> purchaseResultDescriptionText;
    engine::Ref<engine::GameObject> purchaseResultCreditsButton;
    engine::Ref<engine::GameObject> purchaseResultEaglesButton;
    // First-time hints of the free gifts.
    engine::Ref<engine::GameObject> firstTimeDaily;
    engine::Ref<engine::GameObject> firstTimeFourHour;
    engine::Ref<DailyDealsManager> dailyDealsManager;  // may be unassigned

    // What the last build made: the catalogue items in tile order, and the tiles.
    std::vector<std::shared_ptr<BaseShop>> cardPacks;    // entry 0: the free daily pack
    std::vector<std::shared_ptr<BaseShop>> consumables;  // entry 0: the free four-hour gift
    std::vector<std::shared_ptr<BaseShop>> credits;
    std::vector<engine::Ref<engine::GameObject>> shopItems;
    std::shared_ptr<BaseShop> itemToPurchase;
    bool isDailyDeal = false;
    int32_t dailyCardTypeToPurchase = -1;  // 0 common .. 4 special; -1 none
    bool hasPurchasedDailyGift = false;    // a gift tile was shown taken; never cleared
    bool hasPurchasedFourHourGift = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("shopButtonPrefab", shopButtonPrefab);
        v("dailyDealsContent", dailyDealsContent);
        v("cardPacksContent", cardPacksContent);
        v("kitContent", kitContent);
        v("creditsContent", creditsContent);
        v("cardPackAmountText", cardPackAmountText);
        v("creditsPackAmountText", creditsPackAmountText);
        v("purchaseWindow", purchaseWindow);
        v("purchaseNoWindow", purchaseNoWindow);
        v("purchaseItemImage", purchaseItemImage);
        v("purchaseHeadingText", purchaseHeadingText);
        v("purchaseDescriptionText", purchaseDescriptionText);
        v("purchaseInGameCurrencyText", purchaseInGameCurrencyText);
        v("purchaseInGameCurrecnyObject", purchaseInGameCurrecnyObject);
        v("purchaseCreditsObject", purchaseCreditsObject);
        v("purchaseEaglesObject", purchaseEaglesObject);
        v("purchaseMultiplierX1", purchaseMultiplierX1);
        v("purchaseMultipliers", purchaseMultipliers);
        v("purchaseInGameCurrencyUpgradePanelText", purchaseInGameCurrencyUpgradePanelText);
        v("purchaseInGameCurrencyUpgradePanelObject", purchaseInGameCurrencyUpgradePanelObject);
        v("purchaseCreditsUpgradePanelObject", purchaseCreditsUpgradePanelObject);
        v("purchaseEaglesUpgradePanelObject", purchaseEaglesUpgradePanelObject);
        v("purchaseButtonUpgradePanelObject", purchaseButtonUpgradePanelObject);
        v("uiUpgradeManagerObject", uiUpgradeManagerObject);
        v("insufficientFundsColour", insufficientFundsColour);
        v("purchaseWindowAnimator", purchaseWindowAnimator);
        v("purchaseResultWindow", purchaseResultWindow);
        v("purchaseResultDescriptionText", purchaseResultDescriptionText);
        v("purchaseResultCreditsButton", purchaseResultCreditsButton);
        v("purchaseResultEaglesButton", purchaseResultEaglesButton);
        v("firstTimeDaily", firstTimeDaily);
        v("firstTimeFourHour", firstTimeFourHour);
        v("dailyDealsManager", dailyDealsManager);
    }

    // ---- The tiles (rebuilt, never patched) ----------------------------------------------------------
    void ResetShop();
    void PopulateShop();
    void UnpopulateShop();
    // The gift tiles' state and the two counts of offers.
    void UpdateUI();
    static int SortByShopOrder(const BaseShop& p1, const BaseShop& p2);

    // ---- The purchase window and the confirmation ----------------------------------------------------
    void SetItemToPurchase(ShopItem* item);
    void CheckFunds();
    // Every purchase, free gift, daily deal and roster reward: the balance is checked and paid once, then
    // the item is opened and the game saved.
    void OnYesButtonPressed();
    void OnNoButtonPressed();
    void OnContinueButtonPressed();
    void TurnOffPurchaseWindow();
    // The tap after a bought card pack: the window is priced again and back at rest.
    void ReturnPurchaseWindowToIdle();
    // A daily deal: `cardAmount` copies of the card for `cost`, on the card's detail panel.
    void SetItemToPurchaseDailyDeal(std::shared_ptr<BaseCard> card, int cost, CurrencyType currencyType,
                                    int cardType, int cardAmount);
    void CheckDailyDealFunds(int cost, CurrencyType currencyType);
    // The daily roster's reward, a free copy of a catalogue item.
    void CollectDailyReward(std::shared_ptr<BaseShop> item);

    // ---- Opening what was bought ---------------------------------------------------------------------
    // Reports the purchase, rolls and credits the item's cards, adds its Eagles and credits, shows the
    // cards won and saves.
    void GenerateRewardsFromShopItem();

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    // The catalogue's items of a kind that can be offered; the others are logged once.
    std::vector<std::shared_ptr<BaseShop>> OfferedItems(ShopType type);
    bool Offerable(const BaseShop& item, bool logIt);
    void DrawFourHourGift();
    ShopItem* BuildTile(const BaseShop& item, engine::Transform* parent, bool showsOffer);
    ShopItem* TileAt(size_t position) const;
    // Free gifts: which tile each is, and how it shows.
    bool RefreshDailyPackTile(ShopItem& tile);
    bool RefreshFourHourTile(ShopItem& tile);
    void TakeGift(const BaseShop& item);
    void Buy(const BaseShop& item);
    void RefuseForFunds(CurrencyType currency);
    void WindowStepA(const BaseShop& item);
    void WindowStepB(const BaseShop& item);
    void EndSteps();
    void OpenCardPacks(const BaseShop& item);
    void RememberGiftCard(const BaseShop& item, const BaseCard& card, const int* copies);

    std::set<int32_t> reported_;  // items already logged as not offered
};

}  // namespace game
