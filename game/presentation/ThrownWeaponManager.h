#pragma once
#include "engine/loop/Routine.h"
#include "game/core/MonoSingleton.h"
#include "game/encounter/Move.h"

namespace game {

// Presents a thrown card (a knife or a grenade): the weapon flies to the target and, when it lands,
// the encounter is told that the hero's presentation is over.
class ThrownWeaponManager : public MonoSingleton<ThrownWeaponManager> {
public:
    MovePtr thrownMove;
    float thrownDuration = 0.5f;  // seconds of flight

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("thrownDuration", thrownDuration);
    }

    void SetThrownMove(MovePtr move);

private:
    engine::Routine ThrownRoutine();
};

}  // namespace game
