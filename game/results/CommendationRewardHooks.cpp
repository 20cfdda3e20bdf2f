/*
 * Passes animation state changes and taps on the reward overlay to the main menu, which does the
 * counting, resetting and skipping. Without a menu the hooks do nothing.
 */
#include "game/results/CommendationRewardHooks.h"

#include "game/menus/MainMenuCanvas.h"

namespace game {

void CommendationLoopBehaviour::OnStateEnter(engine::Animator&) {
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->CountDownCommendationRewardLoop();
}

void CommendationTurnOffBehaviour::OnStateExit(engine::Animator&) {
    MainMenuCanvas* menu = MainMenuCanvas::Instance();
    if (!menu) return;
    // The reset runs even when there is no overlay object to hide.
    menu->ResetCommendationRewardState();
    if (menu->commendationRewardObj) menu->commendationRewardObj->SetActive(false);
}

void SkipCommendationAnim::OnPointerClick(engine::PointerEventData&) {
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->SkipCommendation();
}

}  // namespace game
