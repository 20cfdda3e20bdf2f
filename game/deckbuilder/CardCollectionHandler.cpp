/*
 * Gathers unlocked cards into one flat list and moves a window of views along it, a page at a
 * time. PopulateCollection rebuilds the list and resets the window; the paging methods then step
 * two indices that stay one page plus one apart. The pointer methods are separate from this: they
 * compare the pointer with the place of the press and lock a drag to one axis until release.
 */
#include "game/deckbuilder/CardCollectionHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "game/core/CardDatabase.h"
#include "game/core/ShowObject.h"
#include "game/deckbuilder/CardCollectionCard.h"
#include "game/menus/MenuSound.h"

namespace game {

namespace {
// What each filter shows, and how it sorts.
struct Filter {
    bool action, support;
    int sort;  // 0 none, 1 move cost upward, -1 downward
};
// Indexed by the filter value, so a row's position must match its button's position in
// filterButtons.
constexpr Filter kFilters[] = {
    {true, true, 0}, {true, false, 0}, {false, true, 0}, {true, true, 1}, {true, true, -1}};
}  // namespace

void CardCollectionHandler::OnEnable() {
    PopulateCollection(0, true);
}

// A value outside the filters leaves the list empty, every button enabled and every view cleared.
void CardCollectionHandler::PopulateCollection(int value, bool fromAwakeAndEnable) {
    if (!fromAwakeAndEnable) PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
    collectedCards.clear();
    sortByMoveCountLowToHigh = false;
    sortByMoveCountHighToLow = false;
    for (const auto& button : filterButtons)
        if (button) button->interactable = true;
    // Comes after the loop that enables all buttons, so just the current filter's button ends up
    // disabled.
    if (value >= 0 && value < static_cast<int>(filterButtons.size()) &&
        filterButtons[static_cast<size_t>(value)])
        filterButtons[static_cast<size_t>(value)]->interactable = false;

    CardDatabase* table = CardDatabase::Instance();
    if (table && value >= 0 && value < static_cast<int>(std::size(kFilters))) {
        const Filter& f = kFilters[value];
        auto add = [this](const CardList& cards) {
            collectedCards.insert(collectedCards.end(), cards.begin(), cards.end());
        };
        if (f.action) add(table->GetUnlockedCardsByType(CardType::Action));
        if (f.support) add(table->GetUnlockedCardsByType(CardType::SpecialAction));
        sortByMoveCountLowToHigh = f.sort > 0;
        sortByMoveCountHighToLow = f.sort < 0;
        // By move cost alone: cards of one cost come in no set order.
        if (f.sort != 0)
            std::sort(collectedCards.begin(), collectedCards.end(), [&f](const auto& a, const auto& b) {
                // Strict comparisons, as std::sort requires; both read through the pointers, so
                // the list must hold no null card.
                return f.sort > 0 ? a->moveCost < b->moveCost : a->moveCost > b->moveCost;
            });
    }

    for (size_t i = 0; i < collectionCards.size(); ++i)
        if (CardCollectionCard* view = collectionCards[i].TryGet())
            view->SetCard(i < collectedCards.size() ? collectedCards[i] : nullptr);
    // The first page is already shown, so next is the first card after it and prev is one before
    // the list's start. With 4 views: next 4, prev -1.
    nextCardIndex = static_cast<int>(collectionCards.size());
    prevCardIndex = -1;
    ShowObject(pageLeftButton, false);
    ShowObject(pageRightButton, true);
}

// With 4 views and 10 cards, the second page shows cards 4 to 7 and leaves next 8, prev 3. The
// third shows 8, 9 and two empty views, leaving next 12, prev 7; 10 is less than 12, so the right
// button goes.
void CardCollectionHandler::NextCollectionPage() {
    for (const auto& view : collectionCards) {
        std::shared_ptr<BaseCard> card = GetNextCard();
        if (view) view->SetCard(std::move(card));
    }
    if (prevCardIndex > 0) ShowObject(pageLeftButton, true);
    if (static_cast<int>(collectedCards.size()) < nextCardIndex) ShowObject(pageRightButton, false);
}

void CardCollectionHandler::PreviousCollectionPage() {
    // Right to left, because GetPreviousCard hands out cards in falling order: from prev 7 the
    // views get 7, 6, 5, 4 and end in ascending order.
    for (auto it = collectionCards.rbegin(); it != collectionCards.rend(); ++it) {
        std::shared_ptr<BaseCard> card = GetPreviousCard();
        if (*it) (*it)->SetCard(std::move(card));
    }
    if (prevCardIndex < 0) ShowObject(pageLeftButton, false);
    if (static_cast<int>(collectedCards.size()) >= nextCardIndex) ShowObject(pageRightButton, true);
}

std::shared_ptr<BaseCard> CardCollectionHandler::GetNextCard() {
    std::shared_ptr<BaseCard> card;
    if (nextCardIndex >= 0 && nextCardIndex < static_cast<int>(collectedCards.size()))
        card = collectedCards[static_cast<size_t>(nextCardIndex)];
    // Both indices advance even past the end, so empty views count as places and paging back lands
    // on whole pages.
    ++nextCardIndex;
    ++prevCardIndex;
    return card;
}

std::shared_ptr<BaseCard> CardCollectionHandler::GetPreviousCard() {
    // Outside the list neither index moves, which keeps their distance.
    if (prevCardIndex < 0 || prevCardIndex >= static_cast<int>(collectedCards.size())) return nullptr;
    std::shared_ptr<BaseCard> card = collectedCards[static_cast<size_t>(prevCardIndex)];
    --nextCardIndex;
    --prevCardIndex;
    return card;
}

void CardCollectionHandler::OnPointerPressed() {
    // Later presses before the release are ignored, so the drag is measured from the first one.
    if (isInitialTouch) return;
    isInitialTouch = true;
    const engine::Vector2 p = engine::Input::pointerPosition();
    touchPos = {p.x, p.y, 0};
}

void CardCollectionHandler::OnPointerDragged() {
    const engine::Vector2 p = engine::Input::pointerPosition();
    const float b = movementBuffer;
    const float dx = p.x - touchPos.x, dy = p.y - touchPos.y;
    // The first axis to pass the buffer wins and shuts out the other. Sideways is tested first:
    // with a buffer of 1, a first move of dx 5, dy 9 counts as a swipe.
    if (std::abs(dx) > b && !isYDragging) {
        if (std::hypot(dx, dy) > b) {
            isYDragging = false;
            isXDragging = true;
            isScrolling = true;
        }
    } else if (std::abs(dy) > b && !isXDragging) {
        isYDragging = true;
        isDragging = true;
    }
}

void CardCollectionHandler::OnPointerReleased() {
    if (isInitialTouch) {
        isInitialTouch = false;
        const engine::Vector2 p = engine::Input::pointerPosition();
        touchPos = {p.x, p.y, 0};
    }
    isXDragging = false;
    isYDragging = false;
    isScrollingRight = false;
    isScrollingLeft = false;
}

}  // namespace game
