#pragma once
#include "engine/anim/StateHook.h"
#include "game/results/RewardsCountUpState.h"

namespace game {

// On a count-up state of a results animation: entering it starts the count.
class RewardsCountUpBehaviour : public engine::StateHook {
public:
    RewardsCountUpState state = RewardsCountUpState::XpCountUp;
    bool isVarnelsRewards = false;  // the story results screen (else the code alert's)

    template <class V>
    void Reflect(V& v) {
        v("state", state);
        v("isVarnelsRewards", isVarnelsRewards);
    }

    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace game
