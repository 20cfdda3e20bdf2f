#pragma once
#include "engine/anim/StateHook.h"

namespace game {

// On the clue-card-won animation's waiting state: the next tap anywhere moves it on.
class ClueCardWonInteractionBehaviour : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace game
