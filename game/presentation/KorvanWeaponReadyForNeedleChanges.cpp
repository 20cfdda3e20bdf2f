/*
 * Marks the hero's first-person model as ready for needle changes on state entry, which releases a
 * waiting needle routine; without a hero manager or model nothing happens.
 */
#include "game/presentation/KorvanWeaponReadyForNeedleChanges.h"

#include "game/hero/PlayerCharacterManager.h"
#include "game/presentation/ModelAnimationController.h"

namespace game {

void KorvanWeaponReadyForNeedleChanges::OnStateEnter(engine::Animator& /*animator*/) {
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    if (ModelAnimationController* model = hero ? hero->fpsKorvanAnimController.TryGet() : nullptr)
        model->SetReadyForNeedleChanges();
}

}  // namespace game
