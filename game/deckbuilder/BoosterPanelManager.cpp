/*
 * Lays the spare cards over the slots by position, card i in slot i. Slots past the last card are
 * styled with null, which empties them, and cards past the last slot are not shown.
 */
#include "game/deckbuilder/BoosterPanelManager.h"

#include "game/core/CardDatabase.h"
#include "game/deckbuilder/BoosterCardSlot.h"

namespace game {

void BoosterPanelManager::Awake() {
    if (CardDatabase* table = CardDatabase::Instance()) {
        const auto cards = table->GetBoostersAndDuplicates();
        boosterCards.insert(boosterCards.end(), cards.begin(), cards.end());
    }
}

void BoosterPanelManager::OnEnable() {
    StyleTheBoosters();
}

void BoosterPanelManager::StyleTheBoosters() {
    // Cleared first, so that without a card database the slots are emptied.
    boosterCards.clear();
    if (CardDatabase* table = CardDatabase::Instance()) boosterCards = table->GetBoostersAndDuplicates();
    for (size_t i = 0; i < boosterCardSlots.size(); ++i)
        if (BoosterCardSlot* slot = boosterCardSlots[i].TryGet())
            slot->StyleTheCard(i < boosterCards.size() ? boosterCards[i] : nullptr);
}

}  // namespace game
