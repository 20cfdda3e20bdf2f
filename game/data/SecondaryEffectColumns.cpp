/*
 * Turns parallel columns into one record per effect, then works out those records for each level.
 * Read does the first step, and ForLevels the second through ForLevel and AtLevel. Levels are
 * counted from 0 here, so the first level gets the minimum values unchanged. A single number that
 * does not fit makes the whole result none, so no card gets part of its levels.
 */
#include "game/data/SecondaryEffectColumns.h"

#include <limits>

namespace game {

namespace {

// Read picks these lists by position, numbers[0] to numbers[5], so the order here must match its
// assignments.
constexpr const char* kNumberColumns[] = {
    "Secondary Effect Min Percentage", "Secondary Effect Percentage per Level", "Secondary Min Damage",
    "Secondary Damage Per Level",      "Secondary Min Turn Effect Count",       "Secondary Turn Per Level",
};

// Grows in a straight line: first 10 and perLevel 5 give 25 at w 3. The sum is made in 64 bits,
// where it cannot overflow, and then tested at both ends because perLevel may be negative.
std::optional<int32_t> AtLevel(int32_t first, int32_t perLevel, int32_t w) {
    const int64_t value = static_cast<int64_t>(first) + static_cast<int64_t>(w) * perLevel;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace

std::vector<SecondaryEffectColumns::Effect> SecondaryEffectColumns::Read(ImportRow& row) {
    const std::vector<std::string> words = row.List("Secondary Effect");
    if (ImportRow::IsEmptyList(words)) return {};
    std::vector<std::vector<int32_t>> numbers;
    for (const char* column : kNumberColumns) {
        // Each number column must have as many entries as there are effect words, as entry i of
        // each belongs to word i.
        std::optional<std::vector<int32_t>> list = row.NumberList(column, words.size());
        // The first bad column ends the reading with an empty result, the same as for a row
        // without effects, so callers must check the row's problems.
        if (!list) return {};
        numbers.push_back(std::move(*list));
    }
    std::vector<Effect> effects(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
        // Any other word is the first member, as the shipped files expect.
        effects[i].type =
            ImportWord<SecondaryEffectType>(words[i]).value_or(SecondaryEffectType::MeleeAdvantage);
        effects[i].minPercentage = numbers[0][i];
        effects[i].percentagePerLevel = numbers[1][i];
        effects[i].minDamage = numbers[2][i];
        effects[i].damagePerLevel = numbers[3][i];
        effects[i].minTurns = numbers[4][i];
        effects[i].turnsPerLevel = numbers[5][i];
    }
    return effects;
}

std::optional<std::vector<SecondaryEffects>> SecondaryEffectColumns::ForLevel(
    const std::vector<Effect>& effects, int32_t w) {
    std::vector<SecondaryEffects> level;
    for (const Effect& e : effects) {
        const auto percentage = AtLevel(e.minPercentage, e.percentagePerLevel, w);
        const auto damage = AtLevel(e.minDamage, e.damagePerLevel, w);
        const auto turns = AtLevel(e.minTurns, e.turnsPerLevel, w);
        if (!percentage || !damage || !turns) return std::nullopt;
        level.push_back({e.type, *percentage, *damage, *turns});
    }
    return level;
}

// Entry w belongs to level w + 1: a minimum of 1 turn and 1 more per level give 1, 2 and 3 turns
// over three levels.
std::optional<std::vector<std::vector<SecondaryEffects>>> SecondaryEffectColumns::ForLevels(
    const std::vector<Effect>& effects, int32_t levelCount, ImportRow& row) {
    std::vector<std::vector<SecondaryEffects>> levels;
    for (int32_t w = 0; w < levelCount; ++w) {
        std::optional<std::vector<SecondaryEffects>> level = ForLevel(effects, w);
        if (!level) {
            row.Problem("a level's secondary effect does not fit a 32-bit number");
            return std::nullopt;
        }
        levels.push_back(std::move(*level));
    }
    return levels;
}

}  // namespace game
