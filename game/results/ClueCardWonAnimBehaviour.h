#pragma once
#include "engine/anim/StateHook.h"

namespace game {

// On the last state of the clue-card-won animation: the tap catcher goes when it is entered; when it is
// left the animation is hidden and the interrogation goes on.
class ClueCardWonAnimBehaviour : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator) override;
    void OnStateExit(engine::Animator& animator) override;
};

}  // namespace game
