/*
 * Shows the sign-in object on Awake, so its components become enabled.
 */
#include "game/services/OSServiceHandler.h"

#include "game/core/ShowObject.h"

namespace game {

void OSServiceHandler::Awake() {
    ShowObject(googlePlayServices, true);
}

}  // namespace game
