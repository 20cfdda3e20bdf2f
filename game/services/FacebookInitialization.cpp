#include "game/services/FacebookInitialization.h"

#include "engine/platform/services/Social.h"

namespace game {

void FacebookInitialization::Awake() {
    ReportActivation();
}

void FacebookInitialization::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus) ReportActivation();
}

void FacebookInitialization::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) ReportActivation();
}

void FacebookInitialization::ReportActivation() {
    engine::Social& social = engine::Social::Current();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // Answered later; the service may be gone by then only with its engine, which drops the answer.
    social.Initialize([] { engine::Social::Current().ActivateApp(); });
}

}  // namespace game
