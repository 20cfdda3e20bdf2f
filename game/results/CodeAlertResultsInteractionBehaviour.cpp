/*
 * Hands the state's closing flag and the code-alert catcher mode to the rewards screen's static
 * entry point.
 */
#include "game/results/CodeAlertResultsInteractionBehaviour.h"

#include "game/menus/ScreenCollider.h"
#include "game/results/CodeAlertsRewardsHandler.h"

namespace game {

void CodeAlertResultsInteractionBehaviour::OnStateEnter(engine::Animator&) {
    CodeAlertsRewardsHandler::EnterInteractionState(isFinalAnim, ScreenColliderState::CodeAlertRewards);
}

}  // namespace game
