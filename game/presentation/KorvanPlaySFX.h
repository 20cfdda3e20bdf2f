#pragma once
#include "engine/anim/StateHook.h"
#include "game/presentation/KorvanAttackSFX.h"

namespace game {

// On an attack state that sounds: its attack sound when it starts.
class KorvanPlaySFX : public engine::StateHook {
public:
    KorvanAttackSFX korvanAttackSFX = KorvanAttackSFX::PellatorMk2Shot;

    template <class V>
    void Reflect(V& v) {
        v("korvanAttackSFX", korvanAttackSFX);
    }

    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace game
