#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The first-time hints about swapping to the support hand. Only what the hand swap calls is here.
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

    void DisableSwapToSupportMessageOne();
    void ActivateSwapToSupportMessageTwo();
};

}  // namespace game
