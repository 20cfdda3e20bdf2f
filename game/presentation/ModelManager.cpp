/*
 * Switches the hero and bike models between menu, loading and arrival placements by writing their
 * local position and angles, and passes the matching pose to the hero manager. Awake captures the
 * menu placement that ResetToOrigin later restores, so it has to run before anything else moves
 * the models. ChangeToLoadingPosition sets inTravelling, and Update then holds the camera rig in
 * place until arrival, MoveModel(true) or ResetPerspectiveToOrigin clears the flag.
 */
#include "game/presentation/ModelManager.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Assets.h"
#include "game/core/ShowObject.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/presentation/PerspectiveCameraHandler.h"

namespace game {

namespace {

// Null when there is no camera handler or its parallax reference is empty, so callers test the
// result before writing.
engine::Transform* CameraRig() {
    PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance();
    return camera ? camera->parallaxCameraEffect.TryGet() : nullptr;
}

}  // namespace

void ModelManager::Awake() {
    // Local angles are kept, so that the menu placement comes back whatever the parent's turn.
    if (korvanModel) {
        korvanOriginalPos = korvanModel->transform()->localPosition;
        korvanOriginalRot = korvanModel->transform()->localEulerAngles;
    }
    if (stradonModel) {
        stradonOriginalPos = stradonModel->transform()->localPosition;
        stradonOriginalRot = stradonModel->transform()->localEulerAngles;
    }
    if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance()) {
        hero->korvanModel = korvanModel;
        hero->korvanBike = stradonModel;
    }
}

void ModelManager::Update() {
    if (!inTravelling) return;
    // The rig is looked up and written on each update, so one that appears after loading began is
    // still put in place.
    if (engine::Transform* rig = CameraRig()) rig->localPosition = travellingPerspectiveCameraPos;
}

// Values are relative to the parent, so MoveModel can shift this object without disturbing either
// model's placement. An empty model is skipped.
void ModelManager::Place(const engine::Ref<engine::GameObject>& model, engine::Vector3 position,
                         engine::Vector3 rotation) {
    if (!model) return;
    model->transform()->localPosition = position;
    model->transform()->localEulerAngles = rotation;
}

void ModelManager::SetPose(KorvanPoses pose) {
    if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance()) hero->SetKorvanPose(pose);
}

void ModelManager::MoveModel(bool toOffscreen) {
    // Coming back on screen returns early and leaves travelling and the camera rig as they are.
    if (!toOffscreen) {
        transform()->localPosition = onScreenPos;
        return;
    }
    transform()->localPosition = offscreenPos;
    inTravelling = false;
    ResetPerspectiveToOrigin();
}

void ModelManager::ResetPerspectiveToOrigin() {
    inTravelling = false;
    if (engine::Transform* rig = CameraRig()) rig->localPosition = PerspectiveCameraHandler::kRigRestPosition;
}

void ModelManager::ChangeToLoadingPosition() {
    if (loadingBackgrounds.empty()) {
        engine::Log::Error("ModelManager: no loading backgrounds; the models stay where they are");
    } else {
        // Relies on Range excluding its upper bound: with three backgrounds it is called as
        // Range(0, 3) and the index must be 0 to 2.
        const LoadingBackground& background =
            loadingBackgrounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(loadingBackgrounds.size())))];
        Place(korvanModel, background.korvanPos, background.korvanRot);
        Place(stradonModel, background.bikePos, background.bikeRot);
        if (auto material = engine::Assets::Current().FindMaterial(loadingMaterial))
            material->SetMainTexture(background.backgroundTexture);
        ShowObject(loadingPlane, true);
    }
    // Runs even without backgrounds, so the pose and the held camera do not depend on a backdrop.
    SetPose(loadingPose);
    inTravelling = true;
}

void ModelManager::ChangeToArrivalPosition() {
    inTravelling = false;
    ShowObject(loadingPlane, false);
    ResetPerspectiveToOrigin();
    Place(korvanModel, korvanOnBikeArrivalPosition, korvanOnBikeArrivalRotation);
    Place(stradonModel, stradonArrivalPosition, stradonArrivalRotation);
    SetPose(arrivalPose);
}

void ModelManager::ResetToOrigin() {
    ShowObject(loadingPlane, false);
    Place(korvanModel, korvanOriginalPos, korvanOriginalRot);
    SetPose(KorvanPoses::None);
    Place(stradonModel, stradonOriginalPos, stradonOriginalRot);
}

void ModelManager::ChangeMainMenuKorvan(KorvanModelVersion version) {
    // The switch is chosen once and applied to the hero and each bike part, which keeps their
    // looks matched. A version outside the three cases leaves this null and changes nothing.
    void (ModelMaterialChange::*switchTo)() = nullptr;
    switch (version) {
        case KorvanModelVersion::Realistic:
            switchTo = &ModelMaterialChange::SwitchToRealistic;
            break;
        case KorvanModelVersion::CelShadedUntextured:
            switchTo = &ModelMaterialChange::SwitchToUntexturedCelShaded;
            break;
        case KorvanModelVersion::CelShadedTextured:
            switchTo = &ModelMaterialChange::SwitchToCelShaded;
            break;
    }
    if (!switchTo) return;
    if (ModelMaterialChange* hero = korvanMaterialChange.TryGet()) (hero->*switchTo)();
    for (const auto& part : stradonMaterialChange)
        if (ModelMaterialChange* bike = part.TryGet()) (bike->*switchTo)();
}

}  // namespace game
