#pragma once
#include "engine/anim/StateHook.h"

namespace game {

// On the states of the level-up overlay's animation: the looping state takes the level-up as shown and
// waits for a tap; the closing state takes the overlay away and gives the menu back its buttons.
class LevelUpLoopBehaviour : public engine::StateHook {
public:
    bool isFinalAnim = false;

    template <class V>
    void Reflect(V& v) {
        v("isFinalAnim", isFinalAnim);
    }

    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace game
