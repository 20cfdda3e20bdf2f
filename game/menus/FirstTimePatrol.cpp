#include "game/menus/FirstTimePatrol.h"

namespace game {

void FirstTimePatrol::DisablePatrolDescriptionMessage() {
    if (patrolDescriptionObj) patrolDescriptionObj->SetActive(false);
}

void FirstTimePatrol::DisablePatrolInterrogateMessage() {
    if (patrolInterrogateObj) patrolInterrogateObj->SetActive(false);
}

void FirstTimePatrol::DisplayPatrolInterrogateHowToMessage() {
    if (patrolInterrogateHowToObj) patrolInterrogateHowToObj->SetActive(true);
}

void FirstTimePatrol::DisablePatrolInterrogateHowToMessage() {
    if (patrolInterrogateHowToObj) patrolInterrogateHowToObj->SetActive(false);
}

}  // namespace game
