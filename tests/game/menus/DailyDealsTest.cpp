// The shop's five daily deals: drawn when the day of the month changes, priced by copies at the player's
// level, bought once a day with Eagles on the card's detail panel.
#include "game/menus/DailyDealsManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/deckbuilder/UIUpgradeManager.h"
#include "game/menus/DailyDealItem.h"
#include "tests/game/menus/ShopWorld.h"

using namespace game;
using shoptest::ShopWorld;

namespace {
constexpr double kDay = 86400;

struct Deals : ShopWorld {
    DailyDealsManager* deals = nullptr;
    explicit Deals(int level) {
        player->level = level;
        deals = shop->dailyDealsManager.TryGet();
        Open();
    }
    std::vector<int> Cards() const {
        return {player->dailyCommonCardID, player->dailyUncommonCardID, player->dailyRareCardID,
                player->dailyEpicCardID, player->dailySpecialCardID};
    }
    DailyDealItem* Tile(size_t slot) const {
        return deals->dailyDeals.at(slot)->GetComponent<DailyDealItem>();
    }
};
}  // namespace

TEST(DailyDeals, NewDealsComeWhenTheDayOfTheMonthChanges) {
    Deals w(10);
    const std::vector<int> first = w.Cards();
    for (int id : first) EXPECT_NE(id, 0);
    EXPECT_EQ(w.deals->dailyDeals.size(), 5u);
    EXPECT_EQ(w.cards->FindByID(first[4])->cardType, CardType::Trait);
    w.player->hasPurchasedDailyRare = true;
    w.Open();
    EXPECT_EQ(w.Cards(), first);
    EXPECT_TRUE(w.Tile(2)->hasPurchased);
    // The same day a month later is the same day; a save without its trait deal gets that one alone.
    w.clock->Advance(31 * kDay);
    w.player->dailySpecialCardID = 0;
    w.Open();
    const std::vector<int> later = w.Cards();
    EXPECT_EQ(std::vector<int>(later.begin(), later.begin() + 4),
              std::vector<int>(first.begin(), first.begin() + 4));
    EXPECT_NE(w.player->dailySpecialCardID, 0);
    EXPECT_TRUE(w.player->hasPurchasedDailyRare);
    // A clock set back a day draws nothing; the next day draws all five and clears what was bought.
    w.clock->Advance(-kDay);
    w.Open();
    EXPECT_TRUE(w.player->hasPurchasedDailyRare);
    w.clock->Advance(13 * 3600);  // past the next midnight by the clock
    w.Open();
    EXPECT_FALSE(w.player->hasPurchasedDailyRare);
}

TEST(DailyDeals, ADealIsBoughtOnceWithEaglesOnTheCardsPanel) {
    Deals w(10);
    DailyDealItem* common = w.Tile(0);
    const auto card = common->item;
    const int copies = common->cardAmount;
    ASSERT_GT(copies, 0);
    EXPECT_EQ(common->itemCost, copies * w.deals->commonCost);
    // Short of Eagles: refused, the panel closed, nothing bought.
    w.Funds(0, common->itemCost - 1);
    common->PurchaseItem();
    EXPECT_TRUE(w.Shows(UIUpgradeManager::Instance()->upgradeCardScreen));
    w.shop->OnYesButtonPressed();
    EXPECT_EQ(ShopWorld::TextOf(w.shop->purchaseResultDescriptionText),
              "Not enough Eagles!\nBuy an Eagle pack to get some more!");
    EXPECT_FALSE(w.Shows(UIUpgradeManager::Instance()->upgradeCardScreen));
    EXPECT_FALSE(w.player->hasPurchasedDailyCommon);
    w.shop->OnContinueButtonPressed();
    // Enough: the Eagles paid, the copies given, the deal bought for today.
    w.Funds(0, common->itemCost);
    const int experience = card->currentXpCount;
    w.Tile(0)->PurchaseItem();
    EXPECT_EQ(ShopWorld::TextOf(UIUpgradeManager::Instance()->cardNameText), card->cardName);
    w.shop->OnYesButtonPressed();
    EXPECT_EQ(w.player->judgeJewels, 0);
    EXPECT_EQ(card->currentXpCount, experience + copies);
    EXPECT_TRUE(w.player->hasPurchasedDailyCommon);
    EXPECT_TRUE(w.Tile(0)->hasPurchased);
    EXPECT_FALSE(w.Tile(0)->itemButton->interactable);
    EXPECT_TRUE(w.Shows(w.Tile(0)->itemPurchasedText));
}

TEST(DailyDeals, ATileFollowsTheLevelTable) {
    Deals w(1);
    w.deals->levelMultipliers = {{4, 3, 2, 1, 1, 1}};
    w.Open();
    DailyDealItem* common = w.Tile(0);
    EXPECT_EQ(common->cardAmount, 3);
    EXPECT_TRUE(w.Shows(common->multipliers[1]));  // x3
    EXPECT_FALSE(w.Shows(common->lockedObj));
    DailyDealItem* rare = w.Tile(2);
    EXPECT_TRUE(w.Shows(rare->lockedObj));
    EXPECT_EQ(ShopWorld::TextOf(rare->lockedObjText), "\nUNLOCK AT LEVEL 5");
    EXPECT_FALSE(rare->itemButton->interactable);
    for (const auto& badge : rare->multipliers) EXPECT_FALSE(w.Shows(badge));
    // The trait deal shows its card's own rarity at the trait price.
    DailyDealItem* trait = w.Tile(4);
    EXPECT_EQ(ShopWorld::TextOf(trait->cardRarityText), engine::EnumName(trait->item->cardRarity));
    EXPECT_EQ(trait->itemCost, w.deals->specialCost * trait->cardAmount);
    // Past the table's last level a deal has no copies and is not sold.
    w.player->level = 5;
    w.Open();
    EXPECT_EQ(w.Tile(0)->cardAmount, 0);
    w.Tile(0)->PurchaseItem();
    EXPECT_FALSE(w.Shows(UIUpgradeManager::Instance()->upgradeCardScreen));
}

TEST(DailyDeals, TheMk1CardsWaitForTheirPack) {
    Deals w(10);
    auto mk1 = [&] {
        for (int id : {w.player->dailyCommonCardID, w.player->dailyUncommonCardID})
            if (id >= 93 && id <= 98) return true;
        return false;
    };
    bool offered = false;
    for (int day = 0; day < 40; ++day) {
        w.clock->Advance(kDay);
        w.Open();
        offered = offered || mk1();
    }
    EXPECT_FALSE(offered);
    w.player->hasPurchasedMK1Pack = true;
    for (int day = 0; day < 40 && !offered; ++day) {
        w.clock->Advance(kDay);
        w.Open();
        offered = mk1();
    }
    EXPECT_TRUE(offered);
}
