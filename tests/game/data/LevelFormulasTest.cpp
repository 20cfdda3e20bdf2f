// The level values the card importers build: single precision with halves to even for hero cards,
// the move count and a growing step for perp cards.
#include "game/data/LevelFormulas.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace game {
namespace {

TEST(LevelFormulas, HeroCardsGrowByAPercentOfTheLastLevelRoundedHalfToEven) {
    struct Case {
        int32_t min, percent, count;
        std::vector<int32_t> values;
    };
    const Case cases[] = {
        {10, 10, 5, {10, 11, 12, 13, 14}},
        {50, 5, 4, {50, 52, 55, 58}},  // 2.5 rounds to 2
        {30, 5, 4, {30, 32, 34, 36}},  // 1.5 rounds to 2
        {100, 25, 4, {100, 125, 156, 195}},
        {1, 10, 4, {1, 1, 1, 1}},
        {40, -10, 3, {40, 36, 32}},
        {8, 7, 8, {8, 9, 10, 11, 12, 13, 14, 15}},
        {7, 0, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelFormulas::KorvanCardValues(c.min, c.percent, c.count), c.values)
            << c.min << " +" << c.percent;
}

TEST(LevelFormulas, PerpCardsAddTheMoveCountAndAGrowingStep) {
    EXPECT_EQ(LevelFormulas::PerpCardValues(5, 3, 6), (std::vector<int32_t>{5, 8, 11, 15, 19, 24}));
    EXPECT_EQ(LevelFormulas::PerpCardValues(9, 3, 1), (std::vector<int32_t>{9}));
}

TEST(LevelFormulas, AValueThatWouldNotFitThirtyTwoBitsIsNone) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    EXPECT_FALSE(LevelFormulas::KorvanCardValues(max / 2, 300, 3));
    EXPECT_FALSE(LevelFormulas::PerpCardValues(max - 2, 3, 2));
}

}  // namespace
}  // namespace game
