#include "game/menus/FirstTimeSupportDeck.h"

#include "engine/platform/Preferences.h"

namespace game {

void FirstTimeSupportDeck::DisableSwapToSupportMessageOne() {
    engine::Preferences::SetInt("FirstTimeSupportMessage1", 1);
    if (swapToSupportDeckP1Obj) swapToSupportDeckP1Obj->SetActive(false);
    if (swapGlowObj) swapGlowObj->SetActive(false);
}

void FirstTimeSupportDeck::ActivateSwapToSupportMessageTwo() {
    if (engine::Preferences::GetInt("FirstTimeSupportMessage2") == 0 && swapToSupportDeckP2Obj)
        swapToSupportDeckP2Obj->SetActive(true);
}

}  // namespace game
