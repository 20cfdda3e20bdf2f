/*
 * Shows and hides the panels of the patrol guide. The display methods do not check whether the
 * guide is due; ShowsGuide makes that check, so callers should obtain the guide through it.
 */
#include "game/menus/FirstTimePatrol.h"

#include "engine/platform/Preferences.h"
#include "game/core/ShowObject.h"

namespace game {

// Null means either that the preferences rule the guide out or that there is no instance, so the
// result must be tested before use.
FirstTimePatrol* FirstTimePatrol::ShowsGuide() {
    if (engine::Preferences::GetInt("IsFromNewTutorial") != 1 ||
        engine::Preferences::GetInt("HasDoneNewPatrolTutorial") != 0)
        return nullptr;
    return Instance();
}

void FirstTimePatrol::DisplayPatrolDescriptionMessage() {
    ShowObject(patrolDescriptionObj, true);
}

void FirstTimePatrol::DisablePatrolDescriptionMessage() {
    ShowObject(patrolDescriptionObj, false);
}

void FirstTimePatrol::DisplayPatrolInterrogateMessage() {
    ShowObject(patrolInterrogateObj, true);
}

void FirstTimePatrol::DisablePatrolInterrogateMessage() {
    ShowObject(patrolInterrogateObj, false);
}

void FirstTimePatrol::DisplayPatrolInterrogateHowToMessage() {
    ShowObject(patrolInterrogateHowToObj, true);
}

void FirstTimePatrol::DisablePatrolInterrogateHowToMessage() {
    ShowObject(patrolInterrogateHowToObj, false);
}

}  // namespace game
