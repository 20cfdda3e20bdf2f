/*
 * Starts the count-up of the animation state just entered on whichever results screen the hook is
 * set for, and does nothing when that screen does not exist.
 */
#include "game/results/RewardsCountUpBehaviour.h"

#include "game/results/CodeAlertsRewardsHandler.h"
#include "game/results/VarnelsRewardsHandler.h"

namespace game {

void RewardsCountUpBehaviour::OnStateEnter(engine::Animator&) {
    if (!isVarnelsRewards) {
        if (CodeAlertsRewardsHandler* screen = CodeAlertsRewardsHandler::Instance())
            screen->StartCountUpCoroutine(state);
        return;
    }
    if (VarnelsRewardsHandler* screen = VarnelsRewardsHandler::Instance())
        screen->StartCountUpCoroutine(state);
}

}  // namespace game
