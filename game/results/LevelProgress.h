#pragma once
// How far a hero or a card has come through a level, as the bars and labels of the menus and results
// screens show it.
#include <algorithm>
#include <memory>

#include "game/core/BaseCard.h"

namespace game {

// How full a bar of `have` out of `need` is, from 0 to 1. A level that needs nothing (the last one)
// counts as full, and what lies past the need is carried to the next level, not drawn past the end.
inline float ProgressFill(int have, int need) {
    if (need <= 0) return 1.0f;
    return std::clamp(static_cast<float>(have) / static_cast<float>(need), 0.0f, 1.0f);
}

// The experience a card needs to leave its current level; 0 when its rows do not say.
inline int CardExperienceNeeded(const BaseCard& card) {
    if (!card.cardLevel || card.currentLevel < 1 || card.currentLevel > static_cast<int>(card.cardLevel->size()))
        return 0;
    const auto& row = (*card.cardLevel)[static_cast<size_t>(card.currentLevel - 1)];
    return row ? row->xpNeededForNextLevel : 0;
}

}  // namespace game
