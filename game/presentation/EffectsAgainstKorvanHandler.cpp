/*
 * Shows hit overlays, muzzle flashes and the miss and dodge texts for a limited time or until
 * another call changes them. Most triggers go through VisualTrigger, which replaces the running
 * visual effect with a new DisplayRoutine; the damage overlay uses the same routine under its own
 * handle, so both can run side by side. The dodge text has no timer of its own in its trigger:
 * korvanDodged is set first and read by the display that follows.
 */
#include "game/presentation/EffectsAgainstKorvanHandler.h"

#include <initializer_list>

#include "engine/object/Transform.h"
#include "engine/platform/Random.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void EffectsAgainstKorvanHandler::ResetTriggers() {
    perpMissed = false;
    korvanDodged = false;
}

void EffectsAgainstKorvanHandler::TriggerMissText() {
    perpMissed = true;
    StartCoroutine(MissedRoutine());
}

void EffectsAgainstKorvanHandler::TriggerDodgedText() {
    // Only raises the flag; DisplayRoutine shows the text along with its overlay.
    korvanDodged = true;
}

void EffectsAgainstKorvanHandler::TriggerDamageOverlay() {
    // Stopping the earlier run keeps its pending hide from cutting the new display short.
    StopCoroutine(damageOverlayRoutine);
    damageOverlayRoutine = StartCoroutine(DisplayRoutine(korvanScreenDamage));
}

void EffectsAgainstKorvanHandler::VisualTrigger(std::initializer_list<const Ref<GameObject>*> own,
                                                const Ref<GameObject>& chosen) {
    // A stopped routine leaves its overlay as it was; only the trigger's own overlays are hidden.
    StopCoroutine(visualEffectRoutine);
    // The list includes the chosen overlay, so a sibling left on by a stopped routine goes out
    // before the new one is shown.
    for (const Ref<GameObject>* overlay : own) Show(*overlay, false);
    visualEffectRoutine = StartCoroutine(DisplayRoutine(chosen));
}

void EffectsAgainstKorvanHandler::TriggerPunchRightEffect() {
    VisualTrigger({&korvanRightPunched, &korvanLeftPunched}, korvanRightPunched);
}

void EffectsAgainstKorvanHandler::TriggerPunchLeftEffect() {
    VisualTrigger({&korvanRightPunched, &korvanLeftPunched}, korvanLeftPunched);
}

void EffectsAgainstKorvanHandler::TriggerKickEffect() {
    // Values above 0.5 pick the left foot; exactly 0.5 picks the right.
    const bool left = engine::Random::Value() > 0.5f;
    VisualTrigger({&korvanRightKicked, &korvanLeftKicked}, left ? korvanLeftKicked : korvanRightKicked);
}

void EffectsAgainstKorvanHandler::TriggerBatEffect() {
    const bool first = engine::Random::Value() > 0.5f;
    VisualTrigger({&korvanBatEffect_01, &korvanBatEffect_02},
                  first ? korvanBatEffect_01 : korvanBatEffect_02);
}

void EffectsAgainstKorvanHandler::TriggerThrownEffect() {
    VisualTrigger({&thrownEffect}, thrownEffect);
}

void EffectsAgainstKorvanHandler::TriggerBigGun1Effect() {
    VisualTrigger({&biggun1Effect}, biggun1Effect);
}

void EffectsAgainstKorvanHandler::TriggerBigGun2Effect() {
    VisualTrigger({&biggun2Effect}, biggun2Effect);
}

void EffectsAgainstKorvanHandler::TriggerBigGun3Effect() {
    VisualTrigger({&biggun3Effect}, biggun3Effect);
}

void EffectsAgainstKorvanHandler::TriggerSlashEffect(PerpCreator* /*perp*/) {
    const float r = engine::Random::Value();
    // Splits the range into near-equal thirds: 0.2 picks the first slash, 0.5 the second and 0.9
    // the third.
    const Ref<GameObject>& chosen = r <= 0.33f   ? korvanSlashed01
                                    : r <= 0.66f ? korvanSlashed02
                                                 : korvanSlashed03;
    VisualTrigger({&korvanSlashed01, &korvanSlashed02, &korvanSlashed03}, chosen);
}

void EffectsAgainstKorvanHandler::TriggerMuzzleFlash(engine::Vector3 location, PerpCreator* /*perp*/) {
    if (muzzleFlash) muzzleFlash->transform()->SetPosition(location + muzzleFlashOffset);
    // Ends the pending timed hide of the previous effect without starting a new one, so the flash
    // has no timer from here.
    StopCoroutine(visualEffectRoutine);
    Show(muzzleFlash, true);
}

void EffectsAgainstKorvanHandler::TriggerTwoHandedMuzzle(engine::Vector3 location) {
    StopCoroutine(visualEffectRoutine);
    Show(twoHandedMuzzleFlashLeft, false);
    Show(twoHandedMuzzleFlashRight, false);
    // The side follows the shooter's x: 0.3 lights the left flash, while 0.1 or less lights the
    // right one.
    const Ref<GameObject>& flash = location.x > 0.1f ? twoHandedMuzzleFlashLeft : twoHandedMuzzleFlashRight;
    if (!flash) return;
    flash->transform()->SetPosition(location + muzzleFlashOffset);
    flash->SetActive(true);
}

engine::Routine EffectsAgainstKorvanHandler::DodgedRoutine() {
    Show(dodgedText, korvanDodged);
    co_await engine::WaitForSeconds{damageOverlayDuration};
    Show(dodgedText, false);
    korvanDodged = false;
}

// The reference is taken by value so that the coroutine holds its own copy across the wait.
engine::Routine EffectsAgainstKorvanHandler::DisplayRoutine(Ref<GameObject> overlay) {
    Show(dodgedText, false);
    if (korvanDodged) Show(dodgedText, true);
    Show(overlay, true);
    co_await engine::WaitForSeconds{damageOverlayDuration};
    Show(overlay, false);
    Show(dodgedText, false);
    // Cleared so that the next overlay does not show the dodge text again.
    korvanDodged = false;
}

engine::Routine EffectsAgainstKorvanHandler::MissedRoutine() {
    // The flag is read when the routine runs, so a ResetTriggers call before that keeps the text
    // hidden.
    if (perpMissed) Show(missedText, true);
    co_await engine::WaitForSeconds{damageOverlayDuration};
    Show(missedText, false);
    perpMissed = false;
}

}  // namespace game
