#pragma once
#include <string>

namespace game {

struct DailyRewards {
    int credits = 0;  // nothing pays these
    int judgeJewels = 0;

    template <class V>
    void Reflect(V& v) {
        v("credits", credits);
        v("judgeJewels", judgeJewels);
    }
};

// One task of the daily roster; a value record, changed in place in the roster's list.
struct DailyTask {
    std::string taskName;
    int maxValue = 0;          // the day's target
    int currentValue = 0;      // today's count, copied from the player's daily counter
    bool hasUnlocked = false;  // its reward has been collected
    bool hasClaimed = false;   // the collected task has been counted into the roster bar
    DailyRewards rewards;

    template <class V>
    void Reflect(V& v) {
        v("taskName", taskName);
        v("maxValue", maxValue);
        v("currentValue", currentValue);
        v("hasUnlocked", hasUnlocked);
        v("hasClaimed", hasClaimed);
        v("rewards", rewards);
    }
};

}  // namespace game
