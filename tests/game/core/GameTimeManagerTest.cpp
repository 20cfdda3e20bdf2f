/*
 * Checks the conversions between the device clock and the game's time values: whole UTC seconds as
 * an int, the local day of the month, and dates and text built from epoch seconds. A fake clock
 * replaces the device clock, and the tests set its UTC time and its offset in minutes separately.
 * This shows which results follow the time zone: the day does, the others do not.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/DeviceClock.h"
#include "game/core/GameTimeManager.h"

using namespace engine;
using namespace game;

namespace {

// UTC instants used below.
constexpr double k2026Mar04At2359 = 1772668740;
constexpr double k2026Mar05At0001 = 1772668860;
constexpr double k2026Apr05At1200 = 1775390400;
// With an offset of 60 minutes this reads 00:30 on the 5th.
constexpr double k2026Mar04At2330 = 1772667000;

struct GameTimeManagerTest : ::testing::Test {
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    void SetUp() override { DeviceClock::Set(clock); }
    // Takes the fake clock out again, so that later tests in the same program do not read its
    // time.
    void TearDown() override { DeviceClock::Set(nullptr); }
};

TEST_F(GameTimeManagerTest, EpochTimeCutsTheFractionAndSaturatesAfter2038) {
    struct Case {
        double utc;
        int expected;
    };
    // 2147483647 is the largest 32-bit int. The two later times must stay at that limit rather
    // than overflow.
    const Case cases[] = {
        {1000.0, 1000},
        {1000.5, 1000},  // half a second later still reads the whole second
        {1000.999, 1000},
        {2147483647.0, 2147483647},  // 2038-01-19 03:14:07
        {2147483648.5, 2147483647},
        {4.0e9, 2147483647},
    };
    for (const Case& c : cases) {
        clock->SetUtcSeconds(c.utc);
        EXPECT_EQ(GameTimeManager::GetEpochTime(), c.expected) << c.utc;
    }
}

TEST_F(GameTimeManagerTest, EpochTimeIsUtcWhateverTheTimeZone) {
    clock->SetUtcSeconds(k2026Mar04At2359);
    clock->SetOffsetMinutes(-300);
    EXPECT_EQ(GameTimeManager::GetEpochTime(), 1772668740);
    clock->SetOffsetMinutes(540);
    EXPECT_EQ(GameTimeManager::GetEpochTime(), 1772668740);
}

TEST_F(GameTimeManagerTest, DayIsTheLocalDayOfTheMonthOnly) {
    struct Case {
        double utc;
        int offsetMinutes;
        int expected;
    };
    const Case cases[] = {
        {k2026Mar04At2359, 0, 4},   {k2026Mar05At0001, 0, 5},  // two minutes later, another day
        {k2026Apr05At1200, 0, 5},                              // another month, the same marker
        {k2026Mar04At2330, 60, 5},                             // already the 5th in local time
        {k2026Mar05At0001, -60, 4},                            // still the 4th in local time
    };
    for (const Case& c : cases) {
        clock->SetUtcSeconds(c.utc);
        clock->SetOffsetMinutes(c.offsetMinutes);
        EXPECT_EQ(GameTimeManager::GetDay(), c.expected) << c.utc << " " << c.offsetMinutes;
    }
}

TEST_F(GameTimeManagerTest, TimeFromEpochIsUtcAndNotShiftedToLocalTime) {
    clock->SetOffsetMinutes(120);
    EXPECT_EQ(GameTimeManager::GetTimeFromEpochTime(0), GameTimeManager::epochStartTime);
    // One day after the epoch start. If the offset of 120 minutes were applied, the hour would
    // read 2 instead of 0.
    const DateTime next = GameTimeManager::GetTimeFromEpochTime(86400);
    EXPECT_EQ(next.year, 1970);
    EXPECT_EQ(next.month, 1);
    EXPECT_EQ(next.day, 2);
    EXPECT_EQ(next.hour, 0);
    EXPECT_EQ(next.minute, 0);
    EXPECT_EQ(next.second, 0);
    EXPECT_EQ(next.utcOffsetMinutes, 0);
}

TEST_F(GameTimeManagerTest, FormattedTimeIsShortDateOneBlankShortTime) {
    clock->SetOffsetMinutes(-480);
    EXPECT_EQ(GameTimeManager::GetFormattedStringFromEpochTime(0), "1/1/1970 12:00 AM");
    // 1772917530 is 21:05:30 UTC on 7 March 2026. The seconds are dropped, and the offset of -480
    // minutes would give 1:05 PM if it were applied.
    EXPECT_EQ(GameTimeManager::GetFormattedStringFromEpochTime(1772917530), "3/7/2026 9:05 PM");
}

}  // namespace
