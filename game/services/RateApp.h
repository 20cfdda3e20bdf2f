#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// The rating dialog: does the player enjoy the game? Yes leads to rating it in the store, no to
// contacting the makers; either page opens its outside address only when accepted, then closes.
class RateApp : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> rateAppObj;
    engine::Ref<engine::GameObject> enjoingGameObj;
    engine::Ref<engine::GameObject> rateUsObj;
    engine::Ref<engine::GameObject> contactUsObj;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("rateAppObj", rateAppObj);
        v("enjoingGameObj", enjoingGameObj);
        v("rateUsObj", rateUsObj);
        v("contactUsObj", contactUsObj);
    }

    void EnjoyingTheGame(bool input);
    void RateUs(bool input);
    void ContactUs(bool input);
    // Closed on its first page, as it would open again.
    void CloseRateApp();
};

}  // namespace game
