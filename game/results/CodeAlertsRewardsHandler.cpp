/*
 * Opens the code-alert results and steps through their card pages by counting down, with each
 * count held at zero or above.
 */
#include "game/results/CodeAlertsRewardsHandler.h"

#include <algorithm>

namespace game {

void CodeAlertsRewardsHandler::StartCodeAlertResultVisuals() {
    OpenWith(traitCardState, false);
}

void CodeAlertsRewardsHandler::ChangeShownActionCard() {
    const int n = actionCardCount - 1;
    actionCardCount = std::max(n, 0);
    // From 2 the count becomes 1 and a page is filled; from 1 it becomes 0, and a trait page is
    // filled if any remain.
    if (n >= 1) SetShownActionCard();
    SetParameter(actionCardState, actionCardCount);
    if (actionCardCount == 0 && traitCardCount >= 1) SetShownTraitCard();
}

void CodeAlertsRewardsHandler::ChangeShownTraitCard() {
    const int n = traitCardCount - 1;
    traitCardCount = std::max(n, 0);
    if (n >= 1) SetShownTraitCard();
    SetParameter(traitCardState, traitCardCount);
}

}  // namespace game
