/*
 * Moves the menu through the level-up overlay as its animation states begin. The looping state
 * clears the request and arms the tap catcher; the final one hides both and turns the menu's
 * raycaster back on.
 */
#include "game/results/LevelUpLoopBehaviour.h"

#include "game/menus/MainMenuCanvas.h"
#include "game/menus/ScreenCollider.h"

namespace game {

void LevelUpLoopBehaviour::OnStateEnter(engine::Animator&) {
    MainMenuCanvas* menu = MainMenuCanvas::Instance();
    ScreenCollider* catcher = ScreenCollider::Current();
    if (!isFinalAnim) {
        if (menu) menu->playLevelAnim = false;
        if (catcher) catcher->EnableScreenCollider(ScreenColliderState::MainMenuCanvasLevelUp);
        return;
    }
    if (menu && menu->levelUpObj) menu->levelUpObj->SetActive(false);
    if (catcher) catcher->gameObject()->SetActive(false);
    if (menu && menu->rayCaster) menu->rayCaster->SetEnabled(true);
}

}  // namespace game
