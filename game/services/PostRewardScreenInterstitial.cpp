#include "game/services/PostRewardScreenInterstitial.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/GameTimeManager.h"
#include "game/core/Player.h"
#include "game/services/FyberInterstitialInitialization.h"

namespace game {

void PostRewardScreenInterstitial::OnDisable() {
    const int tutorial = engine::Preferences::GetInt("Tutorial");
    const int postTutorial = engine::Preferences::GetInt("PostTutorial");
    // Never while the tutorial runs: its first fights are the player's first minutes of the game.
    if (tutorial != 1 || postTutorial != 1) {
        engine::Log::Info("Showing Interstitial... FALSE because Tutorial: " + std::to_string(tutorial) +
                          " and PostTutorial: " + std::to_string(postTutorial));
        return;
    }
    Player* player = Player::Instance();
    if (!player) return;  // the gap is measured from the player record's clock
    const int now = GameTimeManager::GetEpochTime();
    if (static_cast<float>(now - player->GetInterstitialStartTime()) <= timeBetweenAdsInSeconds) {
        engine::Log::Info("Showing Interstitial... FALSE");
        return;
    }
    engine::Log::Info("Showing Interstitial... TRUE");
    // The clock restarts even when no interstitial turns out to be ready.
    player->SetInterstitialStartTime(now);
    if (FyberInterstitialInitialization* interstitial = FyberInterstitialInitialization::Instance())
        interstitial->ShowInterstitial();
}

}  // namespace game
