/*
 * Ends a tap by handing the pressed perp, or null when none resolves, to the body cam handler.
 */
#include "game/combat/PerpSelection.h"

#include "game/combat/PerpManager.h"
#include "game/presentation/EnvironmentCameraHandler.h"

namespace game {

void PerpSelection::StopHoldRoutine() {
    if (EnvironmentCameraHandler* bodyCam = EnvironmentCameraHandler::Instance())
        bodyCam->SelectPerpForBodyCam(gameObject(), currentPerp.TryGet());
}

}  // namespace game
