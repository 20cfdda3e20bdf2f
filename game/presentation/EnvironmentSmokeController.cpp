/*
 * Shows the green smoke at once and clears it either gradually, through a coroutine that stops
 * both emissions and then waits, or instantly at clean-up; both ways end in HideSmoke, which
 * enables the emissions again so that TurnOnSmoke need only activate the object.
 */
#include "game/presentation/EnvironmentSmokeController.h"

#include "engine/object/GameObject.h"

namespace game {

namespace {

constexpr float kSmokeClearsSeconds = 5;

void SetEmission(const engine::Ref<engine::ParticleSystem>& system, bool on) {
    if (system) system->emission.enabled = on;
}

}  // namespace

bool EnvironmentSmokeController::IsShown() const {
    return greenSmokeAlphaBlend && greenSmokeAlphaBlend->gameObject()->activeSelf();
}

void EnvironmentSmokeController::TurnOnSmoke() {
    if (!greenSmokeAlphaBlend || IsShown()) return;
    greenSmokeAlphaBlend->gameObject()->SetActive(true);
}

void EnvironmentSmokeController::TurnOffSmoke() {
    if (IsShown()) StartCoroutine(EndSmokeRoutine());
}

void EnvironmentSmokeController::TurnOffSmokeInstantlyOnCleanUp() {
    if (!IsShown()) return;
    SetEmission(greenSmokeAlphaBlend, false);
    SetEmission(greenSmoke, false);
    HideSmoke();
}

void EnvironmentSmokeController::HideSmoke() {
    greenSmokeAlphaBlend->gameObject()->SetActive(false);
    // Ready for the next time.
    SetEmission(greenSmokeAlphaBlend, true);
    SetEmission(greenSmoke, true);
}

engine::Routine EnvironmentSmokeController::EndSmokeRoutine() {
    SetEmission(greenSmokeAlphaBlend, false);
    SetEmission(greenSmoke, false);
    co_await engine::WaitForSeconds{kSmokeClearsSeconds};
    // The effect may have been destroyed during the five-second wait, and HideSmoke dereferences
    // it without a check of its own.
    if (greenSmokeAlphaBlend) HideSmoke();
}

}  // namespace game
