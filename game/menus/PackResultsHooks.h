#pragma once
// Hooks on the states of the pack-results animation: the animation decides how long each card's stage
// lasts and when its experience counts up.
#include "engine/anim/StateHook.h"

namespace game {

// Waiting states arm the tap catcher; leaving the final state takes the overlay away and gives the menu
// back its buttons.
class PackResultsInteractionBehaviour : public engine::StateHook {
public:
    bool isFinalAnim = false;
    bool doExitBehaviour = false;  // read by nothing

    template <class V>
    void Reflect(V& v) {
        v("isFinalAnim", isFinalAnim);
        v("doExitBehaviour", doExitBehaviour);
    }

    void OnStateEnter(engine::Animator& animator) override;
    void OnStateExit(engine::Animator& animator) override;
};

class PackResultsPlayBuyCardInSfx : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator) override;
};

// In every stage: leaving it lets the reveal go on to the next card.
class PackResultsReadyForNextPackStage : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator) override;
    void OnStateExit(engine::Animator& animator) override;
};

// On the action card's stage only: its experience counts up.
class PackResultsStartCountUp : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace game
