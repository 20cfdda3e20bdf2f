#include "game/results/CodeAlertResultsInteractionBehaviour.h"

#include "engine/object/GameObject.h"
#include "game/menus/ScreenCollider.h"
#include "game/presentation/PerspectiveCameraHandler.h"
#include "game/results/CodeAlertsRewardsHandler.h"

namespace game {

void CodeAlertResultsInteractionBehaviour::OnStateEnter(engine::Animator&) {
    CodeAlertsRewardsHandler* screen = CodeAlertsRewardsHandler::Instance();
    PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance();
    ScreenCollider* catcher = camera && camera->screenCollider ? camera->screenCollider.TryGet()
                              : screen                         ? screen->tapCatcher.TryGet()
                                                               : nullptr;
    if (!isFinalAnim) {
        if (catcher) catcher->EnableScreenCollider(ScreenColliderState::CodeAlertRewards);
        return;
    }
    if (screen && screen->codeAlertsRewardObj) screen->codeAlertsRewardObj->SetActive(false);
    if (catcher) catcher->gameObject()->SetActive(false);
}

}  // namespace game
