/*
 * Turns a tap into a page step on the shared collection handler; without a handler the tap does
 * nothing.
 */
#include "game/deckbuilder/CardCollectionPaging.h"

#include "game/deckbuilder/CardCollectionHandler.h"

namespace game {

void CardCollectionPaging::OnPointerTapped() {
    CardCollectionHandler* handler = CardCollectionHandler::Instance();
    if (!handler) return;
    if (isNextButton)
        handler->NextCollectionPage();
    else
        handler->PreviousCollectionPage();
}

}  // namespace game
