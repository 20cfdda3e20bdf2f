#pragma once
#include <optional>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"
#include "game/encounter/Move.h"

namespace game {

class ScreenCollider;

// Presents each hero move with one timed camera routine: a close-up for melee cards, a shot for a
// single target, a run of shots for a dragged selection. Every routine ends by telling the encounter
// that the hero's presentation is over; its waits are the time between a card and its effect.
class PerspectiveCameraHandler : public MonoSingleton<PerspectiveCameraHandler> {
public:
    float firstWait = 0.2f;                            // melee: before the attack
    float secondWait = 0.4f;                           // melee: from the attack to the hit
    float thirdWait = 0.4f;                            // melee: from the hit to the end
    float projectileWait = 0.2f;                       // a single shot: to the hit
    std::optional<std::vector<float>> multiShotWaits;  // a run of shots: before each hit
    engine::Ref<ScreenCollider> screenCollider;        // the game's one full-screen tap catcher

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("firstWait", firstWait);
        v("secondWait", secondWait);
        v("thirdWait", thirdWait);
        v("projectileWait", projectileWait);
        v("multiShotWaits", multiShotWaits);
        v("screenCollider", screenCollider);
    }

    void MoveCameraToPerp(MovePtr move);
    void ProjectileRoutine(MovePtr move, bool isImmuneToStun);
    // Hits the selected perps one after the other; the move reaches its targets only here.
    void StartMultiShotRoutine(MovePtr move);

private:
    engine::Routine MoveCameraRoutine(MovePtr move);
    engine::Routine NonmovingCameraRoutine(MovePtr move, bool isImmuneToStun);
    engine::Routine MultiShotRoutine(MovePtr move);
};

// Sets the first-person model's animation state to the move's, when the hero and the model exist.
void SetHeroAnimationState(const Move& move);
// Tells the encounter that the hero's presentation is over.
void CompleteHeroPresentation();

}  // namespace game
