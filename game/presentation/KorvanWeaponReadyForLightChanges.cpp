/*
 * Marks the hero's first-person model as ready for light changes on state entry, which releases a
 * waiting light routine; without a hero manager or model nothing happens.
 */
#include "game/presentation/KorvanWeaponReadyForLightChanges.h"

#include "game/hero/PlayerCharacterManager.h"
#include "game/presentation/ModelAnimationController.h"

namespace game {

void KorvanWeaponReadyForLightChanges::OnStateEnter(engine::Animator& /*animator*/) {
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    if (ModelAnimationController* model = hero ? hero->fpsKorvanAnimController.TryGet() : nullptr)
        model->SetReadyForLightChanges();
}

}  // namespace game
