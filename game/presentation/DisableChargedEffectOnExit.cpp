#include "game/presentation/DisableChargedEffectOnExit.h"

#include "game/presentation/ChargedEffectsManager.h"

namespace game {

// A model may be shown without the glows, as on the menus.
void DisableChargedEffectOnExit::OnStateExit(engine::Animator& /*animator*/) {
    if (ChargedEffectsManager* glows = ChargedEffectsManager::Instance()) glows->DisableChargedEffects();
}

}  // namespace game
