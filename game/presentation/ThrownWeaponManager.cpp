#include "game/presentation/ThrownWeaponManager.h"

#include "game/presentation/PerspectiveCameraHandler.h"

namespace game {

void ThrownWeaponManager::SetThrownMove(MovePtr move) {
    thrownMove = std::move(move);
    // The first-person model has no throw state whose end could release the weapon, so it flies now.
    StartCoroutine(ThrownRoutine());
}

engine::Routine ThrownWeaponManager::ThrownRoutine() {
    co_await engine::WaitForSeconds{thrownDuration};
    CompleteHeroPresentation();
}

}  // namespace game
