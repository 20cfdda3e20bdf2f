/*
 * Forwards a tap to the upgrade manager, and does nothing while there is none.
 */
#include "game/deckbuilder/DeckBackButton.h"

#include "game/deckbuilder/UpgradeManager.h"

namespace game {

void DeckBackButton::OnPointerTapped() {
    if (UpgradeManager* upgrades = UpgradeManager::Instance()) upgrades->BackToDeck();
}

}  // namespace game
