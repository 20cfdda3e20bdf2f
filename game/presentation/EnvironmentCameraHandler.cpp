#include "game/presentation/EnvironmentCameraHandler.h"

namespace game {

// There is no close-up view to leave yet.
void EnvironmentCameraHandler::ResetBodyCam() {}

// There is no close-up view to open yet.
void EnvironmentCameraHandler::SelectPerpForBodyCam(engine::GameObject* /*perpSelected*/,
                                                    PerpManager* /*perpInfo*/) {}

}  // namespace game
