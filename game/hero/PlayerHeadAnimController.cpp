#include "game/hero/PlayerHeadAnimController.h"

#include "game/presentation/AudioManager.h"

namespace game {

void PlayerHeadAnimController::SetState(int state) {
    if (playerHeadAnim) playerHeadAnim->SetInteger(intParamName, state);
}

void PlayerHeadAnimController::HoveringOverHead() {
    SetState(1);
}

void PlayerHeadAnimController::ReleasedOverHead() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUseCard();
    SetState(2);
}

void PlayerHeadAnimController::MovedFromHead() {
    SetState(0);
}

void PlayerHeadAnimController::DisplayBenefitText(int value, BenefitTextColour colour) {
    if (!benefitText) return;
    benefitText->SetText("+" + std::to_string(value));
    benefitText->color = colour == BenefitTextColour::Green ? greenColour : blueColour;
}

}  // namespace game
