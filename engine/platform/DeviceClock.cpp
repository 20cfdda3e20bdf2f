/*
 * Converts seconds since 1970 into calendar dates and short texts, and holds the one clock that
 * the static functions ask. UtcNow, LocalNow and EpochSeconds32 reach it through Current(), so a
 * clock put in with Set takes effect in each of them from the next call. The date arithmetic is
 * done here on whole days and seconds; the C library is asked only for the local zone's offset,
 * and that only by SystemClock.
 */
#include "engine/platform/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// 0001-01-01 00:00:00 and 9999-12-31 23:59:59 UTC.
constexpr double kMinSeconds = -62135596800.0;
constexpr double kMaxSeconds = 253402300799.0;

// Built on first use, so it is ready even for a call made while other static objects are being
// constructed. It never holds null, because Set swaps an empty pointer for a SystemClock; callers
// can use Current() unchecked.
std::shared_ptr<DeviceClock>& Installed() {
    static std::shared_ptr<DeviceClock> clock = std::make_shared<SystemClock>();
    return clock;
}

// Rounds toward minus infinity where C++ division rounds toward zero: FloorDiv(-1, 86400) is -1,
// not 0. That keeps the second of the day within 0..86399 for instants before 1970.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::string TwoDigits(int value) {
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::shared_ptr<DeviceClock> DeviceClock::Current() {
    return Installed();
}

void DeviceClock::Set(std::shared_ptr<DeviceClock> clock) {
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

DateTime DeviceClock::UtcNow() {
    return ToDateTime(Current()->UtcNowSeconds(), 0);
}

DateTime DeviceClock::LocalNow() {
    // Both reads go to one clock and one instant, so the offset belongs to the second shown even
    // around a daylight saving change.
    std::shared_ptr<DeviceClock> clock = Current();
    const double now = clock->UtcNowSeconds();
    return ToDateTime(now, clock->UtcOffsetMinutesAt(now));
}

int32_t DeviceClock::EpochSeconds32() {
    return EpochSeconds32(Current()->UtcNowSeconds());
}

int32_t DeviceClock::EpochSeconds32(double utcSeconds) {
    // Casting NaN or a value outside int32 is undefined, so these cases are settled before the
    // cast.
    if (std::isnan(utcSeconds)) return 0;
    const double whole = std::trunc(utcSeconds);
    if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

DateTime DeviceClock::ToDateTime(double utcSeconds, int offsetMinutes) {
    double seconds = std::isnan(utcSeconds) ? 0.0 : utcSeconds;
    // Floored before the shift: -0.5 becomes -1, the last second of 1969. The limits are applied
    // after the shift, so the local date also stays in range.
    seconds = std::floor(seconds) + offsetMinutes * 60.0;
    if (seconds < kMinSeconds) seconds = kMinSeconds;
    if (seconds > kMaxSeconds) seconds = kMaxSeconds;
    const int64_t total = static_cast<int64_t>(seconds);
    const int64_t days = FloorDiv(total, 86400);
    const int64_t secondOfDay = total - days * 86400;

    // Civil date from a day count (H. Hinnant's algorithm), eras of 400 years.
    const int64_t z = days + 719468;
    // Years count from March here, which puts the leap day last. For 1970-01-01, z is 719468, era
    // 4, dayOfEra 135080, yearOfEra 369 and dayOfYear 306; shiftedMonth 10 then gives January 1,
    // and the year gets its 1 back: 369 + 1600 + 1.
    const int64_t era = FloorDiv(z, 146097);
    const int64_t dayOfEra = z - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // March = 0
    const int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    DateTime result;
    result.year = static_cast<int>(year);
    result.month = static_cast<int>(month);
    result.day = static_cast<int>(day);
    result.hour = static_cast<int>(secondOfDay / 3600);
    result.minute = static_cast<int>(secondOfDay / 60 % 60);
    result.second = static_cast<int>(secondOfDay % 60);
    result.dayOfWeek = static_cast<int>(days + 4 - FloorDiv(days + 4, 7) * 7);  // 1970-01-01 was a Thursday
    result.utcOffsetMinutes = offsetMinutes;
    return result;
}

std::string DeviceClock::ShortDateText(const DateTime& dateTime) {
    std::string year = std::to_string(dateTime.year);
    if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
    return std::to_string(dateTime.month) + "/" + std::to_string(dateTime.day) + "/" + year;
}

std::string DeviceClock::ShortTimeText(const DateTime& dateTime) {
    // Hours 0 and 12 both show as 12: 0:05 is "12:05 AM" and 12:05 is "12:05 PM".
    const int hour12 = dateTime.hour % 12 == 0 ? 12 : dateTime.hour % 12;
    return std::to_string(hour12) + ":" + TwoDigits(dateTime.minute) + (dateTime.hour < 12 ? " AM" : " PM");
}

double SystemClock::UtcNowSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetMinutesAt(double utcSeconds) const {
    if (std::isnan(utcSeconds)) return 0;
    // Held to the range of ToDateTime first, as an infinite or huge value has no defined cast to
    // time_t.
    const std::time_t when =
        static_cast<std::time_t>(std::floor(std::fmin(std::fmax(utcSeconds, kMinSeconds), kMaxSeconds)));
    std::tm local{};
    if (!localtime_r(&when, &local)) {
        Log::Warning("DeviceClock: no local time for " + std::to_string(utcSeconds) + "; using UTC");
        return 0;
    }
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace engine
