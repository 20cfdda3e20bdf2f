#pragma once
#include <optional>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/MonoSingleton.h"
#include "game/encounter/Move.h"

namespace game {

class ScreenCollider;
class PerpManager;

// Presents each hero move with one timed camera routine: a close-up for melee cards, a shot for a
// single target, a run of shots for a dragged selection. Every routine ends by telling the encounter
// that the hero's presentation is over; its waits are the time between a card and its effect. It also
// opens and closes the interrogation view.
class PerspectiveCameraHandler : public MonoSingleton<PerspectiveCameraHandler> {
public:
    // Where the camera rig rests between fights and cutscenes.
    static constexpr engine::Vector3 kRigRestPosition{1.51f, 5.9f, -12.69f};
    engine::Ref<engine::Transform> parallaxCameraEffect;  // the camera rig the routines move
    engine::Vector3 zoomOffset;                           // from the perp, for the melee close-up
    engine::Vector3 interrogationOffset;                  // from the perp, for the interrogation view
    engine::Ref<engine::Camera> perspectiveCamera;
    float firstWait = 0.2f;                            // melee: before the attack
    float secondWait = 0.4f;                           // melee: from the attack to the hit
    float thirdWait = 0.4f;                            // melee: from the hit to the end
    float projectileWait = 0.2f;                       // a single shot: to the hit
    std::optional<std::vector<float>> multiShotWaits;  // a run of shots: before each hit
    engine::Ref<ScreenCollider> screenCollider;        // the game's one full-screen tap catcher
    engine::Ref<engine::GameObject> backgroundGreyoutObject;
    engine::Vector3 originalPosition;  // the rig's local place before a close-up or an interrogation

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("parallaxCameraEffect", parallaxCameraEffect);
        v("zoomOffset", zoomOffset);
        v("interrogationOffset", interrogationOffset);
        v("perspectiveCamera", perspectiveCamera);
        v("firstWait", firstWait);
        v("secondWait", secondWait);
        v("thirdWait", thirdWait);
        v("projectileWait", projectileWait);
        v("multiShotWaits", multiShotWaits);
        v("backgroundGreyoutObject", backgroundGreyoutObject);
        v("screenCollider", screenCollider);
    }

    // A scene names only its own objects: without a catcher of its own the handler takes the loaded
    // scenes' one, shown or not.
    void Awake() override;

    void MoveCameraToPerp(MovePtr move);
    // The shot routine and, beside it in the same frame, the aim at the target.
    void ProjectileRoutine(MovePtr move, bool isImmuneToStun);
    // Hits the selected perps one after the other; the move reaches its targets only here.
    void StartMultiShotRoutine(MovePtr move);
    void ThrownRoutine(MovePtr move);
    void MoveCameraForInterrogation(PerpManager* perp);
    void ResetCameraAfterInterrogation();
    // The flash of the move's weapon and ammunition; a pair without one shows nothing.
    static void MuzzleFlash(const Move& move);
    static void RapidFireMuzzleFlash(const Move& move, int multiShotIndex);

private:
    engine::Routine MoveCameraRoutine(MovePtr move);
    engine::Routine NonmovingCameraRoutine(MovePtr move, bool isImmuneToStun);
    engine::Routine AimingRoutine(MovePtr move);
    engine::Routine MultiShotRoutine(MovePtr move);
    engine::Routine ThrownTimingRoutine(MovePtr move);
    // Wait i of a run of shots, or none (with its error line) when the card set too few.
    float MultiShotWait(size_t i) const;
};

// Shared by the presenters of the hero's moves.
// The first-person model's animation state := the move's, when the hero and the model exist.
void SetHeroAnimationState(const Move& move);
// Tells the encounter that the hero's presentation is over.
void CompleteHeroPresentation();
// The hit effect of the hero's played card on the perp; ofSelection names the perp of a run of shots.
void TriggerHitOverlay(PerpManager& perp, const MovePtr& move, PerpManager* ofSelection);
// The perp a move is shown on: its target, else the first perp of its selection still standing there.
PerpManager* FocusPerp(const Move& move);

}  // namespace game
