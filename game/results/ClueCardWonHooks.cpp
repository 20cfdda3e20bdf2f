/*
 * Forwards state changes of the clue-card-won animation to the tap catcher, the encounter manager
 * and the audio manager. The hooks keep no references: each looks its target up when its state
 * changes and does nothing if there is none.
 */
#include "game/results/ClueCardWonHooks.h"

#include "game/encounter/EncounterManager.h"
#include "game/menus/ScreenCollider.h"
#include "game/presentation/AudioManager.h"

namespace game {

void ClueCardWonAnimBehaviour::OnStateEnter(engine::Animator&) {
    if (ScreenCollider* catcher = ScreenCollider::Current()) catcher->gameObject()->SetActive(false);
}

void ClueCardWonAnimBehaviour::OnStateExit(engine::Animator&) {
    EncounterManager* manager = EncounterManager::Instance();
    if (!manager) return;
    if (manager->clueCardWonAnimObj) manager->clueCardWonAnimObj->SetActive(false);
    // Raised whether or not there is an animation object to hide.
    manager->clueCardWonAnimComplete = true;
}

void ClueCardWonInteractionBehaviour::OnStateEnter(engine::Animator&) {
    if (ScreenCollider* catcher = ScreenCollider::Current())
        catcher->EnableScreenCollider(ScreenColliderState::ClueCardReward);
}

void ClueCardWonSfxOnEnable::OnStateEnter(engine::Animator&) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInterrogationCardReveal();
}

}  // namespace game
