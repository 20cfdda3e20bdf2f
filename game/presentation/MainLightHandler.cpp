/*
 * Switches the main light by activating or deactivating the whole object this component sits on.
 */
#include "game/presentation/MainLightHandler.h"

#include "engine/object/GameObject.h"

namespace game {

void MainLightHandler::TurnOffMainLight() {
    gameObject()->SetActive(false);
}

void MainLightHandler::TurnOnMainLight() {
    gameObject()->SetActive(true);
}

}  // namespace game
