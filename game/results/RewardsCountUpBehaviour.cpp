#include "game/results/RewardsCountUpBehaviour.h"

#include "game/results/VarnelsRewardsHandler.h"

namespace game {

void RewardsCountUpBehaviour::OnStateEnter(engine::Animator&) {
    if (!isVarnelsRewards) return;
    if (VarnelsRewardsHandler* screen = VarnelsRewardsHandler::Instance())
        screen->StartCountUpCoroutine(state);
}

}  // namespace game
