/*
 * Gates two hints on one stored preference each: activating checks the preference, while
 * dismissing sets it to 1 and hides the objects, so a dismissed hint stays away in later runs too.
 */
#include "game/menus/FirstTimeSupportDeck.h"

#include "engine/platform/Preferences.h"
#include "game/core/ShowObject.h"

namespace game {

void FirstTimeSupportDeck::ActivateSwapToSupportMessageOne() {
    if (engine::Preferences::GetInt("FirstTimeSupportMessage1") != 0) return;
    ShowObject(swapToSupportDeckP1Obj, true);
    ShowObject(swapGlowObj, true);
}

void FirstTimeSupportDeck::DisableSwapToSupportMessageOne() {
    // Written even when the hint is not showing, so a dismissal that comes first also keeps it
    // from appearing.
    engine::Preferences::SetInt("FirstTimeSupportMessage1", 1);
    ShowObject(swapToSupportDeckP1Obj, false);
    ShowObject(swapGlowObj, false);
}

void FirstTimeSupportDeck::ActivateSwapToSupportMessageTwo() {
    if (engine::Preferences::GetInt("FirstTimeSupportMessage2") == 0) ShowObject(swapToSupportDeckP2Obj, true);
}

void FirstTimeSupportDeck::DisableSwapToSupportMessageTwo() {
    engine::Preferences::SetInt("FirstTimeSupportMessage2", 1);
    ShowObject(swapToSupportDeckP2Obj, false);
}

}  // namespace game
