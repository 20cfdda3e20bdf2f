// The home screen's deal: 72 hours from the game's first start, its countdown, its window, its end.
#include "game/menus/FrontPageDeal.h"

#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "game/core/GameTimeManager.h"
#include "tests/game/menus/ShopWorld.h"

using namespace game;
using shoptest::ShopWorld;

namespace {
struct Deal : ShopWorld {
    FrontPageDeal* deal = nullptr;
    Deal() { deal = menu->frontPageDeal->GetComponent<FrontPageDeal>(); }
    // As the start-up shows it once the player is loaded.
    void Show() {
        menu->frontPageDeal->SetActive(true);
        engine->RunFrame();
    }
    std::string Timer() const { return TextOf(deal->timerText); }
};
}  // namespace

TEST(FrontPageDeal, TheDealRunsSeventyTwoHoursFromTheFirstStart) {
    Deal w;
    w.Show();
    EXPECT_EQ(w.Timer(), "71:59:59");
    EXPECT_TRUE(w.menu->isFrontPageDealActive);
    EXPECT_EQ(w.player->GetFrontPageDealStartTime(), GameTimeManager::GetEpochTime());
    EXPECT_EQ(engine::Preferences::GetInt("FrontPageDeal"), 1);
    EXPECT_EQ(SaveAndLoadManager::Instance()->saveData.hasSetFrontPageDealStartTime,
              GameTimeManager::GetEpochTime());
    // Shown again later, it counts from the stored start.
    w.menu->frontPageDeal->SetActive(false);
    w.clock->Advance(259200 - (2 * 3600 + 45 * 60 + 10) - 1);
    w.Show();
    EXPECT_EQ(w.Timer(), "2:45:10");
    // Past its end: full price again, no start, no panel, and so in every later run.
    w.menu->frontPageDeal->SetActive(false);
    w.clock->Advance(3 * 3600);
    w.Show();
    EXPECT_FALSE(w.menu->frontPageDeal->activeSelf());
    EXPECT_FALSE(w.menu->isFrontPageDealActive);
    EXPECT_FALSE(ShopDatabase::FindByID(w.deal->shopID)->specialOffer);
    EXPECT_EQ(w.player->GetFrontPageDealStartTime(), 0);
}

TEST(FrontPageDeal, PressedItOpensThePurchaseWindowAtTheOfferPrice) {
    Deal w;
    w.Show();
    w.Funds(0, 100);
    w.deal->OnDealsButtonPressed();
    EXPECT_TRUE(w.Shows(w.shop->purchaseWindow));
    EXPECT_EQ(ShopWorld::TextOf(w.shop->purchaseHeadingText), "Elite Pack");
    EXPECT_EQ(ShopWorld::TextOf(w.shop->purchaseInGameCurrencyText), "30");
    w.shop->OnYesButtonPressed();
    EXPECT_EQ(w.player->judgeJewels, 70);
}

TEST(FrontPageDeal, AClockSetBackDoesNotLengthenTheDeal) {
    Deal w;
    w.Show();
    w.menu->frontPageDeal->SetActive(false);
    w.clock->Advance(-10 * 86400);
    w.Show();
    EXPECT_LE(w.deal->packTimer, 259200);
    EXPECT_EQ(w.player->GetFrontPageDealStartTime(), GameTimeManager::GetEpochTime());
}
