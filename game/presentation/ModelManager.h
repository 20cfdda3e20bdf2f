#pragma once
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"
#include "game/presentation/KorvanModelVersion.h"
#include "game/presentation/KorvanPoses.h"
#include "game/presentation/LoadingBackground.h"
#include "game/presentation/ModelMaterialChange.h"

namespace game {

// The full-body hero and his bike outside the fight: placed for the loading screen, for arrival and
// back at the menu; the encounter camera rig held in its travelling place while an encounter loads; the
// models moved off and on screen; their material set switched.
class ModelManager : public MonoSingleton<ModelManager> {
public:
    engine::Vector3 offscreenPos;  // local positions of this object, which holds both models
    engine::Vector3 onScreenPos;
    engine::Ref<ModelMaterialChange> korvanMaterialChange;
    std::vector<engine::Ref<ModelMaterialChange>> stradonMaterialChange;
    KorvanPoses loadingPose = KorvanPoses::SDRiding;
    engine::Vector3 korvanOnBikeArrivalPosition;
    engine::Vector3 korvanOnBikeArrivalRotation;
    engine::Vector3 stradonArrivalPosition;
    engine::Vector3 stradonArrivalRotation;
    KorvanPoses arrivalPose = KorvanPoses::SDDismount;
    std::vector<LoadingBackground> loadingBackgrounds;
    engine::Ref<engine::GameObject> loadingPlane;
    std::string loadingMaterial;  // the backdrop plane's material, by asset name
    engine::Ref<engine::GameObject> korvanModel;
    engine::Ref<engine::GameObject> stradonModel;
    // The menu placement, taken when the manager is created.
    engine::Vector3 korvanOriginalPos;
    engine::Vector3 korvanOriginalRot;
    engine::Vector3 stradonOriginalPos;
    engine::Vector3 stradonOriginalRot;
    engine::Vector3 travellingPerspectiveCameraPos{0, -3.39f, -24.2f};
    bool inTravelling = false;  // the camera rig is held in its travelling place

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("offscreenPos", offscreenPos);
        v("onScreenPos", onScreenPos);
        v("korvanMaterialChange", korvanMaterialChange);
        v("stradonMaterialChange", stradonMaterialChange);
        v("loadingPose", loadingPose);
        v("korvanOnBikeArrivalPosition", korvanOnBikeArrivalPosition);
        v("korvanOnBikeArrivalRotation", korvanOnBikeArrivalRotation);
        v("stradonArrivalPosition", stradonArrivalPosition);
        v("stradonArrivalRotation", stradonArrivalRotation);
        v("arrivalPose", arrivalPose);
        v("loadingBackgrounds", loadingBackgrounds);
        v("loadingPlane", loadingPlane);
        v("loadingMaterial", loadingMaterial);
        v("korvanModel", korvanModel);
        v("stradonModel", stradonModel);
        v("travellingPerspectiveCameraPos", travellingPerspectiveCameraPos);
    }

    void Awake() override;
    // Holds the camera rig in its travelling place.
    void Update() override;

    // True: off screen, travelling over, the camera rig at its origin. False: back on screen.
    void MoveModel(bool toOffscreen);
    void ResetPerspectiveToOrigin();
    // A loading backdrop at random, the models placed on it, the loading pose, the rig travelling.
    void ChangeToLoadingPosition();
    void ChangeToArrivalPosition();
    // The menu placement and the idle pose.
    void ResetToOrigin();
    void ChangeMainMenuKorvan(KorvanModelVersion version);

private:
    static void Place(const engine::Ref<engine::GameObject>& model, engine::Vector3 position,
                      engine::Vector3 rotation);
    static void SetPose(KorvanPoses pose);
};

}  // namespace game
