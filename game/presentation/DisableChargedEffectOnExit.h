#pragma once
#include "engine/anim/StateHook.h"

namespace game {

// On a charged attack state: the charged glows go out when it ends.
class DisableChargedEffectOnExit : public engine::StateHook {
public:
    void OnStateExit(engine::Animator& animator) override;
};

}  // namespace game
