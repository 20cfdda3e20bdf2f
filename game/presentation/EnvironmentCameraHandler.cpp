/*
 * Opens and closes the close-up of a single perp and keeps the inspection panel and the nameplates
 * in step with it: the panel is up while the plates are hidden, and the reverse on closing.
 * SelectPerpForBodyCam is the toggle and closes through ResetBodyCam. inBodyCam and currentPerp
 * together decide whether a tap opens or closes.
 */
#include "game/presentation/EnvironmentCameraHandler.h"

#include "game/combat/PerpManager.h"
#include "game/core/ShowObject.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterManager.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/ModelManager.h"
#include "game/presentation/PerpHUDHandler.h"

namespace game {

namespace {

// No encounter counts as no interrogation.
bool Interrogating() {
    const Encounter* encounter = Encounter::instance.TryGet();
    return encounter && encounter->inInterrogation;
}

}  // namespace

void EnvironmentCameraHandler::SelectPerpForBodyCam(engine::GameObject* perpSelected, PerpManager* perpInfo) {
    const EncounterManager* manager = EncounterManager::Instance();
    // A played card also turns the tap into a close. During an interrogation ResetBodyCam returns
    // at once, so the tap changes nothing. currentPerp survives closing, which is why inBodyCam is
    // tested with it.
    if ((manager && (Interrogating() || manager->korvanPlayedCard)) ||
        (perpSelected == currentPerp.TryGet() && inBodyCam)) {
        ResetBodyCam();
        return;
    }
    currentPerp = engine::Ref<engine::GameObject>(perpSelected);
    // A perp without a nameplate still gets the camera, but no panel, and the other plates stay
    // visible.
    if (perpInfo && perpInfo->nameplate) {
        if (PerpHUDHandler* hud = PerpHUDHandler::Instance()) hud->SetUpInspectHudInfo(perpInfo);
        if (EnvironmentManager* environment = EnvironmentManager::Instance()) environment->ToggleNameplate(false);
    }
    inBodyCam = true;
    if (perpBodyCam && perpSelected) {
        const engine::Vector3 offset = perpBodyOffset ? perpBodyOffset->transform()->localPosition : engine::Vector3{};
        perpBodyCam->transform()->SetPosition(perpSelected->transform()->position() + offset);
        perpBodyCam->transform()->SetRotation(engine::Quaternion::Identity());
        perpBodyCam->SetActive(true);
    }
}

void EnvironmentCameraHandler::ResetBodyCam() {
    if (Interrogating()) return;
    inBodyCam = false;
    ShowObject(perpBodyCam, false);
    if (PerpHUDHandler* hud = PerpHUDHandler::Instance()) hud->TurnOffHUD();
    if (EnvironmentManager* environment = EnvironmentManager::Instance()) environment->ToggleNameplate(true);
}

// The close control of the panel shuts the close-up: the next tap on the same perp opens it again.
void EnvironmentCameraHandler::ResetCameraPosition() {
    inBodyCam = false;
}

void EnvironmentCameraHandler::OnDisable() {
    if (ModelManager* models = ModelManager::Instance()) models->MoveModel(false);
}

}  // namespace game
