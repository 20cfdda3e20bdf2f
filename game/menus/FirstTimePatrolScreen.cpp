/*
 * Reads two stored preferences each time the component is enabled and switches the hint object on
 * only if both still ask for it.
 */
#include "game/menus/FirstTimePatrolScreen.h"

#include "engine/platform/Preferences.h"
#include "game/core/ShowObject.h"

namespace game {

bool FirstTimePatrolScreen::HintPending() {
    return engine::Preferences::GetInt("IsFromNewTutorial") == 1 &&
           engine::Preferences::GetInt("FirstTimePatrolMessage") == 0;
}

void FirstTimePatrolScreen::OnEnable() {
    if (HintPending()) ShowObject(firstTimePatrolObj, true);
}

}  // namespace game
