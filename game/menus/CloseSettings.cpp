/*
 * Passes the close press on to the main menu, when there is one.
 */
#include "game/menus/CloseSettings.h"

#include "game/menus/MainMenuCanvas.h"

namespace game {

void CloseSettings::OnCloseSettingsPressed() {
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->HideSettings(1);
}

}  // namespace game
