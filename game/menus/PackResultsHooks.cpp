/*
 * Lets the pack-results animation drive the menu: entering or leaving a state plays a sound, arms
 * the tap catcher, starts the count-up or clears the way for the next stage.
 */
#include "game/menus/PackResultsHooks.h"

#include "game/menus/MainMenuCanvas.h"
#include "game/menus/MenuSound.h"
#include "game/menus/ScreenCollider.h"

namespace game {

void PackResultsInteractionBehaviour::OnStateEnter(engine::Animator&) {
    // One class serves both kinds of state: entry acts only when isFinalAnim is false, exit only
    // when it is true.
    if (isFinalAnim) return;
    if (ScreenCollider* catcher = ScreenCollider::Current())
        catcher->EnableScreenCollider(ScreenColliderState::PackResultsAnim);
}

void PackResultsInteractionBehaviour::OnStateExit(engine::Animator&) {
    if (!isFinalAnim) return;
    MainMenuCanvas* menu = MainMenuCanvas::Instance();
    if (!menu) return;
    if (menu->packResultAnimObj) menu->packResultAnimObj->SetActive(false);
    if (menu->rayCaster) menu->rayCaster->SetEnabled(true);
}

void PackResultsPlayBuyCardInSfx::OnStateEnter(engine::Animator&) {
    PlayMenuSound(&AudioManager::PlayBuyCardIn);
}

void PackResultsReadyForNextPackStage::OnStateEnter(engine::Animator&) {
    PlayMenuSound(&AudioManager::PlayBuyCardOut);
}

// The flag is raised on leaving, not on entering, so the next stage waits until this state is
// over.
void PackResultsReadyForNextPackStage::OnStateExit(engine::Animator&) {
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->readyForNextPackStage = true;
}

void PackResultsStartCountUp::OnStateEnter(engine::Animator&) {
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->StartPackResultsCountUp();
}

}  // namespace game
