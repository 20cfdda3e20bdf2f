/*
 * Walks one model manager through a loading, arrival, hide, show and reset sequence and checks
 * after each step where the hero, bike, menu rig and camera rig stand. A single world is carried
 * through the whole table, so each row starts from the state the row before it left, and rows
 * cannot be reordered or dropped on their own. The expected values are read from the manager's own
 * fields or recorded before the first step, apart from the travelling rig position and the pose
 * names, which are literals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/Random.h"
#include "engine/render/Assets.h"
#include "game/presentation/ModelAnimationController.h"
#include "game/presentation/ModelManager.h"
#include "tests/support/FightWorld.h"

using namespace game;
using engine::Vector3;
using testsupport::FightWorld;

namespace {

// Compares axis by axis with a tolerance of 1e-4. The checks are non-fatal, so a wrong placement
// reports every axis that is off, each labelled with the step and object in what.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The shipped menu models and their manager, with the encounter camera rig pushed away from its rest
// place so that every move of it shows.
struct MenuWorld {
    FightWorld w;
    ModelManager* models = nullptr;
    engine::Transform* rig = nullptr;

    MenuWorld() {
        // The manager is looked up only after the models are added. A failed lookup is not caught
        // here but by the ASSERT_NE at the top of the test.
        w.AddHeroModels();
        models = ModelManager::Instance();
        rig = engine::GameObject::Create("CameraRig")->transform();
        rig->localPosition = {9, 9, 9};
        // Hooked up before the first frame, so that frame already runs with the rig in place.
        w.camera->parallaxCameraEffect = engine::Ref<engine::Transform>(rig);
        w.engine->RunFrame();
    }

    // Follows the controller without a null check, so the test asserts that it is set before the
    // first call.
    std::string Pose() const {
        return w.hero->viewedKorvanAnimController->korvanAnimator->GetCurrentStateName();
    }
};

// Each step of a trip to a fight and back, taken in order: where the two models, the menu rig and the
// camera rig stand after it, whether the backdrop shows and the pose the hero takes.
TEST(ModelManager, PlacementThroughATripToAFightAndBack) {
    MenuWorld m;
    ASSERT_NE(m.models, nullptr);
    ASSERT_TRUE(m.w.hero->viewedKorvanAnimController);
    ModelManager& mm = *m.models;
    // The menu pose is recorded as found after the first frame, before any step moves the models,
    // and is what the last row must get back.
    const Vector3 korvanMenuPos = mm.korvanModel->transform()->localPosition;
    const Vector3 korvanMenuRot = mm.korvanModel->transform()->localEulerAngles;
    const Vector3 bikeMenuPos = mm.stradonModel->transform()->localPosition;
    const Vector3 bikeMenuRot = mm.stradonModel->transform()->localEulerAngles;
    const Vector3 rest = PerspectiveCameraHandler::kRigRestPosition;
    const Vector3 travelling{0, -3.39f, -24.2f};
    // Index 1 matches the integer scripted for the first loading step; the later loading step
    // scripts 0, so two different backgrounds are covered.
    const LoadingBackground overpass = mm.loadingBackgrounds.at(1);
    // The menu models are moved somewhere else first, so that the reset is seen to bring them back.
    const auto scatter = [&] {
        mm.korvanModel->transform()->localPosition = {7, 7, 7};
        mm.korvanModel->transform()->localEulerAngles = {0, 45, 0};
        mm.stradonModel->transform()->localPosition = {-7, 7, 7};
        mm.stradonModel->transform()->localEulerAngles = {0, 30, 0};
        mm.loadingPlane->SetActive(true);
    };

    // Expected vectors are copied when the array is built, before any act runs, so a step that
    // altered the manager's stored positions would not shift its own expectation. The lambdas
    // capture by reference and act on the live world.
    const struct {
        const char* step;
        std::function<void()> act;
        Vector3 korvanPos, korvanRot, bikePos, bikeRot, menuPos, rigPos;
        bool backdrop;
        std::string pose;
    } steps[] = {
        {"loading", [&] { engine::Random::ScriptInts({1}); mm.ChangeToLoadingPosition(); },
         overpass.korvanPos, overpass.korvanRot, overpass.bikePos, overpass.bikeRot, mm.onScreenPos, travelling,
         true, "SDRidingPose"},
        {"arrival", [&] { mm.ChangeToArrivalPosition(); }, mm.korvanOnBikeArrivalPosition,
         mm.korvanOnBikeArrivalRotation, mm.stradonArrivalPosition, mm.stradonArrivalRotation, mm.onScreenPos,
         rest, false, "SDDismountPose"},
        {"rig moved away, then off screen",
         [&] {
             // Arrival already left the rig at rest, so it is displaced again to show that hiding
             // the menu brings it back. The models keep their arrival pose; only the menu rig goes
             // to offscreenPos.
             m.rig->localPosition = {9, 9, 9};
             mm.MoveModel(true);
         },
         mm.korvanOnBikeArrivalPosition, mm.korvanOnBikeArrivalRotation, mm.stradonArrivalPosition,
         mm.stradonArrivalRotation, mm.offscreenPos, rest, false, "SDDismountPose"},
        {"back on screen", [&] { mm.MoveModel(false); }, mm.korvanOnBikeArrivalPosition,
         mm.korvanOnBikeArrivalRotation, mm.stradonArrivalPosition, mm.stradonArrivalRotation, mm.onScreenPos,
         rest, false, "SDDismountPose"},
        {"loading again, then the rig reset",
         [&] {
             engine::Random::ScriptInts({0});
             mm.ChangeToLoadingPosition();
             // Undoes only the camera part of loading: the row still expects the backdrop up, the
             // riding pose and the models at background 0.
             mm.ResetPerspectiveToOrigin();
         },
         mm.loadingBackgrounds[0].korvanPos, mm.loadingBackgrounds[0].korvanRot, mm.loadingBackgrounds[0].bikePos,
         mm.loadingBackgrounds[0].bikeRot, mm.onScreenPos, rest, true, "SDRidingPose"},
        {"scattered, then reset to the menu",
         [&] {
             // Runs after a loading step, so the reset also has to leave the riding pose and hide
             // the backdrop.
             scatter();
             mm.ResetToOrigin();
         },
         korvanMenuPos, korvanMenuRot, bikeMenuPos, bikeMenuRot, mm.onScreenPos, rest, false, "Korvan_Idle"},
    };
    for (const auto& s : steps) {
        s.act();
        // A few frames: the travelling rig is held every frame, a reset one stays put.
        m.w.engine->RunFrames(3);
        ExpectNear(mm.korvanModel->transform()->localPosition, s.korvanPos, std::string(s.step) + ": hero");
        ExpectNear(mm.korvanModel->transform()->localEulerAngles, s.korvanRot,
                   std::string(s.step) + ": hero turn");
        ExpectNear(mm.stradonModel->transform()->localPosition, s.bikePos, std::string(s.step) + ": bike");
        ExpectNear(mm.stradonModel->transform()->localEulerAngles, s.bikeRot, std::string(s.step) + ": bike turn");
        ExpectNear(mm.transform()->localPosition, s.menuPos, std::string(s.step) + ": menu rig");
        ExpectNear(m.rig->localPosition, s.rigPos, std::string(s.step) + ": camera rig");
        EXPECT_EQ(mm.loadingPlane->activeSelf(), s.backdrop) << s.step;
        EXPECT_EQ(m.Pose(), s.pose) << s.step;
    }
    // The final reset hides the backdrop but is expected to leave the texture of the last loading
    // step, background 0, on the material.
    EXPECT_EQ(engine::Assets::Current().FindMaterial(mm.loadingMaterial)->mainTexture(),
              mm.loadingBackgrounds[0].backgroundTexture);
}

}  // namespace
