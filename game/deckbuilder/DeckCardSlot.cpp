/*
 * Holds one card and shows its look, level and experience. Setting a card restyles the whole slot,
 * while an upgrade event refreshes only the progress of a slot holding that card. The slot listens
 * from Awake until OnDestroy.
 */
#include "game/deckbuilder/DeckCardSlot.h"

#include <algorithm>

#include "game/deckbuilder/CardProgress.h"
#include "game/deckbuilder/UpgradeManager.h"
#include "game/deckbuilder/ViewParts.h"

namespace game {

void DeckCardSlot::Awake() {
    // Removing first keeps a single registration if Awake runs again.
    UpgradedCardEvent::UpgradedCardTriggered.Remove(this,
                                                    &DeckCardSlot::UpgradedCardEvent_UpgradedCardTriggered);
    UpgradedCardEvent::UpgradedCardTriggered.Add(this,
                                                 &DeckCardSlot::UpgradedCardEvent_UpgradedCardTriggered);
}

void DeckCardSlot::OnDestroy() {
    // The event holds this slot's pointer, so it must be dropped before the slot goes.
    UpgradedCardEvent::UpgradedCardTriggered.Remove(this,
                                                    &DeckCardSlot::UpgradedCardEvent_UpgradedCardTriggered);
}

void DeckCardSlot::SetSelectedCard(std::shared_ptr<BaseCard> card) {
    slottedCard = std::move(card);
    // Reads the member, since the parameter has been moved from.
    StyleCardSlot(slottedCard);
}

void DeckCardSlot::StyleCardSlot(std::shared_ptr<BaseCard> cardDetails) {
    if (styleCard) styleCard->StyleTheCard(cardDetails);
    // Progress needs a card to read; a null card reaches styleCard alone.
    if (cardDetails) StyleProgress(*cardDetails);
}

void DeckCardSlot::StyleProgress(const BaseCard& card) {
    const CardProgress p = CardProgress::Of(card);
    // The ratio can pass 1, as 300 of 200 gives 1.5, so the bar is capped at full.
    SetFill(experienceBar, std::min(1.0f, p.ExperienceRatio()));
    SetText(experienceText, std::to_string(p.level));
}

void DeckCardSlot::UpgradedCardEvent_UpgradedCardTriggered(engine::Object* /*sender*/,
                                                           const UpgradedCardArgs& e) {
    // Matched by id, so the event may carry a different object for the same card.
    if (slottedCard && e.upgradedCard && slottedCard->id == e.upgradedCard->id) StyleProgress(*slottedCard);
}

void DeckCardSlot::OnPointerReleased() {
    if (UpgradeManager* upgrades = UpgradeManager::Instance())
        upgrades->OpenUpgradeScreen(slottedCard, transform());
}

}  // namespace game
