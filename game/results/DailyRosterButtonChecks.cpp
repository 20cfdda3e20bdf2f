#include "game/results/DailyRosterButtonChecks.h"

#include <algorithm>

#include "game/core/Player.h"
#include "game/results/DailyRoster.h"

namespace game {

void DailyRosterButtonChecks::LateUpdate() {
    const DailyRoster* roster = DailyRoster::Instance();
    const Player* player = Player::Instance();
    bool on = false;
    if (roster && player) {
        const auto& tasks = roster->dailyTasks;
        const auto counted = std::count_if(tasks.begin(), tasks.end(), [](const DailyTask& t) { return t.hasClaimed; });
        on = std::any_of(tasks.begin(), tasks.end(),
                         [](const DailyTask& t) { return t.currentValue >= t.maxValue && !t.hasClaimed; }) ||
             (!player->hasClaimedDailyReward && counted >= DailyRoster::kTaskCount);
    }
    if (goldenObj) goldenObj->SetActive(on);
    if (goldenDailyRosterKorvanMenuObj) goldenDailyRosterKorvanMenuObj->SetActive(on);
}

}  // namespace game
