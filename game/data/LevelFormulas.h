#pragma once
// The main effect value of each level that the card importers build. None when a value would not fit
// a 32-bit number.
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

struct LevelFormulas {
    // Hero cards: level 1 is minDamage; each next level adds the previous value times addPercent / 100,
    // in single precision, rounded to the nearest whole number with halves to the even one.
    static std::optional<std::vector<int32_t>> KorvanCardValues(int32_t minDamage, int32_t addPercent,
                                                                int32_t levelCount);
    // Perp cards: level 1 is minDamage; level i + 1 (from the second on) adds the move count and
    // (i - 1) / 2 rounded down to level i's value.
    static std::optional<std::vector<int32_t>> PerpCardValues(int32_t minDamage, int32_t moveCount,
                                                              int32_t levelCount);
};

}  // namespace game
