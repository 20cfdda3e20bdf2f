/*
 * Ties the player's daily counters to the roster's task table by position. Awake only reports a
 * table that is misshapen and leaves it as loaded. UpdateRosterTasks copies the counters into the
 * tasks, while AddToDailyCount works out a counter's next value against a task's target and
 * returns it, leaving the storing to the caller.
 */
#include "game/results/DailyRoster.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/core/Player.h"

namespace game {

void DailyRoster::Awake() {
    if (static_cast<int>(dailyTasks.size()) != kTaskCount)
        engine::Log::Error("DailyRoster: " + std::to_string(dailyTasks.size()) +
                           " daily tasks, expected 5 (arrests, code alerts, story chapters, cards, "
                           "interrogations)");
    // Only logged, not corrected. With a target of 0 a counter at 0 already counts as met, so
    // AddToDailyCount would keep it at 0.
    for (size_t i = 0; i < dailyTasks.size(); ++i)
        if (dailyTasks[i].maxValue < 1)
            engine::Log::Warning("DailyRoster: dailyTasks[" + std::to_string(i) + "] '" +
                                 dailyTasks[i].taskName + "' has target " +
                                 std::to_string(dailyTasks[i].maxValue) + "; a target must be at least 1");
}

void DailyRoster::UpdateRosterTasks() {
    Player* player = Player::Instance();
    if (!player) {
        engine::Log::Warning("DailyRoster: no Player loaded; the daily tasks keep their values");
        return;
    }
    // The order here is the task order, so moving an entry would show one task's count under
    // another.
    const int counters[kTaskCount] = {player->dailyPerpsArrested, player->dailyCodeAlertsResponded,
                                      player->dailyVarnelPlayed, player->dailyCardsReceived,
                                      player->dailyPerpsInterrogated};
    // A short table (already reported on load) gets the counters it has room for.
    for (size_t i = 0; i < dailyTasks.size() && i < static_cast<size_t>(kTaskCount); ++i)
        dailyTasks[i].currentValue = counters[i];
}

int DailyRoster::AddToDailyCount(int counter, int amount, int taskIndex) {
    DailyRoster* roster = Instance();
    if (!roster || taskIndex < 0 || taskIndex >= static_cast<int>(roster->dailyTasks.size())) {
        engine::Log::Warning("DailyRoster: no daily task " + std::to_string(taskIndex) +
                             " to cap its counter; the amount is added as it is");
        return counter + amount;
    }
    const int target = roster->dailyTasks[static_cast<size_t>(taskIndex)].maxValue;
    // With a target of 5, a counter at 4 plus 3 gives 7, and the next call brings that 7 back to
    // 5.
    return counter < target ? counter + amount : target;
}

}  // namespace game
