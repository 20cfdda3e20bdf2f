#pragma once
// Short messages for the player about trouble outside play: a save that failed, a damaged file, a
// data folder that cannot be written. The log keeps the details; these are what the screen shows.
// Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Notice {
    std::string text;
    long serial = 0;  // rises by one per post, so a front end can tell new notices from shown ones
};

class Notices {
public:
    // Keeps the text for the screen and writes it to the log as a warning.
    static void Post(std::string_view text);
    // The most recent notices, oldest first; at most `kKept` of them.
    static const std::vector<Notice>& Recent();
    static void Clear();

    static constexpr std::size_t kKept = 4;
};

}  // namespace engine
