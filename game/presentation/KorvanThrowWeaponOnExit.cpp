#include "game/presentation/KorvanThrowWeaponOnExit.h"

#include "game/core/DebugManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/presentation/ThrownWeaponManager.h"

namespace game {

namespace {

// The throw needs the hero's manager, as the rest of the hero's presentation does.
ThrownWeaponManager* Thrower() {
    if (!PlayerCharacterManager::Instance()) {
        DebugError("No instance of Player Character Manager");
        return nullptr;
    }
    return ThrownWeaponManager::Instance();
}

}  // namespace

void KorvanThrowWeaponOnExit::OnStateEnter(engine::Animator& /*animator*/) {
    if (ThrownWeaponManager* thrown = Thrower()) thrown->FollowModel(korvanWeapon);
}

void KorvanThrowWeaponOnExit::OnStateExit(engine::Animator& /*animator*/) {
    DebugLog("Throwing " + engine::EnumName(korvanWeapon));
    if (ThrownWeaponManager* thrown = Thrower()) thrown->Throw(korvanWeapon);
}

}  // namespace game
