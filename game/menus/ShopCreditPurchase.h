#pragma once
#include "engine/anim/StateHook.h"

namespace game {

// On the state of the credits overlay shown after buying credits: leaving it takes the overlay away.
class ShopCreditPurchase : public engine::StateHook {
public:
    void OnStateExit(engine::Animator& animator) override;
};

}  // namespace game
