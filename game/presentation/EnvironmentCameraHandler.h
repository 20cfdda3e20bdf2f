#pragma once
#include "game/core/MonoSingleton.h"

namespace game {

// The body cam: one perp seen close up while the player inspects it.
class EnvironmentCameraHandler : public MonoSingleton<EnvironmentCameraHandler> {
public:
    // Leaves the close-up view, unless an interrogation is running.
    void ResetBodyCam();
};

}  // namespace game
