#include "game/presentation/MainLightHandler.h"

#include "engine/object/GameObject.h"

namespace game {

void MainLightHandler::Awake() {
    // Found while its object is shown, so that it can still be reached once the light is off.
    Instance();
}

void MainLightHandler::TurnOffMainLight() {
    gameObject()->SetActive(false);
}

void MainLightHandler::TurnOnMainLight() {
    gameObject()->SetActive(true);
}

}  // namespace game
