#pragma once
#include "engine/anim/StateHook.h"
#include "game/presentation/KorvanWeapon.h"

namespace game {

// On a throw state: the flying copy of the weapon follows the hand while the state plays and
// leaves it, towards the target, when the state ends.
class KorvanThrowWeaponOnExit : public engine::StateHook {
public:
    KorvanWeapon korvanWeapon = KorvanWeapon::Nightstick;

    template <class V>
    void Reflect(V& v) {
        v("korvanWeapon", korvanWeapon);
    }

    void OnStateEnter(engine::Animator& animator) override;
    void OnStateExit(engine::Animator& animator) override;
};

}  // namespace game
