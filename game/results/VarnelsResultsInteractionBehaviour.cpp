/*
 * On entering its animator state, passes isFinalAnim and the rewards screen's collider state to
 * VarnelsRewardsHandler's shared entry point.
 */
#include "game/results/VarnelsResultsInteractionBehaviour.h"

#include "game/menus/ScreenCollider.h"
#include "game/results/VarnelsRewardsHandler.h"

namespace game {

void VarnelsResultsInteractionBehaviour::OnStateEnter(engine::Animator&) {
    VarnelsRewardsHandler::EnterInteractionState(isFinalAnim, ScreenColliderState::VarnelsRewards);
}

}  // namespace game
