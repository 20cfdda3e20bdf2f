#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The one-time prompt to rate the game: offered on a return to the menu once the player is past level 3
// and has played more than playTimeLimit seconds since the rating clock started; shown once, ever.
class RateUsManager : public MonoSingleton<RateUsManager> {
public:
    engine::Ref<engine::GameObject> rateAppObj;  // the dialog's root
    int playTimeLimit = 1800;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("rateAppObj", rateAppObj);
        v("playTimeLimit", playTimeLimit);
    }

    void RateApp();
    void DisplayRateApp();
};

}  // namespace game
