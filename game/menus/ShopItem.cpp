/*
 * Handles a tile's press, its gift countdown and its count badge. A press hands the tile to the
 * shop controller, and a free item is confirmed in the same call. While showTimer is set, Update
 * counts packTimer down and then schedules one RefreshUI, which makes the controller look at its
 * tiles again.
 */
#include "game/menus/ShopItem.h"

#include "engine/loop/Time.h"
#include "engine/platform/Format.h"
#include "game/core/GameTimeManager.h"
#include "game/core/Player.h"
#include "game/menus/Countdown.h"
#include "game/menus/MenuSound.h"
#include "game/menus/ShopManager.h"

namespace game {

namespace {
// Badge entries past x50, by the count each shows.
constexpr int kHundreds[] = {100, 200, 300, 400, 500};
constexpr int kFirstHundredBadge = 49;
}  // namespace

void ShopItem::ShowMultiplier(const std::vector<engine::Ref<engine::GameObject>>& badges, int count) {
    for (const auto& badge : badges)
        if (badge) badge->SetActive(false);
    int index = -1;
    // Entry 0 is x2, so 50 copies show entry 48 and 100 copies entry 49; 75 copies show no badge.
    if (count >= 2 && count <= 50) index = count - 2;
    for (int i = 0; i < 5; ++i)
        if (count == kHundreds[i]) index = kFirstHundredBadge + i;
    if (index >= 0 && index < static_cast<int>(badges.size()) && badges[static_cast<size_t>(index)])
        badges[static_cast<size_t>(index)]->SetActive(true);
}

void ShopItem::OnItemToPurchaseButtonPressed() {
    if (!shouldProcessClick) return;
    ShopManager* shop = manager.TryGet();
    if (!shop) return;
    if (cost <= 0) {
        // Must come first: the confirmation acts on the item the controller holds.
        shop->SetItemToPurchase(this);
        shop->OnYesButtonPressed();
    } else if (purchaseWindow) {
        shop->SetItemToPurchase(this);
    }
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
}

void ShopItem::GetPackTime() {
    const Player* player = Player::Instance();
    const int start = player ? player->GetPurchasedFourHourPackStartTime() : 0;
    // With the gift taken 3600 seconds ago and the default wait, 14400 - 3600 leaves 10800
    // seconds.
    packTimer = fourHourTimer - static_cast<float>(GameTimeManager::GetEpochTime() - start);
}

void ShopItem::RefreshUI() {
    if (ShopManager* shop = manager.TryGet()) shop->UpdateUI();
    refreshUI = false;
}

void ShopItem::Update() {
    if (!showTimer) return;
    if (packTimer > 0) {
        packTimer -= engine::Time::deltaTime();
        if (purchasedTextTimer) {
            const Countdown left = Countdown::Of(packTimer);
            purchasedTextTimer->SetText(
                engine::Format("{0}:{1}:{2:D2}", left.hours, left.minutes, left.seconds));
        }
    } else if (!refreshUI) {
        // Keeps the following frames from scheduling the call again; RefreshUI clears it.
        refreshUI = true;
        Invoke("RefreshUI", 0.5f);
    }
}

}  // namespace game
