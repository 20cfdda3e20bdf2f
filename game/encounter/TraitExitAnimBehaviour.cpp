/*
 * Hides the trait animations first and then sets the flag that marks them as over, if a manager
 * exists.
 */
#include "game/encounter/TraitExitAnimBehaviour.h"

#include "game/encounter/EncounterManager.h"

namespace game {

void TraitExitAnimBehaviour::OnStateExit(engine::Animator& /*animator*/) {
    EncounterManager* manager = EncounterManager::Instance();
    if (!manager) return;
    manager->HideTraitAnimations();
    manager->isTraitAnimOver = true;
}

}  // namespace game
