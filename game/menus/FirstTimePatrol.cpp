#include "game/menus/FirstTimePatrol.h"

namespace game {

void FirstTimePatrol::DisablePatrolDescriptionMessage() {
    if (patrolDescriptionObj) patrolDescriptionObj->SetActive(false);
}

}  // namespace game
