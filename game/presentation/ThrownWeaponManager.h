#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/core/MonoSingleton.h"
#include "game/encounter/Move.h"
#include "game/presentation/KorvanWeapon.h"

namespace game {

class ModelAnimationController;
class PerpManager;

// Presents a thrown card: a copy of the knife or grenade follows the first-person model's hand while
// the throw state plays and, when that state ends, flies to the target in half a second, spinning once
// (a grenade on an arc). When it lands the target's hit effect shows and the encounter is told that the
// hero's presentation is over.
class ThrownWeaponManager : public MonoSingleton<ThrownWeaponManager> {
public:
    using Copy = engine::Ref<engine::GameObject>;

    engine::Ref<ModelAnimationController> modelAnimController;  // the first-person model
    engine::Ref<engine::Transform> noPerpBackupTarget;          // where a throw without a perp goes
    Copy bootKnife;
    Copy empGrenade;
    Copy flashBangGrenade;
    Copy plasmaGrenade;
    Copy concussionGrenade;
    Copy fragGrenade;
    Copy smokeGrenade;
    Copy chokeGrenade;
    MovePtr thrownMove;  // the move whose weapon is in the hand or in the air
    bool knifeFollowModel = false;
    bool empFollowModel = false;
    bool flashBangFollowModel = false;
    bool plasmaFollowModel = false;
    bool concussionFollowModel = false;
    bool fragFollowModel = false;
    bool smokeFollowModel = false;
    bool chokeFollowModel = false;
    float thrownDuration = 0.5f;           // seconds of flight
    float thrownRotationAmount = 360;      // degrees turned in flight
    float targetYOffset = 5;               // the knife lands this far above the perp
    engine::AnimationCurve empThrowCurve;  // arc heights over the flight, 0 to 1
    engine::AnimationCurve flashBangThrowCurve;
    engine::AnimationCurve plasmaThrowCurve;
    engine::AnimationCurve concussionThrowCurve;
    engine::AnimationCurve fragThrowCurve;
    engine::AnimationCurve smokeThrowCurve;
    engine::AnimationCurve chokeThrowCurve;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("modelAnimController", modelAnimController);
        v("noPerpBackupTarget", noPerpBackupTarget);
        v("bootKnife", bootKnife);
        v("empGrenade", empGrenade);
        v("flashBangGrenade", flashBangGrenade);
        v("plasmaGrenade", plasmaGrenade);
        v("concussionGrenade", concussionGrenade);
        v("fragGrenade", fragGrenade);
        v("smokeGrenade", smokeGrenade);
        v("chokeGrenade", chokeGrenade);
        v("thrownDuration", thrownDuration);
        v("thrownRotationAmount", thrownRotationAmount);
        v("targetYOffset", targetYOffset);
        v("empThrowCurve", empThrowCurve);
        v("flashBangThrowCurve", flashBangThrowCurve);
        v("plasmaThrowCurve", plasmaThrowCurve);
        v("concussionThrowCurve", concussionThrowCurve);
        v("fragThrowCurve", fragThrowCurve);
        v("smokeThrowCurve", smokeThrowCurve);
        v("chokeThrowCurve", chokeThrowCurve);
    }

    // The hero's thrown move, once the first-person model's state is set to the move's: the model turns
    // to the target and the throw state's end releases the weapon. A model that reaches no throw state
    // is logged and the move lands at once.
    void SetThrownMove(MovePtr move);
    // The throw state's start: the weapon's copy follows the hand.
    void FollowModel(KorvanWeapon weapon);
    // The throw state's end: the weapon's flight, when a thrown move waits for one.
    void Throw(KorvanWeapon weapon);
    void ThrowKnife();
    void ThrowEmpGrenade();
    void ThrowFlashBangGrenade();
    void ThrowPlasmaGrenade();
    void ThrowConcussionGrenade();
    void ThrowFragGrenade();
    void ThrowSmokeGrenade();
    void ThrowChokeGrenade();

    void FixedUpdate() override;

private:
    ModelAnimationController* Model() const;
    // The move that a flight may take; null, logged, when none waits for its throw.
    MovePtr TakeMove(const char* weapon);
    void ThrowGrenade(Copy& copy, const engine::AnimationCurve& curve, const char* weapon);
    // Each flight keeps its own path and move, so a second one cannot move or end the first.
    engine::Routine ThrownRoutine(MovePtr move);
    engine::Routine GrenadeRoutine(Copy copy, engine::AnimationCurve curve, MovePtr move);
    engine::Routine AwaitThrowRoutine(MovePtr move);
    // The hit effect on the perp, if any, and the end of the presentation of a move still awaited.
    void Land(const MovePtr& move, PerpManager* hit);

    bool inHand_ = false;         // a throw state has started since the move was set
    bool flightStarted_ = false;  // the move's flight has begun
};

}  // namespace game
