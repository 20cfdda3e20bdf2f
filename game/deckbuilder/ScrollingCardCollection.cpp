/*
 * Fills a scrolling strip with a view for each unlocked card of the chosen tab, and drives a proxy
 * view while a card is dragged. Enabling reads the four lists from the card table, then takes the
 * same path as a tab button: clear the strip, copy the tab's list into collectedCards, make the
 * views. A drag begins with StartDraggingCard and must end with StopDraggingCard, which shows the
 * dragged view's face again and parks the proxy.
 */
#include "game/deckbuilder/ScrollingCardCollection.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/World.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/deckbuilder/CanvasCardCollectionCard.h"
#include "game/menus/MenuSound.h"

namespace game {

namespace {
// The tabs, by their value.
constexpr CardType kTabKinds[] = {CardType::Action, CardType::SpecialAction, CardType::Trait,
                                  CardType::Interrogation};
}  // namespace

void ScrollingCardCollection::OnEnable() {
    if (CardDatabase* table = CardDatabase::Instance()) {
        action = table->GetUnlockedCardsByType(CardType::Action);
        specialAction = table->GetUnlockedCardsByType(CardType::SpecialAction);
        interrogation = table->GetUnlockedCardsByType(CardType::Interrogation);
        traitCards = table->GetUnlockedCardsByType(CardType::Trait);
    }
    // Comes after the lists are read, because it copies one of them into the strip. Without a card
    // table the lists from the last enabling are shown.
    ChangeCurrentTabState(currentTabState);
    ParkProxy();
}

void ScrollingCardCollection::ParkProxy() {
    if (!draggingCard) return;
    if (offscreenPos) draggingCard->transform()->localPosition = offscreenPos->localPosition;
    draggingCard->gameObject()->SetActive(false);
}

void ScrollingCardCollection::ChangeCurrentTabState(int newState) {
    // Remembered before the range check: a value such as 4 empties the strip, logs an error and
    // stays the current tab.
    currentTabState = newState;
    ClearCardCollection();
    if (newState < 0 || newState >= static_cast<int>(std::size(kTabKinds))) {
        DebugError("No card state set for this tab state of " + std::to_string(newState));
        return;
    }
    ChangeCardCollectionCards(kTabKinds[newState]);
    PlayMenuSound(&AudioManager::PlayMainMenuTabSelect);
}

void ScrollingCardCollection::ChangeCardCollectionCards(CardType cardTypeToShow) {
    // Same order as kTabKinds, since the loop pairs the two by index; a new tab needs an entry in
    // both.
    const CardList* lists[] = {&action, &specialAction, &traitCards, &interrogation};
    for (size_t i = 0; i < std::size(kTabKinds); ++i)
        if (kTabKinds[i] == cardTypeToShow) {
            collectedCards = *lists[i];
            PopulateCardCollection();
            return;
        }
    DebugError(std::string(engine::EnumName(cardTypeToShow)) +
               " Should not be displayed within the deck collection cards");
}

// Adds views without removing earlier ones, so the strip has to be cleared first, as
// ChangeCurrentTabState does.
void ScrollingCardCollection::PopulateCardCollection() {
    if (!canvasCard || !cardCollectionContent) {
        engine::Log::Error("ScrollingCardCollection: no card template or content; the strip stays empty");
        return;
    }
    for (const auto& card : collectedCards) {
        engine::GameObject* copy = engine::Instantiate(canvasCard.TryGet(), cardCollectionContent.TryGet());
        auto* view = copy ? copy->GetComponent<CanvasCardCollectionCard>() : nullptr;
        if (!view) continue;
        view->SetCard(card);
        view->scrollingCardCollection = engine::Ref<ScrollingCardCollection>(this);
    }
}

void ScrollingCardCollection::ClearCardCollection() {
    if (!cardCollectionContent) return;
    // Runs from the last child to the first, so a view that leaves the parent does not shift those
    // still to visit.
    for (int i = cardCollectionContent->childCount() - 1; i >= 0; --i)
        if (auto* view = cardCollectionContent->GetChild(i)->GetComponent<CanvasCardCollectionCard>())
            view->DestroyThisCard();
}

void ScrollingCardCollection::StartDraggingCard(std::shared_ptr<BaseCard> card,
                                                CanvasCardCollectionCard* dragged) {
    cardBeingDragged = engine::Ref<CanvasCardCollectionCard>(dragged);
    if (!draggingCard) return;
    draggingCard->SetCard(std::move(card));
    draggingCard->gameObject()->SetActive(true);
    draggingCard->StartFollowRoutine();
}

void ScrollingCardCollection::StopDraggingCard() {
    // Called while the proxy is still active, before ParkProxy moves and deactivates it.
    if (draggingCard) draggingCard->FollowCardDropped();
    if (cardBeingDragged) cardBeingDragged->ShowFace(true);
    ParkProxy();
}

}  // namespace game
