/*
 * Builds the list of main effect values by level for hero and perp cards. Each formula is a lambda
 * that works out the next value from the previous one in 64 bits; Values runs it, checks the range
 * and collects the results.
 */
#include "game/data/LevelFormulas.h"

#include <cmath>
#include <limits>

namespace game {

namespace {

bool Fits(int64_t value) {
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

template <class Step>
std::optional<std::vector<int32_t>> Values(int32_t first, int32_t levelCount, Step step) {
    std::vector<int32_t> values;
    // Zero or fewer levels is no failure: the result is an empty list, not an empty optional.
    if (levelCount <= 0) return values;
    values.reserve(static_cast<size_t>(levelCount));
    values.push_back(first);
    for (int32_t i = 1; i < levelCount; ++i) {
        const int64_t next = step(values.back(), i);
        // Must come before the cast, which would change a value outside the 32-bit range.
        if (!Fits(next)) return std::nullopt;
        values.push_back(static_cast<int32_t>(next));
    }
    return values;
}

}  // namespace

std::optional<std::vector<int32_t>> LevelFormulas::KorvanCardValues(int32_t minDamage, int32_t addPercent,
                                                                    int32_t levelCount) {
    return Values(minDamage, levelCount, [addPercent](int32_t previous, int32_t) -> int64_t {
        const float quotient = static_cast<float>(previous) / 100.0f;
        const float growth = quotient * static_cast<float>(addPercent);
        // Half to even: the default rounding mode.
        return static_cast<int64_t>(previous) + static_cast<int64_t>(std::nearbyint(growth));
    });
}

// minDamage 5 and moveCount 2 over five levels give 5, 7, 9, 12 and 15, as (i - 1) / 2 is 0, 0, 1
// and 1.
std::optional<std::vector<int32_t>> LevelFormulas::PerpCardValues(int32_t minDamage, int32_t moveCount,
                                                                  int32_t levelCount) {
    return Values(minDamage, levelCount, [moveCount](int32_t previous, int32_t i) -> int64_t {
        return static_cast<int64_t>(previous) + moveCount + (i - 1) / 2;
    });
}

}  // namespace game
