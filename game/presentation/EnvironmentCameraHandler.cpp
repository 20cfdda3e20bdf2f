#include "game/presentation/EnvironmentCameraHandler.h"

namespace game {

// There is no close-up view to leave yet.
void EnvironmentCameraHandler::ResetBodyCam() {}

}  // namespace game
