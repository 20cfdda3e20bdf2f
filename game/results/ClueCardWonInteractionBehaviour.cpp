/*
 * Arms the camera's tap catcher in its clue-card reward mode on entry; without a camera or a live
 * catcher, the entry changes nothing.
 */
#include "game/results/ClueCardWonInteractionBehaviour.h"

#include "game/menus/ScreenCollider.h"
#include "game/presentation/PerspectiveCameraHandler.h"

namespace game {

void ClueCardWonInteractionBehaviour::OnStateEnter(engine::Animator& /*animator*/) {
    if (PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance())
        if (ScreenCollider* catcher = camera->screenCollider.TryGet())
            catcher->EnableScreenCollider(ScreenColliderState::ClueCardReward);
}

}  // namespace game
