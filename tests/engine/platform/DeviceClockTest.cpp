/*
 * Checks how times given in seconds since 1970 become 32-bit counts, civil dates and short texts,
 * and how the process-wide clock can be swapped. Conversions that take their time as an argument
 * run over tables of cases, and one is also compared with the C library. The calls without a time
 * read whatever clock DeviceClock::Set installed last, so those tests install a FakeClock first.
 * The fixture puts the system clock back after each test.
 */
#include "engine/platform/DeviceClock.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {
namespace {

class DeviceClockTest : public ::testing::Test {
protected:
    // The installed clock outlives the test body, so a FakeClock left in place would give later
    // tests in the same process its frozen time.
    void TearDown() override { DeviceClock::Set(nullptr); }
};

TEST_F(DeviceClockTest, EpochSecondsTruncateAndSaturate) {
    struct Case {
        double seconds;
        int32_t expected;
    };
    // Truncation goes toward zero, so -0.5 gives 0 and not -1. Casting a double outside the
    // int32_t range is undefined in C++, so values beyond either end must be clamped before the
    // cast, and NAN needs an answer of its own.
    const Case cases[] = {
        {1.9, 1},
        {-0.5, 0},
        {-1.9, -1},
        {1772917500.75, 1772917500},
        {2147483647.9, INT32_MAX},
        {2147483648.0, INT32_MAX},
        {4102444800.0, INT32_MAX},  // 2100
        {-2147483648.5, INT32_MIN},
        {-1e12, INT32_MIN},
        {NAN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceClock::EpochSeconds32(c.seconds), c.expected) << c.seconds;

    // The test keeps its own pointer so that it can move the installed clock: 2147483646.5 + 10 is
    // past INT32_MAX, so the second reading saturates.
    auto clock = std::make_shared<FakeClock>(2147483646.5);
    DeviceClock::Set(clock);
    EXPECT_EQ(DeviceClock::EpochSeconds32(), 2147483646);
    clock->Advance(10);
    EXPECT_EQ(DeviceClock::EpochSeconds32(), INT32_MAX);
}

TEST_F(DeviceClockTest, SetNullRestoresSystemClock) {
    DeviceClock::Set(std::make_shared<FakeClock>(5.0));
    EXPECT_EQ(DeviceClock::Current()->UtcNowSeconds(), 5.0);
    DeviceClock::Set(nullptr);
    EXPECT_NE(dynamic_cast<SystemClock*>(DeviceClock::Current().get()), nullptr);
    EXPECT_GT(DeviceClock::Current()->UtcNowSeconds(), 1.7e9);  // after 2023
}

TEST_F(DeviceClockTest, CivilDateAcrossOffsetsAndEras) {
    struct Case {
        double seconds;
        int offset;
        DateTime expected;  // year, month, day, hour, minute, second, dayOfWeek, offset
    };
    // Part seconds round down here, not toward zero: -0.5 is still 23:59:59 on 31 December 1969.
    // The offset in minutes is added before the date is split, so it can change the day and the
    // weekday, where 0 is Sunday. Times past year 9999 stop at its last second.
    const Case cases[] = {
        {0, 0, {1970, 1, 1, 0, 0, 0, 4, 0}},
        {-0.5, 0, {1969, 12, 31, 23, 59, 59, 3, 0}},
        {1772917500, 0, {2026, 3, 7, 21, 5, 0, 6, 0}},
        {1772926200, 60, {2026, 3, 8, 0, 30, 0, 0, 60}},              // past midnight eastward
        {1772926200 + 3600, -300, {2026, 3, 7, 19, 30, 0, 6, -300}},  // 00:30 UTC, still the 7th westward
        {1709208000, 0, {2024, 2, 29, 12, 0, 0, 4, 0}},
        {951868800 - 1, 0, {2000, 2, 29, 23, 59, 59, 2, 0}},
        {2147483647, 0, {2038, 1, 19, 3, 14, 7, 2, 0}},
        {1e18, 0, {9999, 12, 31, 23, 59, 59, 5, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceClock::ToDateTime(c.seconds, c.offset), c.expected) << c.seconds;
}

TEST_F(DeviceClockTest, CivilDateAgreesWithCLibrary) {
    // The odd 3671 seconds (1:01:11) in the step shift the time of day at each of the roughly
    // 1,970 samples, so hours, minutes and seconds vary along with the date.
    for (long long t = -2208988800LL; t < 4102444800LL; t += 86400LL * 37 + 3671) {  // 1900..2100
        const std::time_t when = static_cast<std::time_t>(t);
        std::tm tm{};
        ASSERT_NE(gmtime_r(&when, &tm), nullptr);
        const DateTime d = DeviceClock::ToDateTime(static_cast<double>(t), 0);
        // tm counts years from 1900 and months from 0, hence the two additions.
        ASSERT_EQ(d, (DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                               tm.tm_wday, 0}))
            << t;
    }
}

TEST_F(DeviceClockTest, NowUsesTheInstalledClock) {
    DeviceClock::Set(std::make_shared<FakeClock>(1772926200.0, 60));
    EXPECT_EQ(DeviceClock::UtcNow(), (DateTime{2026, 3, 7, 23, 30, 0, 6, 0}));
    EXPECT_EQ(DeviceClock::LocalNow(), (DateTime{2026, 3, 8, 0, 30, 0, 0, 60}));
}

TEST_F(DeviceClockTest, ShortTexts) {
    struct Case {
        DateTime when;
        const char* date;
        const char* time;
    };
    // Hour 0 is written as 12 AM and hour 12 as 12 PM; the year is padded to four digits, month
    // and day are not.
    const Case cases[] = {
        {{2026, 3, 7, 21, 5, 0, 6, 0}, "3/7/2026", "9:05 PM"},
        {{1999, 12, 31, 0, 0, 0, 5, 0}, "12/31/1999", "12:00 AM"},
        {{2000, 1, 1, 12, 59, 0, 6, 0}, "1/1/2000", "12:59 PM"},
        {{5, 10, 10, 11, 30, 0, 0, 0}, "10/10/0005", "11:30 AM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceClock::ShortDateText(c.when), c.date);
        EXPECT_EQ(DeviceClock::ShortTimeText(c.when), c.time);
    }
}

TEST_F(DeviceClockTest, SystemClockOffsetFollowsTimeZone) {
    const char* old = std::getenv("TZ");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    SystemClock clock;
    ::setenv("TZ", "IST-5:30", 1);  // POSIX sign: east of UTC is negative
    ::tzset();
    EXPECT_EQ(clock.UtcOffsetMinutesAt(1772917500), 330);
    ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    ::tzset();
    // The rule M3.2.0 starts daylight time on the second Sunday of March, 8 March in 2026, so two
    // times a week apart fall on either side of it.
    EXPECT_EQ(clock.UtcOffsetMinutesAt(1772917500), -300);              // 7 March: standard time
    EXPECT_EQ(clock.UtcOffsetMinutesAt(1772917500 + 86400 * 7), -240);  // 14 March: daylight time
    // An unset TZ is not the same as an empty one, so it is removed again if it was absent before.
    if (saved) {
        ::setenv("TZ", saved->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

}  // namespace
}  // namespace engine
