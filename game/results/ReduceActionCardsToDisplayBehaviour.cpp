#include "game/results/ReduceActionCardsToDisplayBehaviour.h"

#include "game/results/VarnelsRewardsHandler.h"

namespace game {

void ReduceActionCardsToDisplayBehaviour::OnStateExit(engine::Animator&) {
    VarnelsRewardsHandler* screen = isVarnel ? VarnelsRewardsHandler::Instance() : nullptr;
    if (!screen) return;
    if (isActionCard)
        screen->ChangeShownActionCard();
    else if (isTraitCard)
        screen->ChangeShownTraitCard();
    else if (isNewCard)
        screen->ChangeShownNewCardState();
}

}  // namespace game
