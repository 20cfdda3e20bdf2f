#pragma once
#include "engine/anim/StateHook.h"

namespace game {

// On a state of the code-alert results animation that waits for a tap: arms the tap catcher, or, on
// the closing state, shuts the screen.
class CodeAlertResultsInteractionBehaviour : public engine::StateHook {
public:
    bool isFinalAnim = false;

    template <class V>
    void Reflect(V& v) {
        v("isFinalAnim", isFinalAnim);
    }

    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace game
