#pragma once
#include <map>
#include <string>
#include <vector>

namespace app {

// Which of the engine's notices (engine::Notices) the screen shows: each one for a while after it is
// first seen, or each one once as it comes.
class NoticeBoard {
public:
    static constexpr double kShownSeconds = 15;

    // The notices first seen less than kShownSeconds before `now` (seconds on any steady clock).
    std::vector<std::string> Current(double now);
    // The notices posted since the last call, oldest first.
    std::vector<std::string> TakeNew();

private:
    std::map<long, double> firstSeen_;
    long lastTaken_ = 0;
};

}  // namespace app
