// The shop's two free gifts once the tutorial is done: the daily pack, once a day after chapter 6, and the
// four-hour gift from level 2; their tiles, their reminders, and a clock set back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "engine/platform/services/LocalNotifications.h"
#include "game/core/GameTimeManager.h"
#include "tests/game/menus/ShopWorld.h"

using namespace game;
using shoptest::ShopWorld;

namespace {
constexpr double kDay = 86400;

struct Gifts : ShopWorld {
    Gifts(int level, bool chapterSixDone) {
        player->level = level;
        engine::Preferences::SetInt("PostTutorial", 1);
        encounters->FindByID(6)->scenario.hasCompleted = chapterSixDone;
        Open();
    }
    // The daily pack's tile and the four-hour gift's, the first kit tile.
    ShopItem* Daily() const { return shop->shopItems.front()->GetComponent<ShopItem>(); }
    ShopItem* FourHour() const {
        return shop->shopItems.at(shop->cardPacks.size())->GetComponent<ShopItem>();
    }
    // Reminders that have come by now, in order.
    std::vector<std::string> Reminders() {
        auto& notifications = dynamic_cast<engine::LocalNotifications&>(engine::Notifications::Current());
        notifications.DeliverDue();
        std::vector<std::string> texts;
        for (const auto& n : notifications.Delivered()) texts.push_back(n.text);
        return texts;
    }
};
}  // namespace

TEST(FreeGifts, TheFourHourGiftComesBackOnlyAfterItsWait) {
    Gifts w(2, false);
    ShopItem* gift = w.FourHour();
    ASSERT_TRUE(ShopWorld::Pressable(*gift));
    EXPECT_EQ(ShopWorld::TextOf(gift->inGameCostText), "Free");
    gift->OnItemToPurchaseButtonPressed();
    EXPECT_EQ(w.player->GetPurchasedFourHourPackStartTime(), GameTimeManager::GetEpochTime());
    EXPECT_NE(w.player->fourHourPackCardID, -1);  // the card it gave, for the taken tile's picture
    gift = w.FourHour();
    EXPECT_FALSE(ShopWorld::Pressable(*gift));
    EXPECT_TRUE(w.Shows(gift->purchasedTextObject));
    w.engine->RunFrame();
    EXPECT_EQ(ShopWorld::TextOf(gift->purchasedTextTimer), "3:59:59");
    EXPECT_EQ(engine::Preferences::GetInt("FirstTimeFourHour"), 1);

    w.clock->Advance(14400);  // to the second: still taken
    w.Open();
    EXPECT_FALSE(ShopWorld::Pressable(*w.FourHour()));
    w.clock->Advance(1);
    w.Open();
    EXPECT_TRUE(ShopWorld::Pressable(*w.FourHour()));
    EXPECT_EQ(w.Reminders(), std::vector<std::string>{"4 Hour Gift Available!"});
}

TEST(FreeGifts, TheDailyPackIsOfferedOnceADayOfTheMonthAfterChapterSix) {
    {
        Gifts before(1, false);
        EXPECT_FALSE(before.Daily()->gameObject()->activeSelf());
        EXPECT_EQ(ShopWorld::TextOf(before.shop->cardPackAmountText), "9");
    }
    Gifts w(1, true);
    ASSERT_TRUE(ShopWorld::Pressable(*w.Daily()));
    engine::Random::ScriptInts({100, 100, 100, 0, 3});  // the first Common card, three copies
    w.Daily()->OnItemToPurchaseButtonPressed();
    ShopItem* daily = w.Daily();
    EXPECT_FALSE(ShopWorld::Pressable(*daily));
    EXPECT_EQ(daily->artwork->sprite, w.cards->FindByID(w.player->dailyPackItemCardID)->artwork);
    EXPECT_TRUE(w.Shows(daily->numberOfPacksMultipliers[1]));  // x3
    EXPECT_TRUE(w.shop->hasPurchasedDailyGift);
    // A month later on the same day it counts as taken; the day after it is offered again.
    w.clock->Advance(31 * kDay);
    w.Open();
    EXPECT_FALSE(ShopWorld::Pressable(*w.Daily()));
    w.clock->Advance(kDay);
    w.Open();
    EXPECT_TRUE(ShopWorld::Pressable(*w.Daily()));
    EXPECT_EQ(w.Reminders(), std::vector<std::string>{"Daily Gift Available!"});
}

TEST(FreeGifts, AClockSetBackNeitherGivesAGiftTwiceNorKeepsItAway) {
    Gifts w(2, true);
    engine::Random::ScriptInts({100, 100, 100, 0, 1});
    w.Daily()->OnItemToPurchaseButtonPressed();
    w.FourHour()->OnItemToPurchaseButtonPressed();
    const int taken = GameTimeManager::GetEpochTime();

    // A day back: neither gift is offered again, and the four-hour gift's wait starts from now.
    w.clock->Advance(-kDay);
    w.Open();
    EXPECT_FALSE(ShopWorld::Pressable(*w.Daily()));
    EXPECT_FALSE(ShopWorld::Pressable(*w.FourHour()));
    EXPECT_EQ(w.player->GetPurchasedFourHourPackStartTime(), taken - kDay);
    EXPECT_LE(w.FourHour()->packTimer, 14400);
    // Four hours on by the clock the four-hour gift is back, and at the next midnight the daily pack.
    w.clock->Advance(14401);
    w.Open();
    EXPECT_TRUE(ShopWorld::Pressable(*w.FourHour()));
    EXPECT_FALSE(ShopWorld::Pressable(*w.Daily()));
    w.clock->Advance(8 * 3600);  // past midnight
    w.Open();
    EXPECT_TRUE(ShopWorld::Pressable(*w.Daily()));
}

TEST(FreeGifts, PausingRemindsOfEachGiftNotTaken) {
    struct Case {
        int tutorial, level;
        size_t reminders;
    };
    for (const Case c : {Case{1, 1, 1}, Case{1, 2, 2}, Case{0, 2, 0}}) {
        Gifts w(c.level, false);
        engine::Preferences::SetInt("Tutorial", c.tutorial);
        w.shop->OnApplicationPause(true);
        w.clock->Advance(5);
        const auto reminders = w.Reminders();
        EXPECT_EQ(reminders.size(), c.reminders) << c.tutorial << " " << c.level;
        for (const auto& text : reminders) EXPECT_EQ(text, "Hey Rookie, you forgot to open a Gift!");
    }
}

TEST(FreeGifts, TheFourHourGiftIsOneOfItsThreeItemsDrawnAtEachBuild) {
    Gifts w(2, false);
    std::set<int> drawn;
    for (int build = 0; build < 30; ++build) {
        w.Open();
        drawn.insert(w.shop->consumables.front()->id);
        int gifts = 0;
        for (const auto& item : w.shop->consumables)
            gifts += item->id == 0 || item->id == 31 || item->id == 32;
        EXPECT_EQ(gifts, 1);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 31, 32}));
}
