#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

class PerpManager;

// The body cam: one perp seen close up, with its inspection panel, while the player looks at it. A tap
// on a perp opens it, a second tap on the same perp closes it, and the hero's next move closes it too.
class EnvironmentCameraHandler : public MonoSingleton<EnvironmentCameraHandler> {
public:
    engine::Ref<engine::GameObject> perpBodyOffset;  // its local position is the camera's offset from the perp
    engine::Ref<engine::GameObject> perpBodyCam;     // shown only while the body cam is open
    bool inBodyCam = false;
    engine::Ref<engine::GameObject> currentPerp;  // the perp the body cam was last opened on

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("perpBodyOffset", perpBodyOffset);
        v("perpBodyCam", perpBodyCam);
    }

    // Leaves the close-up view, unless an interrogation is running.
    void ResetBodyCam();
    // Opens the close-up of the tapped perp, or closes it when the same perp is tapped again.
    void SelectPerpForBodyCam(engine::GameObject* perpSelected, PerpManager* perpInfo);
    // The perp panel has closed the close-up.
    void ResetCameraPosition();
    // The menu's hero model comes back on screen when the encounter goes.
    void OnDisable() override;
};

}  // namespace game
