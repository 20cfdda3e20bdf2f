#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

class PerpManager;

// The body cam: one perp seen close up while the player inspects it.
class EnvironmentCameraHandler : public MonoSingleton<EnvironmentCameraHandler> {
public:
    engine::Ref<engine::GameObject> perpBodyCam;  // shown only while the body cam is open

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("perpBodyCam", perpBodyCam);
    }

    // Leaves the close-up view, unless an interrogation is running.
    void ResetBodyCam();
    // Opens the close-up of the tapped perp, or closes it when the same perp is tapped again.
    void SelectPerpForBodyCam(engine::GameObject* perpSelected, PerpManager* perpInfo);
};

}  // namespace game
