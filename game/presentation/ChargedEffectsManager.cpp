/*
 * Switches the charged glows: each trigger lights its own and leaves the others as they are, while
 * DisableChargedEffects puts out all three; unset references are skipped.
 */
#include "game/presentation/ChargedEffectsManager.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& glow, bool shown) {
    if (glow) glow->SetActive(shown);
}

}  // namespace

void ChargedEffectsManager::TaserFist() {
    Show(taserFist, true);
}

void ChargedEffectsManager::FistOfKorvan() {
    Show(fistOfKorvan, true);
}

void ChargedEffectsManager::ChargedBash() {
    Show(nightstick, true);
}

void ChargedEffectsManager::DisableChargedEffects() {
    Show(taserFist, false);
    Show(fistOfKorvan, false);
    Show(nightstick, false);
}

}  // namespace game
