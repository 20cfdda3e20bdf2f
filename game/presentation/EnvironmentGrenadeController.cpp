/*
 * Switches on the explosion object for a grenade type, plays its sound and hides it after a delay;
 * activeGrenade carries the object from the showing call to the hiding one.
 */
#include "game/presentation/EnvironmentGrenadeController.h"

#include "game/presentation/AudioManager.h"

namespace game {

void EnvironmentGrenadeController::TurnOnGrenade(GrenadeTypes type) {
    engine::Ref<engine::GameObject> shown;
    switch (type) {
        case GrenadeTypes::frag:
            shown = fragGrenade;
            break;
        case GrenadeTypes::choke:
            shown = chokeGrenade;
            break;
        case GrenadeTypes::concussion:
            shown = concussionGrenade;
            break;
        case GrenadeTypes::flash:
            shown = flashBangGrenade;
            break;
        case GrenadeTypes::emp:
            shown = empGrenade;
            break;
        // An unlisted type leaves before the sound, the schedule and any change to activeGrenade.
        default:
            return;
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        if (type == GrenadeTypes::emp)
            audio->PlayExplosionLightningSFX();
        else
            audio->PlayExplosionNukeSFX();
    }
    // Set before the Invoke because TurnOffGrenade takes no argument and finds its object here. An
    // empty slot is stored too: the sound plays and nothing is shown.
    activeGrenade = shown;
    if (activeGrenade) activeGrenade->SetActive(true);
    // An earlier schedule is not cancelled: a second grenade within the delay goes with the first.
    Invoke("TurnOffGrenade", timeUntilOff);
}

void EnvironmentGrenadeController::TurnOffGrenade() {
    if (activeGrenade) activeGrenade->SetActive(false);
}

}  // namespace game
