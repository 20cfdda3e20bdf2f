/*
 * Passes a tap to its slot as one step up or down; without a slot the tap does nothing.
 */
#include "game/deckbuilder/BoosterSelectionHandler.h"

#include "game/deckbuilder/BoosterCardSlot.h"

namespace game {

void BoosterSelectionHandler::OnPointerTapped() {
    BoosterCardSlot* slot = boosterCard.TryGet();
    if (!slot) return;
    if (isIncrement)
        slot->IncrementSelectionCount();
    else
        slot->DecrementSelectionCount();
}

}  // namespace game
