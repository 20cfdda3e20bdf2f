#pragma once
#include "engine/anim/StateHook.h"

namespace game {

// On the card info tab's animation states: while the tab shows, a tap anywhere closes it; its final
// state takes the tap catcher away again.
class CardInfoInteractionBehaviour : public engine::StateHook {
public:
    bool isFinalAnim = false;

    template <class V>
    void Reflect(V& v) {
        v("isFinalAnim", isFinalAnim);
    }

    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace game
