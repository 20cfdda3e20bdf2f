#include "game/results/DailyRosterButtonChecks.h"

#include "game/core/Player.h"
#include "game/results/DailyRoster.h"

namespace game {

void DailyRosterButtonChecks::LateUpdate() {
    const DailyRoster* roster = DailyRoster::Instance();
    const Player* player = Player::Instance();
    bool on = false;
    if (roster && player) {
        // One pass, as this runs every frame: a task waiting settles it, else the count of those taken.
        int claimed = 0;
        for (const DailyTask& t : roster->dailyTasks) {
            if (t.hasClaimed) {
                ++claimed;
            } else if (t.currentValue >= t.maxValue) {
                on = true;
                break;
            }
        }
        on = on || (!player->hasClaimedDailyReward && claimed >= DailyRoster::kTaskCount);
    }
    if (goldenObj) goldenObj->SetActive(on);
    if (goldenDailyRosterKorvanMenuObj) goldenDailyRosterKorvanMenuObj->SetActive(on);
}

}  // namespace game
