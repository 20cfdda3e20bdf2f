/*
 * Sets the patrol buttons from the completion flag of chapter 7 and, on the first opening, shows
 * the message.
 */
#include "game/results/UnlockPatrols.h"

#include "engine/platform/Preferences.h"
#include "game/encounter/EncounterDatabase.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void Interactable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace

void UnlockPatrols::UnlockPatrol() {
    const EncounterDatabase* encounters = EncounterDatabase::Instance();
    if (!encounters) return;
    const auto chapter = encounters->FindByID(kUnlockingChapter);
    // A chapter the database does not hold counts as not done, so the patrols stay locked.
    const bool open = chapter && chapter->scenario.hasCompleted;
    Interactable(patrolUnlockedButton, open);
    Interactable(clueCardPatrolButton, open);
    Show(patrolLockedButtonObj, !open);
    // Setting the second preference to 1 below ends this condition, so later calls leave the
    // message alone.
    if (open && engine::Preferences::GetInt("IsFromNewTutorial") == 1 &&
        engine::Preferences::GetInt("PatrolsUnlockedMessage") == 0) {
        Show(patrolsUnlockedMessage, true);
        Show(patrolsGoldFlashObj, true);
        engine::Preferences::SetInt("PatrolsUnlockedMessage", 1);
    }
}

}  // namespace game
