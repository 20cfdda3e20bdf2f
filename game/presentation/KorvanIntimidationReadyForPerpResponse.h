#pragma once
#include "engine/anim/StateHook.h"

namespace game {

// On an intimidation state: the interrogated perp may answer now.
class KorvanIntimidationReadyForPerpResponse : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace game
