#pragma once
#include <string>

namespace game {

// The player may set the device clock back. A stored moment that the clock then puts in the future
// would hold a timer back for as long as the clock was turned back, and a day marker (a day of the month)
// would pay the same day's gift again on the day before. The menu's timers read their stored values
// through here: a moment in the future counts from now, and a day marker set later than now stands for
// today. Each correction is logged.
class ClockSetBack {
public:
    ClockSetBack() = delete;

    // The stored epoch second, or now when the clock puts it in the future.
    static int NotAfterNow(int storedEpoch, const std::string& what);

    // Whether the day of the month has changed since `storedDay` was marked. The latest moment the marked
    // day was seen is kept in the integer preference `markedAtKey` (none: not known, and the day decides
    // alone). When the clock is now before that moment, the day has not changed: `storedDay` becomes
    // today and the moment now, so the next change of day comes at the next midnight.
    static bool DayHasChanged(int& storedDay, const std::string& markedAtKey, const std::string& what);
    // Keeps the moment a day marker is set, for DayHasChanged.
    static void MarkDay(const std::string& markedAtKey);
};

}  // namespace game
