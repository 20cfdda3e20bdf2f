#include "game/results/PlayerUI.h"

#include <optional>
#include <string>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/ScreenSelect.h"
#include "game/services/ServiceEvents.h"

namespace game {

namespace {

// Formatted only when the value has changed since it was last shown: the bar is kept every frame.
void Show(const engine::Ref<engine::Text>& label, int value, std::optional<int>& shown) {
    if (shown == value || !label) return;
    label->SetText(engine::Format("{0}", value));
    shown = value;
}

}  // namespace

void PlayerUI::LateUpdate() {
    Player* player = Player::Instance();
    if (!player) return;
    Show(levelText, player->level, shown_[0]);
    Show(creditsText, player->credits, shown_[1]);
    Show(judgeJewelsText, player->judgeJewels, shown_[2]);
    Show(varnelsText, player->varnels, shown_[3]);
    if (player->experience < player->xpNextLevel || player->xpNextLevel <= 0) return;
    // A table whose last row still asks for experience has nothing to level up to: the hero stays at
    // the last level and keeps what he earns, rather than being paid the last row again and again.
    if (!player->HasLevelRow(player->level + 1)) {
        if (!reportedLastRow_)
            engine::Log::Warning("PlayerUI: level " + std::to_string(player->level + 1) +
                                 " has no row in the level table; the hero stays at level " +
                                 std::to_string(player->level));
        reportedLastRow_ = true;
        return;
    }
    LevelUp();
}

void PlayerUI::LevelUp() {
    Player* player = Player::Instance();
    if (!player) return;
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->playLevelAnim = true;
    player->experience -= player->xpNextLevel;
    player->level += 1;
    const LevelData row = player->LevelRow(player->level);
    player->health = row.health;
    player->armour = row.armour;
    player->xpNextLevel = row.xpNextLevel;
    player->credits += row.credits;
    if (screenSelect) screenSelect->CheckLevelUpCards();
    DebugLog("LEVEL UP! You are now level " + std::to_string(player->level));
    engine::Log::Info("PlayerUI: level " + std::to_string(player->level) + " reached, " +
                      std::to_string(row.credits) + " credits paid");
    ServiceEvents::Send(ServiceEvents::Pair::LevelUp);
}

}  // namespace game
