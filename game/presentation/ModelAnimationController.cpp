#include "game/presentation/ModelAnimationController.h"

#include "engine/anim/Animator.h"
#include "game/hero/PlayerCharacterManager.h"

namespace game {

void ModelAnimationController::Awake() {
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    if (!hero) return;
    engine::Ref<ModelAnimationController> self(this);
    hero->modelAnimationControllers.push_back(self);
    if (isFpsKorvan) hero->fpsKorvanAnimController = self;
    if (isViewedKorvan) hero->viewedKorvanAnimController = self;
}

void ModelAnimationController::SetAnimationState(ModelAnimationState state) {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetInteger("State", static_cast<int>(state));
}

void ModelAnimationController::SetReadyStance(KorvanReadyStance /*stance*/, EffectType /*effectType*/,
                                              AreaOfEffect /*areaOfEffect*/,
                                              WeaponSelectionState /*weaponSelectionState*/,
                                              MovePtr /*move*/) {
    // Undoes a turn towards a thrown weapon's target.
    if (isFpsKorvan) transform()->localEulerAngles = {0, 0, 0};
    SetAnimationState(ModelAnimationState::Ready);
}

}  // namespace game
