/*
 * Runs a timed offer from a start time kept in the player and a countdown kept in this component.
 * Enabling the panel stamps the start once, guarded by a stored preference, and then works out the
 * seconds left. Each update counts them down and tells the main menu whether the deal is active.
 * When they run out, the item loses its special offer, the stored start goes to 0 and the panel
 * switches itself off.
 */
#include "game/menus/FrontPageDeal.h"

#include "engine/loop/Time.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/GameTimeManager.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/menus/ClockSetBack.h"
#include "game/menus/Countdown.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/MenuSound.h"
#include "game/menus/ShopDatabase.h"
#include "game/menus/ShopItem.h"
#include "game/menus/ShopManager.h"

namespace game {

namespace {
void SetDealActive(bool active) {
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->isFrontPageDealActive = active;
}
}  // namespace

void FrontPageDeal::StartDeal() {
    started_ = true;
    ShopItem* item = GetComponent<ShopItem>();
    if (!item) item = gameObject()->AddComponent<ShopItem>();
    item->id = shopID;
    shopItem = engine::Ref<ShopItem>(item);
    // The preference outlives the run, so a later run keeps the saved start instead of granting a
    // fresh period.
    if (engine::Preferences::GetInt("FrontPageDeal") != 0) return;
    Player* player = Player::Instance();
    if (!player) return;
    player->SetFrontPageDealStartTime(GameTimeManager::GetEpochTime());
    engine::Preferences::SetInt("FrontPageDeal", 1);
    // Saved at once: a game that ended before its next save would find the deal long over.
    if (SaveAndLoadManager* saver = SaveAndLoadManager::Instance()) saver->SaveKorvanDeck();
}

void FrontPageDeal::OnEnable() {
    if (!started_) StartDeal();
    GetDealTimer();
}

void FrontPageDeal::GetDealTimer() {
    Player* player = Player::Instance();
    if (!player) return;
    // A start of 0 marks an ended deal and is left alone. The subtraction below then takes away
    // the whole epoch time, so the result is far below zero and the next update ends the deal
    // again.
    if (player->GetFrontPageDealStartTime() != 0)
        player->SetFrontPageDealStartTime(
            ClockSetBack::NotAfterNow(player->GetFrontPageDealStartTime(), "the front-page deal"));
    // With the default length, a deal begun 3600 seconds ago has 259200 - 3600 = 255600 seconds
    // left.
    packTimer = frontPageDealTimer -
                static_cast<float>(GameTimeManager::GetEpochTime() - player->GetFrontPageDealStartTime());
    timerReady = true;
}

void FrontPageDeal::Update() {
    if (!timerText || !timerReady) return;
    if (packTimer > 0) {
        SetDealActive(true);
        packTimer -= engine::Time::deltaTime();
        const Countdown left = Countdown::Of(packTimer);
        timerText->SetText(engine::Format("{0}:{1}:{2:D2}", left.totalHours, left.minutes, left.seconds));
        return;
    }
    SetDealActive(false);
    if (!hasSetPriceToFullPrice) SetShopItemFullPrice();
}

void FrontPageDeal::SetShopItemFullPrice() {
    SetDealActive(false);
    hasSetPriceToFullPrice = true;
    if (const auto item = ShopDatabase::FindByID(shopID))
        item->specialOffer = false;
    else
        engine::Log::Error("FrontPageDeal: shop item " + std::to_string(shopID) + " is not in the catalogue");
    if (Player* player = Player::Instance()) player->SetFrontPageDealStartTime(0);
    gameObject()->SetActive(false);
}

void FrontPageDeal::OnDealsButtonPressed() {
    if (ShopManager* shop = shopManager.TryGet()) shop->SetItemToPurchase(shopItem.TryGet());
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
}

}  // namespace game
