#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// A double-rewards offer: its watch button while a rewarded advert is ready, else a button that says
// there is no advert, checked every frame.
class DoubleRewardsAdvertButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> watchDoubleRewardButton;
    engine::Ref<engine::GameObject> noAdAvailableButton;
    bool adAvailable = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("watchDoubleRewardButton", watchDoubleRewardButton);
        v("noAdAvailableButton", noAdAvailableButton);
    }

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Refresh();
};

}  // namespace game
