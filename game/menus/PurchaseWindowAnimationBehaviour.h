#pragma once
#include "engine/anim/StateHook.h"

namespace game {

// On the dismissing state of the shop's purchase window: leaving it closes the window.
class PurchaseWindowAnimationBehaviour : public engine::StateHook {
public:
    void OnStateExit(engine::Animator& animator) override;
};

}  // namespace game
