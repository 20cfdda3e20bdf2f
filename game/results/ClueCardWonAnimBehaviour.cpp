/*
 * Ties the closing state to two singletons: the camera, whose tap catcher is hidden on entry, and
 * the encounter manager, whose animation object is hidden and whose completion flag is raised on
 * exit. A missing singleton skips its step.
 */
#include "game/results/ClueCardWonAnimBehaviour.h"

#include "engine/object/GameObject.h"
#include "game/core/ShowObject.h"
#include "game/encounter/EncounterManager.h"
#include "game/menus/ScreenCollider.h"
#include "game/presentation/PerspectiveCameraHandler.h"

namespace game {

void ClueCardWonAnimBehaviour::OnStateEnter(engine::Animator& /*animator*/) {
    if (PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance())
        ShowObjectOf(camera->screenCollider, false);
}

void ClueCardWonAnimBehaviour::OnStateExit(engine::Animator& /*animator*/) {
    if (EncounterManager* manager = EncounterManager::Instance()) {
        ShowObject(manager->clueCardWonAnimObj, false);
        manager->clueCardWonAnimComplete = true;
    }
}

}  // namespace game
