#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// Reports the app's activation to the social SDK at start and whenever the game comes back (a resume
// or regained focus; a resume may bring both), initialising the SDK first when it is not yet.
class FacebookInitialization : public engine::Behaviour {
public:
    void Awake() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    static void ReportActivation();
};

}  // namespace game
