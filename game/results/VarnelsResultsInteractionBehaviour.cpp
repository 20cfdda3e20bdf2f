#include "game/results/VarnelsResultsInteractionBehaviour.h"

#include "engine/object/GameObject.h"
#include "game/menus/ScreenCollider.h"
#include "game/presentation/PerspectiveCameraHandler.h"
#include "game/results/VarnelsRewardsHandler.h"

namespace game {

void VarnelsResultsInteractionBehaviour::OnStateEnter(engine::Animator&) {
    VarnelsRewardsHandler* screen = VarnelsRewardsHandler::Instance();
    PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance();
    ScreenCollider* catcher = camera && camera->screenCollider ? camera->screenCollider.TryGet()
                              : screen                         ? screen->tapCatcher.TryGet()
                                                               : nullptr;
    if (!isFinalAnim) {
        if (catcher) catcher->EnableScreenCollider(ScreenColliderState::VarnelsRewards);
        return;
    }
    if (screen && screen->varnelsRewardObj) screen->varnelsRewardObj->SetActive(false);
    if (catcher) catcher->gameObject()->SetActive(false);
}

}  // namespace game
