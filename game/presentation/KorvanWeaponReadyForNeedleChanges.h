#pragma once
#include "engine/anim/StateHook.h"

namespace game {

// On the Mk1 sidearm's state after which its needle may move.
class KorvanWeaponReadyForNeedleChanges : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace game
