#include "game/results/KorvanStatPanel.h"

#include <string>

#include "game/core/Player.h"
#include "game/results/LevelProgress.h"

namespace game {

void KorvanStatPanel::LateUpdate() {
    const Player* player = Player::Instance();
    if (!player) return;
    const Shown now{player->level, player->experience, player->LevelRow(player->level).xpNextLevel};
    // Written only when something changed: the panel is kept every frame.
    if (shown_ && *shown_ == now) return;
    shown_ = now;
    if (levelValueText) levelValueText->SetText(std::to_string(now.level));
    if (expValueText) expValueText->SetText(std::to_string(now.experience));
    if (expTotalValueText) expTotalValueText->SetText(std::to_string(now.needed));
    // The last level needs nothing more: its bar stands full.
    if (expProgressBarFillImage) expProgressBarFillImage->SetFillAmount(ProgressFill(now.experience, now.needed));
}

}  // namespace game
