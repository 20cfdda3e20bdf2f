/*
 * Drives the head target's animator through one integer, 0 at rest, 1 while a card is held and 2
 * on release, and floats the gain text along its path. The text's routine shows it, moves it once
 * a frame and hides it at the end.
 */
#include "game/hero/PlayerHeadAnimController.h"

#include "engine/anim/Mathf.h"
#include "engine/loop/Time.h"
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
    StartCoroutine(BenefitTextRoutine());
}

void PlayerHeadAnimController::PlaceText(float t) {
    // Without both end points the text stays where it is but still fades.
    if (textStartPos && textEndPos)
        benefitText->transform()->SetPosition(
            engine::Mathf::Lerp(textStartPos->position(), textEndPos->position(), t));
    benefitText->color.a = 1 - t;
}

engine::Routine PlayerHeadAnimController::BenefitTextRoutine() {
    if (!benefitText) co_return;
    benefitText->gameObject()->SetActive(true);
    PlaceText(0);
    const float start = engine::Time::time();
    for (;;) {
        co_await engine::EndOfFrame{};
        // The text may have gone during the wait, so it is tested after every resume.
        if (!benefitText) co_return;
        const float elapsed = engine::Time::time() - start;
        // Tested before the division, so a duration of 0 ends here. With a duration of 1, 0.25 s
        // gives alpha 0.75.
        if (!(elapsed < benefitTextDuration)) break;
        PlaceText(elapsed / benefitTextDuration);
    }
    PlaceText(1);
    benefitText->gameObject()->SetActive(false);
}

}  // namespace game
