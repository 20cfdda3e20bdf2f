#pragma once
#include <string>

#include "engine/platform/DeviceClock.h"

namespace game {

// The game's notion of time, taken from the device clock; there is no server time. Every stored time is
// either epoch seconds (GetEpochTime) or a day marker (GetDay), and the save file keeps both, so their
// meaning must not change.
class GameTimeManager {
public:
    GameTimeManager() = delete;

    static constexpr engine::DateTime epochStartTime{1970, 1, 1, 0, 0, 0, 4, 0};

    // Whole UTC seconds since epochStartTime, the fraction cut off. A clock set back goes backwards; a
    // clock past 2038-01-19 03:14:07 UTC reads 2147483647.
    static int GetEpochTime();
    // Today's day of the month (1 to 31) in local time. Markers are only compared for inequality, so the
    // 5th of March and the 5th of April count as the same day.
    static int GetDay();
    // epochStartTime plus the seconds, in UTC (not converted to local time).
    static engine::DateTime GetTimeFromEpochTime(int epochSeconds);
    // Short date, one blank, short time, of GetTimeFromEpochTime(seconds).
    static std::string GetFormattedStringFromEpochTime(int seconds);
};

}  // namespace game
