#pragma once
#include <memory>

#include "game/core/BaseCard.h"

namespace game {

// What the deck builders' shared load and compare need of a slot: the canvas screen's and the
// world-space builder's slots alike.
class DeckSlotView {
public:
    virtual ~DeckSlotView() = default;
    // The card shown, a record of the card table; none for an empty slot.
    virtual const std::shared_ptr<BaseCard>& SlottedCard() const = 0;
    // Holds and shows the card (none empties the slot).
    virtual void SetSelectedCard(std::shared_ptr<BaseCard> card) = 0;
};

}  // namespace game
