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

}  // namespace game
