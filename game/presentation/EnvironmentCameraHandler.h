#pragma once
#include "engine/object/GameObject.h"
#include "game/core/MonoSingleton.h"

namespace game {

class PerpManager;

// The body cam: one perp seen close up while the player inspects it.
class EnvironmentCameraHandler : public MonoSingleton<EnvironmentCameraHandler> {
public:
    // Leaves the close-up view, unless an interrogation is running.
    void ResetBodyCam();
    // Opens the close-up of the tapped perp, or closes it when the same perp is tapped again.
    void SelectPerpForBodyCam(engine::GameObject* perpSelected, PerpManager* perpInfo);
};

}  // namespace game
