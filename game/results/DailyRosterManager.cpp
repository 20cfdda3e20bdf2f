/*
 * Builds the daily roster screen from the shared roster and the player's saved day, and grants the
 * day's free reward. Coming on, it first applies a pending daily reset, then refreshes the tasks,
 * recounts those already counted, draws the bar and badge, and makes one row per task. Rows report
 * back through CountTask, which moves the bar. The reward is gated by the same count and by the
 * player's claimed flag, and going off removes the rows again.
 */
#include "game/results/DailyRosterManager.h"

#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/core/Player.h"
#include "game/menus/BaseShop.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/ShopDatabase.h"
#include "game/menus/ShopManager.h"
#include "game/results/DailyRoster.h"
#include "game/results/StyleDailyTask.h"

namespace game {

namespace {
constexpr float kBarPerTask = 0.2f;
constexpr engine::Color kWhite{1, 1, 1, 1};
}  // namespace

// The reset comes before the refresh and the count, so that both work from the new day's flags
// rather than yesterday's.
void DailyRosterManager::PopulateDailyTasks() {
    Player* player = Player::Instance();
    DailyRoster* roster = DailyRoster::Instance();
    if (!player || !roster) return;
    if (player->hasDailyReset) {
        for (DailyTask& task : roster->dailyTasks) {
            task.currentValue = 0;
            task.hasClaimed = false;
            task.hasUnlocked = false;
        }
        // Cleared once used, so that opening the screen again the same day keeps the collected
        // flags and the drawn reward.
        player->hasDailyReset = false;
        if (shopID.empty())
            engine::Log::Error("DailyRosterManager: no shopID to draw the day's reward from; it stays shop item " +
                               std::to_string(player->dailyPackShopID));
        else
            player->dailyPackShopID = shopID[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(shopID.size())))];
    }
    // An ID of 0 means that no reward has been drawn, for instance when the list above was empty
    // on a player who never had one.
    if (player->dailyPackShopID == 0) player->dailyPackShopID = kDefaultShopID;
    // The counters live on the player, so this overwrites the zeros set by the reset with whatever
    // the player holds.
    roster->UpdateRosterTasks();
    // Rebuilt from the flags on each opening, because a count left from the last opening would
    // otherwise be added to.
    dailyCount = 0;
    for (const DailyTask& task : roster->dailyTasks)
        if (task.hasClaimed) ++dailyCount;
    // Drawn before the prefab check, so the bar and the badge are right even when no rows can be
    // made.
    ShowCount();
    ShowReward();
    if (!dailyTaksPrefab || !dailyTasksContent) {
        engine::Log::Error("DailyRosterManager: no dailyTaksPrefab or dailyTasksContent assigned; no tasks are listed");
        return;
    }
    for (size_t i = 0; i < roster->dailyTasks.size(); ++i) {
        // A copy, so the row is styled from the task as it stood here even if the roster's record
        // changes meanwhile.
        const DailyTask task = roster->dailyTasks[i];
        engine::GameObject* object = engine::Instantiate(dailyTaksPrefab.Get(), dailyTasksContent.Get());
        object->SetActive(true);
        StyleDailyTask* row = object->GetComponent<StyleDailyTask>();
        if (!row) continue;
        // Set before Style, so the row can already reach this screen while it is being styled.
        row->dailyRosterManager = engine::Ref<DailyRosterManager>(this);
        row->dailyTaskName = task.taskName;
        row->currentValue = task.currentValue;
        row->maxValue = task.maxValue;
        row->Style(static_cast<int>(i), task);
    }
}

void DailyRosterManager::OnDisable() {
    if (!dailyTasksContent) return;
    // Gone from the screen now, last first; the objects themselves go at the end of the frame.
    auto& rows = dailyTasksContent->gameObject()->children();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        (*row)->SetActive(false);
        engine::Destroy(row->get());
    }
}

// Moves the bar and its label only; the badge keeps its look until ShowReward runs.
void DailyRosterManager::CountTask() {
    ++dailyCount;
    ShowCount();
}

void DailyRosterManager::ShowCount() {
    // Three counted tasks fill 0.2 * 3 = 0.6 of the bar and read "3 / 5".
    if (fillImage) fillImage->SetFillAmount(kBarPerTask * static_cast<float>(dailyCount));
    if (dailyCountText) dailyCountText->SetText(std::to_string(dailyCount) + " / " + std::to_string(kTasksToFill));
}

// Judged on the count of tasks, not on the bar's sum of fifths.
void DailyRosterManager::ShowReward() {
    const Player* player = Player::Instance();
    const bool ready = IsFull() && player && !player->hasClaimedDailyReward;
    if (korvanBadgeGlow) korvanBadgeGlow->SetActive(ready);
    if (korvanBadge) {
        korvanBadge->color = ready ? kWhite : korvanBadgeInactive;
        // Where the badge is the reward's button, a dimmed badge cannot be pressed either.
        if (auto* button = korvanBadge->GetComponent<engine::Button>()) button->interactable = ready;
    }
    if (dailyRewardAnim) dailyRewardAnim->SetBool("Pulse", ready);
}

// Checks the conditions again itself, so a call that does not come from a lit badge grants
// nothing.
void DailyRosterManager::ClaimDailyReward() {
    Player* player = Player::Instance();
    if (!player || player->hasClaimedDailyReward || !IsFull()) return;
    const MainMenuCanvas* menu = MainMenuCanvas::Instance();
    ShopManager* shop = menu ? menu->shopManager.TryGet() : nullptr;
    const std::shared_ptr<BaseShop> source = ShopDatabase::FindByID(player->dailyPackShopID);
    if (!shop || !source) {
        // Without the shop or its item the reward waits, unclaimed, so nothing is lost.
        engine::Log::Warning("DailyRosterManager: there is no shop or no shop item " +
                             std::to_string(player->dailyPackShopID) +
                             " to grant the day's reward; it waits");
        return;
    }
    // A separate item with a cost of 0 is handed over, so the shop's own record keeps its price.
    auto reward = std::make_shared<BaseShop>();
    reward->cost = 0;
    reward->currencyType = source->currencyType;
    reward->shopType = source->shopType;
    reward->cardPacks = source->cardPacks;
    shop->CollectDailyReward(reward);
    // Set after the item has been handed over and before ShowReward, which reads the flag to dim
    // the badge.
    player->hasClaimedDailyReward = true;
    ShowReward();
}

}  // namespace game
