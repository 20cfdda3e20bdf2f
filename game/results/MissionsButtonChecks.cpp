/*
 * Lights the menu's gold marks when a player counter has reached an uncollected goal. The goals
 * are boiled down to one lowest target per counter and kept between frames, so the usual frame
 * only compares a few numbers.
 */
#include "game/results/MissionsButtonChecks.h"

#include <algorithm>

#include "game/core/Player.h"
#include "game/results/CommendationDatabase.h"
#include "game/results/CommendationsManager.h"

namespace game {

void MissionsButtonChecks::WorkOutTargets(const CommendationDatabase& database, const Player& player) {
    targets_.clear();
    // Null records, collected goals and kinds without a counter set no target.
    for (const auto& record : database.commendations) {
        if (!record || record->commendation.hasClaimed) continue;
        const int* counter = CommendationsManager::CounterOf(player, record->commendationType);
        if (!counter) continue;
        const int target = record->commendation.maxValue;
        // Goals sharing a counter share one entry: targets 50, 10 and 25 leave 10, since whichever
        // is met, the lowest is met too.
        auto kind = std::find_if(targets_.begin(), targets_.end(),
                                 [counter](const auto& t) { return t.first == counter; });
        if (kind == targets_.end())
            targets_.emplace_back(counter, target);
        else
            kind->second = std::min(kind->second, target);
    }
    checkedDatabase_ = &database;
    checkedPlayer_ = &player;
    // A table replaced as a whole is a change too.
    checkedRecords_ = database.commendations.data();
    checkedCount_ = database.commendations.size();
    checkedChanges_ = database.commendationChanges;
}

void MissionsButtonChecks::CheckForGoldenObj() {
    const CommendationDatabase* database = CommendationDatabase::Instance();
    const Player* player = Player::Instance();
    bool collectable = false;
    if (database && player) {
        // The targets point into the player object, so another player needs them rebuilt. A goal
        // collected in place shows up only through commendationChanges.
        if (database != checkedDatabase_ || player != checkedPlayer_ ||
            database->commendations.data() != checkedRecords_ ||
            database->commendations.size() != checkedCount_ ||
            database->commendationChanges != checkedChanges_)
            WorkOutTargets(*database, *player);
        // No targets left means nothing to collect, and the marks go off.
        collectable =
            std::any_of(targets_.begin(), targets_.end(), [](const auto& t) { return *t.first >= t.second; });
    }
    if (goldenObj) goldenObj->SetActive(collectable);
    if (goldenMissionsKorvanMenuObj) goldenMissionsKorvanMenuObj->SetActive(collectable);
}

}  // namespace game
