/*
 * Holds what the world-space upgrade panels share: the card list with its two cursors, the pool of
 * booster experience, and the panel that displays that pool. Panels draw cards through GetNextCard
 * and GetPreviousCard, which give nothing until PopulateCollection has filled the list. A change
 * made through AddXP or DeductXP is shown at once on the current panel. An upgrade starts in the
 * panel, which checks and pays, and then comes here, where the pool goes into the card, the card
 * table raises it, listeners are told and the deck is saved. The detail screen and the builder's
 * groups are shown in turn, one hiding the other.
 */
#include "game/deckbuilder/UpgradeManager.h"

#include "engine/platform/Log.h"
#include "game/core/CardDatabase.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/core/ShowObject.h"
#include "game/deckbuilder/BoosterSlot.h"
#include "game/deckbuilder/UIUpgradeManager.h"
#include "game/deckbuilder/UpgradePanel.h"
#include "game/deckbuilder/UpgradedCardEvent.h"
#include "game/menus/MenuSound.h"

namespace game {

// Sets the closed state that BackToDeck later restores: overlay hidden and colourless, both panel
// roots hidden, scrolling collider off.
void UpgradeManager::Awake() {
    ShowObject(blackoutOverlay, false);
    if (blackoutOverlayRenderer) blackoutOverlayRenderer->color = invisibleColour;
    ShowObject(upgradePanelRoot, false);
    ShowObject(boosterPanelRoot, false);
    if (scrollingCollider) scrollingCollider->SetEnabled(false);
}

void UpgradeManager::PopulateCollection() {
    // Afresh: filled a second time it would hold every card twice.
    collectedCards.clear();
    CardDatabase* table = CardDatabase::Instance();
    if (!table) return;
    // The order of the types is the order in which the carousel meets the cards.
    for (CardType type : {CardType::Action, CardType::SpecialAction, CardType::Interrogation}) {
        const CardList cards = table->GetUnlockedCardsByType(type);
        collectedCards.insert(collectedCards.end(), cards.begin(), cards.end());
    }
}

void UpgradeManager::ShowBuilder(bool show) {
    ShowObject(deckSlots, show);
    ShowObject(cardSlots, show);
    ShowObject(cardCollection, show);
}

void UpgradeManager::OpenUpgradeScreen(std::shared_ptr<BaseCard> card, engine::Transform* /*cardTransform*/) {
    if (!card) {
        engine::Log::Info("Deck builder: no card to show; the upgrade screen is not opened");
        return;
    }
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
    ShowBuilder(false);
    if (UIUpgradeManager* screen = uiUpgradeManager.TryGet()) {
        screen->currentCard = card;
        screen->StyleUpgradeCardScreen(card);
    }
    upgradePanelOpen = true;
}

void UpgradeManager::CloseUpgradeScreen() {
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralBack);
    ShowBuilder(true);
    upgradePanelOpen = false;
    if (UIUpgradeManager* screen = uiUpgradeManager.TryGet()) screen->TurnOffUpdageCardScreen();
}

void UpgradeManager::BackToDeck() {
    // The pool is emptied: the selections it was the sum of go back with it.
    if (boosterPanelRoot)
        for (BoosterSlot* slot : boosterPanelRoot->GetComponentsInChildren<BoosterSlot>(true))
            slot->DropSelection();
    ShowObject(upgradePanelRoot, false);
    ShowObject(boosterPanelRoot, false);
    if (scrollingCollider) scrollingCollider->SetEnabled(false);
    ShowObject(blackoutOverlay, false);
    if (blackoutOverlayRenderer) blackoutOverlayRenderer->color = invisibleColour;
    // Set outright after the slots have dropped their selections, so the pool ends at zero
    // whatever they deducted on the way.
    xpFromBooster = 0;
    for (const auto& panel : upgradePanels)
        if (panel) panel->addedXp = 0;
    ShowBuilder(true);
    upgradePanelOpen = false;
}

// Both cursors move together, so a change of direction carries on from where the row stands. With
// 5 cards, next at 4 and previous at 1, this returns card 4 and leaves next at 5 and previous at
// 2; the following call finds 5 out of range and starts again at 0.
std::shared_ptr<BaseCard> UpgradeManager::GetNextCard() {
    const int count = static_cast<int>(collectedCards.size());
    if (count == 0) return nullptr;
    // PopulateCollection leaves the cursors alone, so one may point past the end of a shorter
    // list.
    if (nextCardIndex < 0 || nextCardIndex >= count) nextCardIndex = 0;
    std::shared_ptr<BaseCard> card = collectedCards[static_cast<size_t>(nextCardIndex)];
    ++nextCardIndex;
    if (++prevCardIndex >= count) prevCardIndex %= count;
    return card;
}

// The mirror of GetNextCard: after card 0 is returned the previous cursor rests at -1, which the
// next call reads as the last card.
std::shared_ptr<BaseCard> UpgradeManager::GetPreviousCard() {
    const int count = static_cast<int>(collectedCards.size());
    if (count == 0) return nullptr;
    if (prevCardIndex < 0 || prevCardIndex >= count) prevCardIndex = count - 1;
    std::shared_ptr<BaseCard> card = collectedCards[static_cast<size_t>(prevCardIndex)];
    --prevCardIndex;
    if (--nextCardIndex < 0) nextCardIndex = count - 1;
    return card;
}

void UpgradeManager::RefreshPool() {
    if (UpgradePanel* panel = currentPanel.TryGet()) panel->SetBoosterXPText(xpFromBooster);
}

void UpgradeManager::AddXP(int amount) {
    xpFromBooster += amount;
    RefreshPool();
}

void UpgradeManager::DeductXP(int amount) {
    xpFromBooster -= amount;
    RefreshPool();
}

// A panel that becomes the current one is given the pool straight away, since it was not told of
// earlier changes.
void UpgradeManager::SetCurrentPanel(UpgradePanel* panel) {
    currentPanel = engine::Ref<UpgradePanel>(panel);
    RefreshPool();
}

void UpgradeManager::UpgradeCard(std::shared_ptr<BaseCard> cardToUpgrade, int xpAmount) {
    if (!cardToUpgrade) return;
    // The pool has to be on the card before the table is asked to raise it. xpAmount does not
    // include it.
    cardToUpgrade->currentXpCount += xpFromBooster;
    CardDatabase::NoteCardsChanged();
    CardDatabase* table = CardDatabase::Instance();
    std::shared_ptr<BaseCard> upgraded = table ? table->UpgradeCard(cardToUpgrade, xpAmount) : cardToUpgrade;
    if (UIUpgradeManager* screen = uiUpgradeManager.TryGet()) screen->StyleUpgradeCardScreen(upgraded);
    // The flag must surround the event, because that is when booster slots can learn through
    // SpendsBoosters that their selection was used. The pool is cleared only afterwards.
    spendingBoosters_ = true;
    UpgradedCardEvent::CardHasUpgraded(cardToUpgrade);
    spendingBoosters_ = false;
    xpFromBooster = 0;
    if (SaveAndLoadManager* saves = SaveAndLoadManager::Instance()) saves->SaveKorvanDeck();
}

}  // namespace game
