// What a shop item gives once its price is paid: the card draws by rarity, copies as card experience or
// quantity, the currencies of bundles, the reveal of the cards won and the save.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/menus/ScreenCollider.h"
#include "game/menus/ScreenSelect.h"
#include "tests/game/menus/ShopWorld.h"

using namespace game;
using shoptest::Item;
using shoptest::Roll;
using shoptest::ShopWorld;

namespace {
// One rolled card per entry, each with its chances.
std::shared_ptr<BaseShop> Rolled(int id, std::vector<RandomPacks> rolls) {
    auto item = Item(id, ShopType::CardPack, 0, CurrencyType::NotSet);
    item->cardPacks->front().randomCards = std::move(rolls);
    return item;
}

// Buys a free item of the test's own, its draws scripted.
void Open(ShopWorld& w, std::shared_ptr<BaseShop> item, std::vector<int> draws = {}) {
    w.Add(item);
    w.Open();
    if (!draws.empty()) engine::Random::ScriptInts(std::move(draws));
    w.Tile(item->id)->OnItemToPurchaseButtonPressed();
}

std::string Events(const ShopWorld& w) {
    std::ifstream in(w.folder.Path() / "events.jsonl");
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(CardPackOpening, EachRarityIsTriedWithARollOfItsOwnUntilOneWins) {
    ShopWorld w;
    const auto commons = w.cards->GetCardsByTypeAndRarity(CardType::Action, CardRarity::Common);
    const auto rares = w.cards->GetCardsByTypeAndRarity(CardType::Action, CardRarity::Rare);
    // Rare 10 %: a roll of 11 misses, so the Common chance rolls again (100 wins) and gives card 2 with
    // 3 copies (2 to 4 excluded).
    Open(
        w,
        Rolled(64, {Roll(CardType::Action, {{CardRarity::Rare, 10, 1, 2}, {CardRarity::Common, 100, 2, 4}})}),
        {11, 100, 2, 3});
    EXPECT_EQ(w.menu->packDuplicate.duplicateSelected, commons[2]);
    EXPECT_EQ(commons[2]->currentXpCount, 3);  // a card not owned is unlocked with one copy; these are XP
    EXPECT_EQ(commons[2]->quantityInInventory, 1);
    EXPECT_TRUE(commons[2]->isUnlocked);
    // A percentage of 0 never wins, not even with the lowest roll; 100 always does.
    Open(w,
         Rolled(65, {Roll(CardType::Action, {{CardRarity::Rare, 0, 1, 2}, {CardRarity::Rare, 100, 1, 2}})}),
         {1, 100, 0, 1});
    EXPECT_EQ(w.menu->packDuplicate.duplicateSelected, rares[0]);
}

TEST(CardPackOpening, CopiesOfOneCardAreOneEntryAndCountByTheCardsKind) {
    ShopWorld w;
    const auto jab = w.cards->FindByID(0);
    const auto medPack = w.cards->FindByID(31);
    const int medPacks = medPack->quantityInInventory;
    auto item = Item(66, ShopType::CardPack, 0, CurrencyType::NotSet, {0, 0, 31});
    Open(w, item);
    // Two copies of the Jab as experience, one Med Pack more in hand: the reveal shows each card once.
    // Two are what its first level needs, and the deck tab marks it as ready to level up.
    EXPECT_FALSE(w.Shows(w.menu->screenSelect->exclamationDeckObj));
    w.engine->RunFrame();
    EXPECT_TRUE(w.Shows(w.menu->screenSelect->exclamationDeckObj));
    EXPECT_EQ(jab->currentXpCount, 2);
    EXPECT_EQ(medPack->quantityInInventory, medPacks + 1);
    EXPECT_EQ(w.menu->packDuplicate.amountOfDuplicatesGiven, 2);
    EXPECT_EQ(w.TapThroughPackResults(), 2);
    // A daily deal of six copies is one entry too, and reports no purchase.
    w.shop->SetItemToPurchaseDailyDeal(jab, 0, CurrencyType::Eagles, 0, 6);
    w.shop->OnYesButtonPressed();
    EXPECT_EQ(jab->currentXpCount, 8);
    EXPECT_EQ(w.menu->packDuplicate.amountOfDuplicatesGiven, 6);
    const std::string events = Events(w);
    EXPECT_NE(events.find("\"PurchasedItem\":66"), std::string::npos) << events;
    EXPECT_EQ(events.find("\"PurchasedItem\":0"), std::string::npos) << events;
}

TEST(CardPackOpening, ARarityWithoutCardsPassesToTheNextAndTheMk1CardsWaitForTheirPack) {
    ShopWorld w;
    engine::LogCapture log;
    // No Legendary support card exists: the Common chance gives one.
    Open(w, Rolled(67, {Roll(CardType::SpecialAction,
                             {{CardRarity::Legendary, 100, 1, 2}, {CardRarity::Common, 100, 1, 2}})}));
    ASSERT_TRUE(w.menu->packDuplicate.duplicateSelected);
    EXPECT_EQ(w.menu->packDuplicate.duplicateSelected->cardRarity, CardRarity::Common);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no Legendary SpecialAction card to give"));

    // A hundred draws of every rarity never give a Mk1 card before the Mk1 pack is bought.
    std::vector<RandomPacks> many;
    for (int i = 0; i < 100; ++i)
        many.push_back(Roll(CardType::Action, {{CardRarity::Epic, 25, 1, 2},
                                               {CardRarity::Rare, 34, 1, 2},
                                               {CardRarity::Uncommon, 50, 1, 2},
                                               {CardRarity::Common, 100, 1, 2}}));
    auto mk1Won = [&] {
        for (int id = 93; id <= 98; ++id)
            if (w.cards->FindByID(id)->isUnlocked) return true;
        return false;
    };
    Open(w, Rolled(68, many));
    EXPECT_FALSE(mk1Won());
    w.player->hasPurchasedMK1Pack = true;
    Open(w, Rolled(69, many));
    EXPECT_TRUE(mk1Won());
}

TEST(CardPackOpening, BundlesAddTheirCurrencyWithoutAReveal) {
    ShopWorld w;
    auto eagles = Item(70, ShopType::JudgeJewels, 0, CurrencyType::NotSet);
    eagles->judgeJewels.numberofJewels = 25;
    auto offer = Item(71, ShopType::SpecialOffer, 0, CurrencyType::NotSet, {0});
    offer->judgeJewels.numberofJewels = 5;
    offer->credits.numberofCredits = 300;
    w.Funds(0, 0);
    w.shop->CollectDailyReward(eagles);
    EXPECT_EQ(w.player->judgeJewels, 25);
    EXPECT_FALSE(w.Shows(w.menu->packResultAnimObj));
    // A bundle of cards, Eagles and credits gives all three and shows its cards.
    w.shop->CollectDailyReward(offer);
    EXPECT_EQ(w.player->judgeJewels, 30);
    EXPECT_EQ(w.player->credits, 300);
    EXPECT_TRUE(w.Shows(w.menu->packResultAnimObj));
    EXPECT_EQ(SaveAndLoadManager::Instance()->saveData.judgeJewels, 30);
}

TEST(CardPackOpening, TheRevealShowsEachCardOnItsStageAndCountsTheExperienceUp) {
    ShopWorld w;
    const auto jab = w.cards->FindByID(0);
    jab->isUnlocked = true;
    jab->currentXpCount = 6;  // 9 of 10 after three copies
    (*jab->cardLevel)[0]->xpNeededForNextLevel = 10;
    // Three Jabs, a trait, an armour pack, a grenade-like support card and an interrogation card with no
    // stage of its own, which is passed over.
    Open(w, Item(72, ShopType::CardPack, 0, CurrencyType::NotSet, {0, 0, 0, 64, 32, 34, 47}));
    engine::Animator& anim = *w.menu->packResultAnim;
    w.engine->RunFrame();
    EXPECT_EQ(ShopWorld::TextOf(w.menu->actionCardNameText), "Jab");
    EXPECT_EQ(ShopWorld::TextOf(w.menu->actionCardMultiplierText), "x3");
    EXPECT_EQ(ShopWorld::TextOf(w.menu->actionCardRarity), "Common");
    EXPECT_EQ(ShopWorld::TextOf(w.menu->actionCardQuantityText), "7/10");  // from the count before the pack
    w.engine->RunFor(1.6f);
    EXPECT_EQ(ShopWorld::TextOf(w.menu->actionCardQuantityText), "9/10");
    EXPECT_FLOAT_EQ(w.menu->actionCardQuantityBar->transform()->localScale.x, 0.9f);

    std::vector<int> stages;
    for (int frame = 0; frame < 900 && w.Shows(w.menu->packResultAnimObj); ++frame) {
        const int state = anim.GetInteger("State");
        if (stages.empty() || stages.back() != state) stages.push_back(state);
        if (frame % 20 == 19)
            if (ScreenCollider* catcher = ScreenCollider::Current();
                catcher && catcher->gameObject()->activeSelf())
                catcher->OnPointerTapped();
        w.engine->RunFrame();
    }
    EXPECT_FALSE(w.Shows(w.menu->packResultAnimObj));
    // Action, then the trait (purple) ... as State values: the support card with a Special main effect
    // shows on the special stage in red.
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 2, -1}));
    EXPECT_EQ(w.menu->specialCardBack->color, w.menu->redActionCard);
    EXPECT_TRUE(w.menu->rayCaster->enabled());
}

TEST(CardPackOpening, AGiftRemembersTheCardItGave) {
    ShopWorld w;
    engine::Preferences::SetInt("PostTutorial", 1);
    w.encounters->FindByID(6)->scenario.hasCompleted = true;
    w.Open();
    // The daily pack rolls one action card; its card and copies are kept for its tile.
    engine::Random::ScriptInts(
        {100, 100, 100, 0, 3});  // Rare and Uncommon miss, the first Common card, 3 copies
    w.shop->shopItems.front()->GetComponent<ShopItem>()->OnItemToPurchaseButtonPressed();
    const auto won = w.menu->packDuplicate.duplicateSelected;
    ASSERT_TRUE(won);
    EXPECT_EQ(w.player->dailyPackItemCardID, won->id);
    EXPECT_EQ(w.player->dailyPackItemCardAmount, 3);
    EXPECT_EQ(SaveAndLoadManager::Instance()->saveData.dailyPackItemCardID, won->id);
}
