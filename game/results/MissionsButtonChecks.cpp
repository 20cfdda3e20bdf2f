#include "game/results/MissionsButtonChecks.h"

#include "game/core/Player.h"
#include "game/results/CommendationDatabase.h"
#include "game/results/CommendationsManager.h"

namespace game {

void MissionsButtonChecks::CheckForGoldenObj() {
    const CommendationDatabase* database = CommendationDatabase::Instance();
    const Player* player = Player::Instance();
    bool collectable = false;
    if (database && player)
        for (const auto& record : database->commendations) {
            if (!record) continue;
            const int* counter = CommendationsManager::CounterOf(*player, record->commendationType);
            if (counter && *counter >= record->commendation.maxValue && !record->commendation.hasClaimed) {
                collectable = true;
                break;
            }
        }
    if (goldenObj) goldenObj->SetActive(collectable);
    if (goldenMissionsKorvanMenuObj) goldenMissionsKorvanMenuObj->SetActive(collectable);
}

}  // namespace game
