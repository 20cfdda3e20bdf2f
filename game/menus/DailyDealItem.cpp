/*
 * Paints one deal tile from the fields its creator has set, and hands a press on to the shop.
 * StyleItem runs CheckLevel first and then fills in the card, its copy progress and either the
 * price or the purchased mark. PurchaseItem itself takes no payment and does not set hasPurchased;
 * it gives the deal to the shop and opens the card's panel.
 */
#include "game/menus/DailyDealItem.h"

#include <algorithm>
#include <string>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "game/core/Player.h"
#include "game/deckbuilder/UIUpgradeManager.h"
#include "game/menus/ShopItem.h"
#include "game/menus/ShopManager.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Without a player record the level counts as 1, so a tile that opens at a higher level stays
// locked.
int PlayerLevel() {
    const Player* player = Player::Instance();
    return player ? player->level : 1;
}
}  // namespace

void DailyDealItem::CheckLevel() {
    if (lockedObjText) lockedObjText->SetText(engine::Format("\nUNLOCK AT LEVEL {0}", unlocksAtLevel));
    const bool locked = PlayerLevel() < unlocksAtLevel;
    SetActive(lockedObj, locked);
    if (itemButton) itemButton->interactable = !locked;
}

void DailyDealItem::StyleItem() {
    CheckLevel();
    if (!item) return;
    if (itemImage) itemImage->SetSprite(item->artwork);
    if (itemNameText) itemNameText->SetText(item->cardName);
    if (cardRarityText) cardRarityText->SetText(engine::EnumName(item->cardRarity));
    const auto row = item->CurrentLevelRow();
    const int needed = row ? row->xpNeededForNextLevel : 0;
    if (cardXPText) cardXPText->SetText(std::to_string(item->currentXpCount) + "/" + std::to_string(needed));
    // With 30 copies of 40 needed the bar fills to 0.75, and surplus copies stop at 1. When needed
    // is 0 the bar measures against 100 instead, which avoids a division by zero.
    float fill = 0;
    if (item->currentXpCount >= 1)
        fill = std::min(
            static_cast<float>(item->currentXpCount) / static_cast<float>(needed >= 1 ? needed : 100), 1.0f);
    if (cardXPBar) cardXPBar->transform()->localScale = {fill, 1, 1};
    SetActive(newCardObj, !item->isUnlocked);
    if (hasPurchased) {
        if (itemCostText) itemCostText->gameObject()->SetActive(false);
        SetActive(itemPurchasedText, true);
        SetActive(creditsObj, false);
        SetActive(eaglesObj, false);
        // Must come after CheckLevel, which would switch the button of an open tile back on.
        if (itemButton) itemButton->interactable = false;
    } else {
        if (itemCostText) {
            itemCostText->gameObject()->SetActive(true);
            itemCostText->SetText(std::to_string(itemCost));
        }
        SetActive(itemPurchasedText, false);
        // Any other currency leaves both icons as they were.
        if (currencyType == CurrencyType::Credits || currencyType == CurrencyType::Eagles) {
            SetActive(creditsObj, currencyType == CurrencyType::Credits);
            SetActive(eaglesObj, currencyType == CurrencyType::Eagles);
        }
    }
    // A locked tile keeps whatever badge it had, since the count is not applied until the level is
    // reached.
    if (PlayerLevel() >= unlocksAtLevel) CheckMultiplierAmount();
}

void DailyDealItem::CheckMultiplierAmount() {
    ShopItem::ShowMultiplier(multipliers, cardAmount);
    SetActive(multiplierX1, cardAmount == 1);
}

void DailyDealItem::PurchaseItem() {
    if (!shouldProcessClick) return;
    ShopManager* shop = manager.TryGet();
    if (!shop || !item) return;
    if (cardAmount <= 0) {
        // No copies at this level: there is nothing to sell.
        engine::Log::Warning("DailyDealItem: the " + item->cardName + " deal has no copies at level " +
                             std::to_string(PlayerLevel()) + "; it is not sold");
        return;
    }
    shop->SetItemToPurchaseDailyDeal(item, itemCost, currencyType, GetCardType(), cardAmount);
    if (UIUpgradeManager* panel = UIUpgradeManager::Instance()) panel->TurnOnUpgradePanel(item);
}

// The first flag set wins. The order of the flags matches the slot order in DailyDealsManager,
// whose GetCardAmount takes the same index.
int DailyDealItem::GetCardType() const {
    const bool* flags[] = {&isCommon, &isUncommon, &isRare, &isEpic, &isSpecial};
    for (int i = 0; i < 5; ++i)
        if (*flags[i]) return i;
    return -1;
}

}  // namespace game
