/*
 * Enters three game types in the shared type registry under string names, so that code holding
 * only a name can find them and the methods listed here.
 */
#include "engine/reflect/TypeRegistry.h"
#include "game/core/CoreTypes.h"
#include "game/core/Player.h"
#include "game/results/CommendationDatabase.h"
#include "game/results/DailyRoster.h"

namespace game {

void RegisterPlayerTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // These strings are separate literals: renaming a C++ method leaves them unchanged.
    r.Register<Player>("Player")
        .Method("ShowTimer", &Player::ShowTimer)
        .Method("SetSlider", &Player::SetSlider);
    r.Register<DailyRoster>("DailyRoster").Method("UpdateRosterTasks", &DailyRoster::UpdateRosterTasks);
    r.Register<CommendationDatabase>("CommendationDatabase");
}

}  // namespace game
