#include "game/presentation/KorvanIntimidationReadyForPerpResponse.h"

#include "game/encounter/EncounterManager.h"

namespace game {

// The model outlives the fight, so the encounter's manager may already be gone.
void KorvanIntimidationReadyForPerpResponse::OnStateEnter(engine::Animator& /*animator*/) {
    if (EncounterManager* manager = EncounterManager::Instance()) manager->readyForPerpAnswer = true;
}

}  // namespace game
