#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The first-time hints about the support hand, for a player who came through the tutorial: the first
// shows (with a glow on the swap control) until the hero first swaps hands; the second after each swap
// until its own control dismisses it.
class FirstTimeSupportDeck : public MonoSingleton<FirstTimeSupportDeck> {
public:
    engine::Ref<engine::GameObject> swapToSupportDeckP1Obj;
    engine::Ref<engine::GameObject> swapToSupportDeckP2Obj;
    engine::Ref<engine::GameObject> swapGlowObj;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("swapToSupportDeckP1Obj", swapToSupportDeckP1Obj);
        v("swapToSupportDeckP2Obj", swapToSupportDeckP2Obj);
        v("swapGlowObj", swapGlowObj);
    }

    void ActivateSwapToSupportMessageOne();
    void DisableSwapToSupportMessageOne();
    void ActivateSwapToSupportMessageTwo();
    void DisableSwapToSupportMessageTwo();
};

}  // namespace game
