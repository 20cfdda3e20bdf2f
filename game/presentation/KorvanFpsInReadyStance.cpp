/*
 * Clears the encounter's wait flag when the animator enters the state, provided an encounter
 * manager exists.
 */
#include "game/presentation/KorvanFpsInReadyStance.h"

#include "game/encounter/EncounterManager.h"

namespace game {

void KorvanFpsInReadyStance::OnStateEnter(engine::Animator& /*animator*/) {
    if (EncounterManager* manager = EncounterManager::Instance()) manager->waitingOnKorvanToBeReady = false;
}

}  // namespace game
