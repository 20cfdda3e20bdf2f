#pragma once
#include "engine/anim/StateHook.h"

namespace game {

// On the state of each trait animation: when it is left, every trait animation is hidden and the trait
// routine goes on to apply the trait.
class TraitExitAnimBehaviour : public engine::StateHook {
public:
    void OnStateExit(engine::Animator& animator) override;
};

}  // namespace game
