/*
 * Shows and hides two hints according to integer preferences. Showing one needs the tutorial flag
 * at 1 and the hint's own flag at 0; dismissing it writes 1, so it is not shown again.
 */
#include "game/menus/FirstTimeDeckScreen.h"

#include "engine/platform/Preferences.h"
#include "game/core/ShowObject.h"

namespace game {

namespace {
bool FromNewTutorial() {
    return engine::Preferences::GetInt("IsFromNewTutorial") == 1;
}
}  // namespace

void FirstTimeDeckScreen::OnEnable() {
    if (FromNewTutorial() && engine::Preferences::GetInt("DeckScreenFirstTimeMessage") == 0)
        ShowObject(deckScreenFirstTimeMessageObj, true);
}

void FirstTimeDeckScreen::DisableDeckScreenFirstTimeMessage() {
    engine::Preferences::SetInt("DeckScreenFirstTimeMessage", 1);
    ShowObject(deckScreenFirstTimeMessageObj, false);
}

// Showing does not write the flag, so each call can bring the hint up until it is dismissed.
void FirstTimeDeckScreen::EnableDeckScreenUpgradeMessage() {
    if (FromNewTutorial() && engine::Preferences::GetInt("DeckScreenUpgradeMessage") == 0)
        ShowObject(deckScreenUpgradeMessageObj, true);
}

void FirstTimeDeckScreen::DisableDeckScreenUpgradeMessage() {
    engine::Preferences::SetInt("DeckScreenUpgradeMessage", 1);
    ShowObject(deckScreenUpgradeMessageObj, false);
}

}  // namespace game
