/*
 * Decides whether to show the rating prompt, from the player's level, a shown flag and a start
 * time in the player record.
 */
#include "game/services/RateUsManager.h"

#include "engine/platform/Log.h"
#include "game/core/GameTimeManager.h"
#include "game/core/Player.h"
#include "game/core/ShowObject.h"

namespace game {

void RateUsManager::RateApp() {
    Player* player = Player::Instance();
    if (!player || player->level <= 3) return;
    if (player->GetHasShownRateUsPopUp()) {
        engine::Log::Info("Rate Us pop up has been shown, not showing again");
        return;
    }
    // The comparison is strict: with a limit of 1800, 1800 elapsed seconds are not enough and 1801
    // are.
    if (GameTimeManager::GetEpochTime() - player->GetRateAppStartTime() > playTimeLimit) DisplayRateApp();
}

void RateUsManager::DisplayRateApp() {
    ShowObject(rateAppObj, true);
    if (Player* player = Player::Instance()) player->SetHasShownRateUsPopUp(true);
}

}  // namespace game
