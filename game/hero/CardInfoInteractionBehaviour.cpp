/*
 * Turns the tap catcher on or off as a card info state is entered, depending on the hook's flag.
 */
#include "game/hero/CardInfoInteractionBehaviour.h"

#include "engine/object/GameObject.h"
#include "game/menus/ScreenCollider.h"
#include "game/presentation/PerspectiveCameraHandler.h"

namespace game {

void CardInfoInteractionBehaviour::OnStateEnter(engine::Animator& /*animator*/) {
    const PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance();
    ScreenCollider* catcher = camera ? camera->screenCollider.TryGet() : nullptr;
    // The catcher is reached through the camera handler; without either of them the state has no
    // effect here.
    if (!catcher) return;
    if (isFinalAnim)
        catcher->gameObject()->SetActive(false);
    else
        catcher->EnableScreenCollider(ScreenColliderState::CardInfo);
}

}  // namespace game
