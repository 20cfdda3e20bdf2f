#pragma once
#include <cmath>
#include <cstdint>

namespace game {

// The parts of a span of seconds as a clock shows them, each cut toward zero, from the span taken to
// the nearest millisecond. The menu's three countdowns each write their own form from these.
struct Countdown {
    int64_t totalHours = 0;
    int hours = 0;    // 0 to 23
    int minutes = 0;  // 0 to 59
    int seconds = 0;  // 0 to 59

    static Countdown Of(double spanSeconds) {
        const double ms = spanSeconds * 1000 + (spanSeconds >= 0 ? 0.5 : -0.5);
        const int64_t whole = std::isfinite(ms) ? static_cast<int64_t>(ms) / 1000 : 0;
        Countdown c;
        c.totalHours = whole / 3600;
        c.hours = static_cast<int>(c.totalHours % 24);
        c.minutes = static_cast<int>(whole / 60 % 60);
        c.seconds = static_cast<int>(whole % 60);
        return c;
    }
};

}  // namespace game
