/*
 * Opens the web page whose address is stored in the settings under webPageUrl.
 */
#include "game/services/LinkOutOfGame.h"

#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"

namespace game {

void LinkOutOfGame::LinkToOutOfGame() {
    engine::Application::OpenURL(engine::Settings::GetString("webPageUrl"));
}

}  // namespace game
