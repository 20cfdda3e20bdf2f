/*
 * Handles the tap that ends an inspection: the HUD goes off, the nameplate comes back and the
 * camera object is hidden, skipping any absent manager.
 */
#include "game/presentation/BodyCamTurnOff.h"

#include "game/core/ShowObject.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/PerpHUDHandler.h"

namespace game {

void BodyCamTurnOff::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (PerpHUDHandler* hud = PerpHUDHandler::Instance()) hud->TurnOffHUD();
    if (EnvironmentManager* environment = EnvironmentManager::Instance()) environment->ToggleNameplate(true);
    ShowObject(bodyCamera, false);
}

}  // namespace game
