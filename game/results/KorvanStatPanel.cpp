#include "game/results/KorvanStatPanel.h"

#include <string>

#include "game/core/Player.h"
#include "game/results/LevelProgress.h"

namespace game {

void KorvanStatPanel::LateUpdate() {
    const Player* player = Player::Instance();
    if (!player) return;
    const int needed = player->LevelRow(player->level).xpNextLevel;
    if (levelValueText) levelValueText->SetText(std::to_string(player->level));
    if (expValueText) expValueText->SetText(std::to_string(player->experience));
    if (expTotalValueText) expTotalValueText->SetText(std::to_string(needed));
    // The last level needs nothing more: its bar stands full.
    if (expProgressBarFillImage) expProgressBarFillImage->SetFillAmount(ProgressFill(player->experience, needed));
}

}  // namespace game
