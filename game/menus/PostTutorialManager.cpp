/*
 * Swaps the story hints while the "PostTutorial" preference is 0: Awake puts up the story hint,
 * GiveClueCards replaces it with the clue-card hint, and TurnOffVarnelMessage hides both messages
 * but leaves missionsGoldButton as it is.
 */
#include "game/menus/PostTutorialManager.h"

#include "engine/platform/Preferences.h"
#include "game/core/Player.h"
#include "game/core/ShowObject.h"

namespace game {

namespace {
bool HintsPending() {
    return engine::Preferences::GetInt("PostTutorial") == 0;
}
}  // namespace

void PostTutorialManager::Awake() {
    if (!HintsPending()) return;
    ShowObject(newVarnelObj, true);
    ShowObject(missionsGoldButton, true);
}

void PostTutorialManager::GiveClueCards() {
    const Player* player = Player::Instance();
    // With no player loaded the count cannot be known, so the story hint stays up.
    if (!HintsPending() || !player || player->varnels != 0) return;
    ShowObject(newVarnelObj, false);
    ShowObject(missionsGoldButton, false);
    ShowObject(clueCardsObj, true);
}

void PostTutorialManager::TurnOffVarnelMessage() {
    if (!HintsPending()) return;
    ShowObject(newVarnelObj, false);
    ShowObject(clueCardsObj, false);
}

}  // namespace game
