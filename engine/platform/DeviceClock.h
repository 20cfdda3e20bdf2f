#pragma once
// Wall-clock time, UTC and local, behind an interface so that tests and replays can set the date.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace engine {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 4;  // 0 = Sunday .. 6 = Saturday
    int utcOffsetMinutes = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    // Seconds since 1970-01-01 00:00 UTC, fractional.
    virtual double UtcNowSeconds() const = 0;
    // Offset of local time from UTC at that instant (east positive), daylight saving included.
    virtual int UtcOffsetMinutesAt(double utcSeconds) const = 0;

    // The clock in use; the system clock unless a test or replay has set another.
    static std::shared_ptr<DeviceClock> Current();
    // An empty pointer restores the system clock.
    static void Set(std::shared_ptr<DeviceClock> clock);

    static DateTime UtcNow();
    static DateTime LocalNow();
    // Whole seconds since 1970, truncated toward zero, saturating at the int32 limits.
    static int32_t EpochSeconds32();
    static int32_t EpochSeconds32(double utcSeconds);
    // Civil date and time at utcSeconds shifted by the offset. Seconds are floored, so an instant
    // before 1970 lands in 1969; instants are held to the years 1..9999, and NaN counts as 0.
    static DateTime ToDateTime(double utcSeconds, int offsetMinutes);
    // US-English short forms: "3/7/2026" and "9:05 PM".
    static std::string ShortDateText(const DateTime& dateTime);
    static std::string ShortTimeText(const DateTime& dateTime);
};

// Real time; the local zone comes from the C library (TZ and /etc/localtime).
class SystemClock : public DeviceClock {
public:
    double UtcNowSeconds() const override;
    int UtcOffsetMinutesAt(double utcSeconds) const override;
};

// Another clock moved by a number of seconds: the device's time after the player has changed it.
class ShiftedClock : public DeviceClock {
public:
    ShiftedClock(std::shared_ptr<DeviceClock> base, double shiftSeconds)
        : base_(std::move(base)), shiftSeconds_(shiftSeconds) {}

    double UtcNowSeconds() const override { return base_->UtcNowSeconds() + shiftSeconds_; }
    int UtcOffsetMinutesAt(double utcSeconds) const override { return base_->UtcOffsetMinutesAt(utcSeconds); }

    const std::shared_ptr<DeviceClock>& Base() const { return base_; }
    double ShiftSeconds() const { return shiftSeconds_; }

private:
    std::shared_ptr<DeviceClock> base_;
    double shiftSeconds_;
};

// A clock that moves only when told to.
class FakeClock : public DeviceClock {
public:
    explicit FakeClock(double utcSeconds = 0.0, int offsetMinutes = 0)
        : utcSeconds_(utcSeconds), offsetMinutes_(offsetMinutes) {}

    double UtcNowSeconds() const override { return utcSeconds_; }
    int UtcOffsetMinutesAt(double) const override { return offsetMinutes_; }

    void SetUtcSeconds(double utcSeconds) { utcSeconds_ = utcSeconds; }
    void SetOffsetMinutes(int offsetMinutes) { offsetMinutes_ = offsetMinutes; }
    void Advance(double seconds) { utcSeconds_ += seconds; }

private:
    double utcSeconds_;
    int offsetMinutes_;
};

}  // namespace engine
