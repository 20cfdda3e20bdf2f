/*
 * Turns a results screen to its next card page when an animation state ends, choosing the screen
 * by isVarnel and the kind of page by the first card flag that is set.
 */
#include "game/results/ReduceActionCardsToDisplayBehaviour.h"

#include "game/results/CodeAlertsRewardsHandler.h"
#include "game/results/VarnelsRewardsHandler.h"

namespace game {

void ReduceActionCardsToDisplayBehaviour::OnStateExit(engine::Animator&) {
    if (!isVarnel) {
        if (CodeAlertsRewardsHandler* screen = CodeAlertsRewardsHandler::Instance()) {
            if (isActionCard)
                screen->ChangeShownActionCard();
            else if (isTraitCard)
                screen->ChangeShownTraitCard();
        }
        return;
    }
    VarnelsRewardsHandler* screen = VarnelsRewardsHandler::Instance();
    if (!screen) return;
    // isActionCard wins over isTraitCard, and both over isNewCard, so one exit turns one page.
    if (isActionCard)
        screen->ChangeShownActionCard();
    else if (isTraitCard)
        screen->ChangeShownTraitCard();
    else if (isNewCard)
        screen->ChangeShownNewCardState();
}

}  // namespace game
