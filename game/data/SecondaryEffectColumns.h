#pragma once
// The seven secondary-effect columns that the hero and perp card tables share: a list of effect words
// and six lists of numbers, read together, from which each level's secondary effects are made.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/SecondaryEffects.h"
#include "game/data/ImportRow.h"

namespace game {

class SecondaryEffectColumns {
public:
    struct Effect {
        SecondaryEffectType type = SecondaryEffectType::MeleeAdvantage;
        int32_t minPercentage = 0, percentagePerLevel = 0;
        int32_t minDamage = 0, damagePerLevel = 0;
        int32_t minTurns = 0, turnsPerLevel = 0;
    };

    // The row's effects; an empty effect list gives none. Problems are noted on the row.
    static std::vector<Effect> Read(ImportRow& row);
    // The effects of each of the card's levels; none, noted on the row, when a number would not fit
    // 32 bits.
    static std::optional<std::vector<std::vector<SecondaryEffects>>> ForLevels(
        const std::vector<Effect>& effects, int32_t levelCount, ImportRow& row);

private:
    static std::optional<std::vector<SecondaryEffects>> ForLevel(const std::vector<Effect>& effects,
                                                                 int32_t w);
};

}  // namespace game
