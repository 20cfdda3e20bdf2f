#pragma once
#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/results/DailyTask.h"

namespace game {

// The day's five tasks, in a fixed order: 0 perps arrested, 1 code alerts answered, 2 story chapters
// played, 3 cards received, 4 perps interrogated. The save keeps each task's two flags by position.
class DailyRoster : public MonoSingleton<DailyRoster> {
public:
    static constexpr int kTaskCount = 5;

    std::vector<DailyTask> dailyTasks;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("dailyTasks", dailyTasks);
    }

    void Awake() override;
    // Copies the player's five daily counters into the current values of tasks 0 to 4.
    void UpdateRosterTasks();

    // The one rule of the daily counters: below task `taskIndex`'s target the amount is added (the sum
    // may pass the target), otherwise the counter is set to the target. Without a loaded roster or that
    // task the amount is added, with a log line.
    static int AddToDailyCount(int counter, int amount, int taskIndex);
};

}  // namespace game
