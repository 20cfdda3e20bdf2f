/*
 * Takes a snapshot of a card's level, experience and costs, then derives the bar ratio and label
 * from it.
 */
#include "game/deckbuilder/CardProgress.h"

#include <algorithm>

#include "game/core/Player.h"

namespace game {

CardProgress CardProgress::Of(const BaseCard& card) {
    CardProgress p;
    p.levelCount = card.LevelCount();
    // The inner max keeps clamp's upper bound at 1 or more when there are no rows. With 5 rows, a
    // saved 9 reads as 5.
    p.level = std::clamp(card.currentLevel, 1, std::max(p.levelCount, 1));
    p.atMax = p.level >= p.levelCount;
    p.xp = card.currentXpCount;
    // Without a row, need and cost stay 0.
    if (auto row = card.CurrentLevelRow()) {
        p.need = row->xpNeededForNextLevel;
        p.cost = row->costNeededForNextLevel;
    }
    return p;
}

int CardProgress::HeroLevel() {
    const Player* player = Player::Instance();
    return player ? player->level : 1;
}

float CardProgress::ExperienceRatio() const {
    if (xp < 1) return 0;
    // 50 of 200 gives 0.25; 50 with a need of 0 gives 0.5.
    return need < 1 ? static_cast<float>(xp) / 100.0f : static_cast<float>(xp) / static_cast<float>(need);
}

std::string CardProgress::ProgressText(const BaseCard& card, int heroLevel) const {
    if (LevelsWithHero(card)) return std::to_string(level) + "/" + std::to_string(Cap(heroLevel));
    return std::to_string(xp) + "/" + std::to_string(need);
}

}  // namespace game
