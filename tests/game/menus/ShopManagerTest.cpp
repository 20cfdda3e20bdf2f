/*
 * Buys from the shop as a player does and checks the balance, the cards, the windows and the
 * sounds that follow. A test adds its items and sets the funds, opens the shop, which builds the
 * tiles and clears the recorded sounds, and then presses a tile and the window's yes. An item
 * added after Open needs another Open to get its tile, and Buy may only be used for an item that
 * has one. Eagles are kept in the player's judgeJewels, apart from the credits.
 */
#include "game/menus/ShopManager.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/menus/ShopWorld.h"

using namespace game;
using shoptest::Item;
using shoptest::ShopWorld;

namespace {
constexpr int kJab = 0;  // a locked Common Action card of the shipped table

// Counts from the last Open, which clears the recorder, so sounds of the menu starting up do not
// matter.
bool Heard(const ShopWorld& w, const std::string& clip) {
    return w.Recorder().Count(clip) > 0;
}
}  // namespace

TEST(ShopPurchase, APriceIsPaidOnlyWhenTheBalanceCoversIt) {
    struct Case {
        // The balance is held against the full price, but only whole units are taken: 99.5 from
        // 100 takes 99 and leaves 1, while 100.5 is refused at 100 although its whole part would
        // be covered.
        float price;
        CurrencyType currency;
        int balance;
        int left;  // what is left; the balance itself when refused
        // The text of the result window, or null when the purchase should go through; the
        // expectations below all turn on it.
        const char* refusal;
    };
    const Case cases[] = {
        {100, CurrencyType::Credits, 100, 0, nullptr},
        {100, CurrencyType::Credits, 99, 99, "Not enough Credits!\nBuy Missing Credits?"},
        {99.5f, CurrencyType::Credits, 100, 1, nullptr},  // a price in parts is paid in whole credits
        {100.5f, CurrencyType::Credits, 100, 100, "Not enough Credits!\nBuy Missing Credits?"},
        {10, CurrencyType::Eagles, 10, 0, nullptr},
        {10, CurrencyType::Eagles, 9, 9, "Not enough Eagles!\nBuy an Eagle pack to get some more!"},
    };
    for (const Case& c : cases) {
        ShopWorld w;
        w.Add(Item(60, ShopType::CardPack, c.price, c.currency, {kJab}));
        const bool credits = c.currency == CurrencyType::Credits;
        // The other currency is left at zero, so a price charged to the wrong balance would show.
        w.Funds(credits ? c.balance : 0, credits ? 0 : c.balance);
        w.Open();
        w.Buy(60);
        const std::string at = std::to_string(c.price) + " from " + std::to_string(c.balance);
        EXPECT_EQ(credits ? w.player->credits : w.player->judgeJewels, c.left) << at;
        const auto jab = w.cards->FindByID(kJab);
        // The card starts locked in each fresh world, so being unlocked means that this purchase
        // delivered it.
        EXPECT_EQ(jab->isUnlocked, c.refusal == nullptr) << at;
        EXPECT_EQ(w.Shows(w.shop->purchaseResultWindow), c.refusal != nullptr) << at;
        EXPECT_EQ(ShopWorld::TextOf(w.shop->purchaseResultDescriptionText), c.refusal ? c.refusal : "") << at;
        EXPECT_EQ(Heard(w, "MainMenuError"), c.refusal != nullptr) << at;
        EXPECT_EQ(Heard(w, "PurchaseConfirmed"), c.refusal == nullptr) << at;
    }
}

TEST(ShopPurchase, ConfirmingAgainNeverTakesTheBalanceBelowZero) {
    ShopWorld w;
    w.Add(Item(60, ShopType::CardPack, 100, CurrencyType::Credits, {kJab}));
    // Enough for one purchase at 100 but not for two: the first leaves 50, and the second yes must
    // be refused.
    w.Funds(150, 0);
    w.Open();
    w.Buy(60);
    w.shop->OnYesButtonPressed();  // the same confirmation once more
    EXPECT_EQ(w.player->credits, 50);
    EXPECT_TRUE(w.Shows(w.shop->purchaseResultWindow));
    // A balance too large for single precision does not pass by rounding.
    w.shop->OnContinueButtonPressed();
    // The price is 2 to the 25th and the balance one less. Single precision has 24 significant
    // bits, so the balance would round up to the price and pass if the two were compared as
    // floats.
    w.Add(Item(61, ShopType::CardPack, 33554432.0f, CurrencyType::Eagles, {kJab}));
    w.Funds(0, 33554431);
    w.Open();
    w.Buy(61);
    EXPECT_EQ(w.player->judgeJewels, 33554431);
}

TEST(ShopPurchase, AnOfferShowsOnPackTilesAndIsPaidForPacksAndKits) {
    ShopWorld w;
    for (auto [id, type] : {std::pair{60, ShopType::CardPack}, std::pair{61, ShopType::Consumables}}) {
        auto item = w.Add(Item(id, type, 100, CurrencyType::Credits, {kJab}));
        item->specialOffer = true;
        item->specialOfferCost.discountCost = 80;
    }
    w.Funds(1000, 0);
    w.Open();
    EXPECT_EQ(ShopWorld::TextOf(w.Tile(60)->inGameCostText), "80");
    EXPECT_TRUE(w.Shows(w.Tile(60)->specialOfferObj));
    // A kit's tile keeps the full price and shows no offer; its discount appears only in the
    // purchase window and in what is paid.
    EXPECT_EQ(ShopWorld::TextOf(w.Tile(61)->inGameCostText), "100");
    EXPECT_FALSE(w.Shows(w.Tile(61)->specialOfferObj));
    for (int id : {60, 61}) {
        // Pressed step by step instead of through Buy, to read the window's price before it is
        // confirmed.
        w.Tile(id)->OnItemToPurchaseButtonPressed();
        EXPECT_EQ(ShopWorld::TextOf(w.shop->purchaseInGameCurrencyText), "80") << id;
        w.shop->OnYesButtonPressed();
    }
    // Both items were paid at the offer price: 1000 - 80 - 80 = 840.
    EXPECT_EQ(w.player->credits, 840);
}

TEST(ShopPurchase, AFreeTileIsTakenAtOnceWithoutTheWindow) {
    ShopWorld w;
    w.Add(Item(62, ShopType::Consumables, 0, CurrencyType::NotSet, {31}));  // a Med Pack
    w.Funds(0, 0);
    // Read before the purchase, so the test does not depend on how many Med Packs the player
    // starts with.
    const int medPacks = w.cards->FindByID(31)->quantityInInventory;
    w.Open();
    EXPECT_EQ(ShopWorld::TextOf(w.Tile(62)->inGameCostText), "Free");
    w.Tile(62)->OnItemToPurchaseButtonPressed();
    EXPECT_FALSE(w.Shows(w.shop->purchaseWindow));
    EXPECT_EQ(w.cards->FindByID(31)->quantityInInventory, medPacks + 1);
    EXPECT_TRUE(Heard(w, "PopupAppear"));
    EXPECT_TRUE(Heard(w, "GeneralSelect"));
    EXPECT_FALSE(Heard(w, "PurchaseConfirmed"));
}

TEST(ShopPurchase, TheMk1PackBoughtWithEaglesCountsForItsCommendationAndOpensItsCards) {
    for (CurrencyType currency : {CurrencyType::Eagles, CurrencyType::Credits}) {
        ShopWorld w;
        // The item found is the catalogue's own, so the change holds for the shop. It is made
        // before Open, and the run with credits is the control: same cards, no progress for the
        // commendation.
        ShopDatabase::FindByID(27)->currencyType = currency;
        w.Funds(1000, 1000);
        w.Open();
        w.Buy(27);
        const bool eagles = currency == CurrencyType::Eagles;
        EXPECT_EQ(w.player->purchaseProgress, eagles ? 1 : 0);
        EXPECT_EQ(w.player->hasPurchasedMK1Pack, eagles);
        for (int id = 93; id <= 98; ++id) EXPECT_TRUE(w.cards->FindByID(id)->isUnlocked) << id;
    }
}

TEST(ShopPurchase, AnItemThatCannotBeSoldHasNoTileAndTakesNothing) {
    ShopWorld w;
    w.Add(Item(63, ShopType::CardPack, 5, CurrencyType::Credits, {4000}));
    w.Funds(100, 0);
    w.Open();
    // With no tile there is nothing to press, and Buy would read through null, so the second
    // attempt goes through CollectDailyReward.
    EXPECT_EQ(w.Tile(63), nullptr);
    // Nor through the daily roster's reward, a copy the shop is handed.
    w.shop->CollectDailyReward(Item(63, ShopType::CardPack, 5, CurrencyType::Credits, {4000}));
    EXPECT_EQ(w.player->credits, 100);
    EXPECT_FALSE(Heard(w, "PurchaseConfirmed"));
}

TEST(ShopPurchase, CreditsBoughtWithEaglesShowTheirOverlayAndNoCards) {
    ShopWorld w;
    // Exactly the price of the bundle, so both balances move by a known amount: 5 Eagles down to
    // 0, and credits from 0 up to 500.
    w.Funds(0, 5);
    w.Open();
    ASSERT_TRUE(w.Tile(40));
    EXPECT_EQ(ShopWorld::TextOf(w.Tile(40)->amountText), "500");
    w.Buy(40);
    EXPECT_EQ(w.player->judgeJewels, 0);
    EXPECT_EQ(w.player->credits, 500);
    EXPECT_TRUE(w.Shows(w.shop->purchaseNoWindow));
    EXPECT_FALSE(w.Shows(w.shop->purchaseWindow));
    EXPECT_FALSE(w.Shows(w.menu->packResultAnimObj));
    w.engine->RunFor(2);  // its animation takes it away
    EXPECT_FALSE(w.Shows(w.shop->purchaseNoWindow));
    // The credits have also reached the save data, not just the live player.
    EXPECT_EQ(game::SaveAndLoadManager::Instance()->saveData.credits, 500);
}
