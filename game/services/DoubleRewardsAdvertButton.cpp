#include "game/services/DoubleRewardsAdvertButton.h"

#include "game/core/ShowObject.h"
#include "game/services/FyberInitialization.h"

namespace game {

// Also when enabled, so that an offer never shows the wrong button for its first frame.
void DoubleRewardsAdvertButton::OnEnable() {
    Refresh();
}

void DoubleRewardsAdvertButton::LateUpdate() {
    Refresh();
}

void DoubleRewardsAdvertButton::Refresh() {
    const FyberInitialization* ads = FyberInitialization::Instance();
    adAvailable = ads && ads->isAdAvailable();
    ShowObject(watchDoubleRewardButton, adAvailable);
    ShowObject(noAdAvailableButton, !adAvailable);
}

}  // namespace game
