#pragma once
#include "engine/anim/StateHook.h"

namespace game {

// On a ready state of the first-person model: the encounter stops waiting for the ready stance.
class KorvanFpsInReadyStance : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace game
