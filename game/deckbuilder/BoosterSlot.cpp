/*
 * Lets the player choose how many copies of a card to spend, and keeps the XP pool of the
 * UpgradeManager in step. Each plus adds the card's boosterXp, each minus deducts it, and
 * restyling the slot deducts whatever is still selected. The derived class supplies the held card
 * through Offered().
 */
#include "game/deckbuilder/BoosterSlot.h"

#include "game/core/CardDatabase.h"
#include "game/core/ShowObject.h"
#include "game/deckbuilder/UpgradeManager.h"
#include "game/deckbuilder/ViewParts.h"
#include "game/menus/MenuSound.h"

namespace game {

namespace {
// One copy of an action card always stays in the collection.
int Spare(const BaseCard& card) {
    // With 3 in the inventory, an action card has 2 to spare and any other card 3.
    return card.cardType == CardType::Action ? card.quantityInInventory - 1 : card.quantityInInventory;
}
}  // namespace

// Takes back the XP of the whole selection at once: 3 selected at 50 XP deduct 150.
void BoosterSlot::DropSelection() {
    const std::shared_ptr<BaseCard>& held = Offered();
    if (currentSelectedAmount > 0 && held)
        if (UpgradeManager* upgrades = UpgradeManager::Instance())
            upgrades->DeductXP(currentSelectedAmount * held->boosterXp);
    currentSelectedAmount = 0;
    if (held) {
        ShowObject(decrementButton, false);
        ShowObject(incrementButton, maxSelectionAmount > 0);
    }
    ShowCount();
}

void BoosterSlot::ShowCount() {
    if (Offered()) SetText(selectedCountText, std::to_string(currentSelectedAmount));
}

void BoosterSlot::StyleTheCard(std::shared_ptr<BaseCard> cardDetails) {
    // Must run before Offered() is replaced, because the deduction needs the old card's boosterXp.
    DropSelection();
    StyleCard::StyleTheCard(cardDetails);
    Offered() = cardDetails;
    const BaseCard* card = cardDetails.get();
    if (moveCostText) moveCostText->text = card ? std::to_string(Spare(*card)) : "";
    ShowObject(quantityCountObject, card != nullptr);
    if (cardEffectValueText)
        cardEffectValueText->text = card ? "+" + std::to_string(card->boosterXp) + "xp" : "";
    currentSelectedAmount = 0;
    if (!card) {
        ShowObject(selectionRoot, false);
        SetText(selectedCountText, "");
        maxSelectionAmount = 0;
        return;
    }
    ShowObject(decrementButton, false);
    ShowObject(incrementButton, true);
    SetText(selectedCountText, "0");
    maxSelectionAmount = Spare(*card);
}

void BoosterSlot::IncrementSelectionCount() {
    const std::shared_ptr<BaseCard>& held = Offered();
    if (currentSelectedAmount < maxSelectionAmount && held) {
        if (SoundsOnPlus()) PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
        ++currentSelectedAmount;
        ShowObject(decrementButton, true);
        if (UpgradeManager* upgrades = UpgradeManager::Instance()) upgrades->AddXP(held->boosterXp);
    }
    // Also reached when the tap was refused, so plus is hidden whenever the limit is met: with a
    // limit of 2, the second tap hides it.
    if (currentSelectedAmount >= maxSelectionAmount) ShowObject(incrementButton, false);
    SetText(selectedCountText, std::to_string(currentSelectedAmount));
}

void BoosterSlot::DecrementSelectionCount() {
    const std::shared_ptr<BaseCard>& held = Offered();
    // Nothing is deducted at zero, so the pool never loses XP this slot did not add.
    if (currentSelectedAmount <= 0 || !held) {
        ShowObject(decrementButton, false);
    } else {
        --currentSelectedAmount;
        ShowObject(incrementButton, true);
        if (UpgradeManager* upgrades = UpgradeManager::Instance()) upgrades->DeductXP(held->boosterXp);
        if (currentSelectedAmount == 0) ShowObject(decrementButton, false);
    }
    SetText(selectedCountText, std::to_string(currentSelectedAmount));
}

void BoosterSlot::UpgradedCardEvent_UpgradedCardTriggered(engine::Object* sender, const UpgradedCardArgs& e) {
    // A copy of the pointer, which keeps the card alive while the slot is restyled.
    const std::shared_ptr<BaseCard> held = Offered();
    const UpgradeManager* upgrades = UpgradeManager::Instance();
    // Only an upgrade that took the pool spends the boosters selected for it.
    if (currentSelectedAmount != 0 && held && upgrades && upgrades->SpendsBoosters()) {
        if (CardDatabase* table = CardDatabase::Instance())
            table->DecrementCardQuantity(held, currentSelectedAmount);
        // Zeroed before the restyling, or DropSelection would deduct XP for boosters the upgrade
        // has already spent.
        currentSelectedAmount = 0;
        StyleTheCard(held);
        return;
    }
    StyleCard::UpgradedCardEvent_UpgradedCardTriggered(sender, e);
}

}  // namespace game
