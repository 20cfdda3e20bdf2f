/*
 * Joins the deck screen's events to DeckPresets, which does the loading, comparing and saving. The
 * slots are gathered afresh into a DeckRows for each call, so nothing is cached. Showing the
 * screen loads the preset and hiding it saves.
 */
#include "game/deckbuilder/UIDeckManager.h"

#include "game/core/Player.h"

namespace game {

namespace {
std::vector<DeckSlotView*> Views(const std::vector<engine::Ref<UIDeckCardSlot>>& slots) {
    std::vector<DeckSlotView*> out;
    out.reserve(slots.size());
    // A reference that yields no slot still takes its place, so position i keeps standing for deck
    // entry i.
    for (const auto& slot : slots) out.push_back(slot.TryGet());
    return out;
}
}  // namespace

DeckRows UIDeckManager::Rows() const {
    return {Views(actionDeckSlots), Views(supportDeckSlots), Views(interrogationDeckSlots),
            traitDeckSlot.TryGet()};
}

void UIDeckManager::Awake() {
    LoadDeck();
}

void UIDeckManager::OnEnable() {
    LoadDeck();
    UpdateDeckSlotVisuals();
}

void UIDeckManager::OnDisable() {
    SaveDeck();
}

void UIDeckManager::DeckSlot(int slot) {
    DeckPresets::DeckSlot(slot, Rows());
    UpdateDeckSlotVisuals();
}

void UIDeckManager::LoadDeckSlot() {
    const Player* player = Player::Instance();
    // DeckSlot counts from 1 and currentDeck from 0, so preset 2 is passed as 3. Without a player,
    // the 0 keeps the preset in use.
    DeckSlot(player ? player->currentDeck + 1 : 0);
}

void UIDeckManager::LoadDeck() {
    DeckPresets::LoadDeck(Rows());
}

void UIDeckManager::SaveDeck() {
    DeckPresets::SaveDeck(Rows());
}

void UIDeckManager::CheckDeckAgainstSlots() {
    DeckPresets::CheckDeckAgainstSlots(Rows());
}

void UIDeckManager::UpdateDeckSlotVisuals() {
    DeckPresets::UpdateDeckSlotVisuals(deckSlots);
    DeckPresets::UpdateDeckSlotVisuals(deckSlotsTablet);
}

}  // namespace game
