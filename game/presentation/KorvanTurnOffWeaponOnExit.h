#pragma once
#include "engine/anim/StateHook.h"
#include "game/presentation/KorvanWeapon.h"

namespace game {

// On an attack state that ends a weapon's use: the weapon is put away on every hero model and the
// first-person model faces ahead again.
class KorvanTurnOffWeaponOnExit : public engine::StateHook {
public:
    KorvanWeapon korvanWeapon = KorvanWeapon::Nightstick;

    template <class V>
    void Reflect(V& v) {
        v("korvanWeapon", korvanWeapon);
    }

    void OnStateExit(engine::Animator& animator) override;
};

}  // namespace game
