/*
 * Passes a tap on to the linked panel's UpgradeCard, when there is one.
 */
#include "game/deckbuilder/UpgradeButton.h"

#include "game/deckbuilder/UpgradePanel.h"

namespace game {

void UpgradeButton::OnPointerTapped() {
    if (UpgradePanel* p = panel.TryGet()) p->UpgradeCard();
}

}  // namespace game
