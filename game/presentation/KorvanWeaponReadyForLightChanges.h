#pragma once
#include "engine/anim/StateHook.h"

namespace game {

// On the Mk2 sidearm's state after which its lights may change.
class KorvanWeaponReadyForLightChanges : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace game
