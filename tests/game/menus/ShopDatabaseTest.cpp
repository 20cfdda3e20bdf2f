/*
 * Checks how shop items are found by id, which reasons keep an item from being sold, and what the
 * shipped catalogue must contain. ShopWorld brings the shipped catalogue, which is container 0;
 * the tests add a second container or build spoiled items in memory beside it. WhyNotOffered
 * answers with a text, and an empty one means that the item can be offered.
 */
#include "game/menus/ShopDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine/object/GameObject.h"
#include "tests/game/menus/ShopWorld.h"

using namespace game;
using shoptest::Item;
using shoptest::ShopWorld;

// An id holds the container's number above its low 16 bits and the item's number in them. 27 is
// item 27 of container 0, 1 << 16 | 27 is 65563 and asks container 1, and -1 has all its bits set,
// so its container comes out as -1. 999 stays in container 0, which has no such item.
TEST(ShopDatabase, AShopIdNamesAContainerAndAnItemInIt) {
    ShopWorld w;
    EXPECT_EQ(ShopDatabase::FindByID(27)->bundleName, "Mk1 Pack");
    EXPECT_EQ(ShopDatabase::FindByID(1 << 16 | 27), nullptr);  // no container 1
    EXPECT_EQ(ShopDatabase::FindByID(-1), nullptr);            // container -1
    EXPECT_EQ(ShopDatabase::FindByID(999), nullptr);
    EXPECT_TRUE(ShopDatabase::GetItemsByType(ShopType::PremiumTime).empty());

    // Of two containers with the same number only the first is searched; another number is its own.
    auto* second = engine::GameObject::Create("SecondCatalogue")->AddComponent<ShopDatabase>();
    // The same item number as the shipped Mk1 Pack, so a lookup that went on to the second
    // container would have two candidates.
    second->baseShop.push_back(Item(27, ShopType::CardPack, 1, CurrencyType::Credits, {0}));
    ShopDatabase* first = ShopDatabase::list().front().TryGet();
    EXPECT_EQ(ShopDatabase::FindByID(27), first->GetItem(27));
    // With its own number the container is reached through 3 << 16 | 27 = 196635, while plain 27
    // still means container 0.
    second->databaseID = 3;
    EXPECT_EQ(ShopDatabase::FindByID(27)->bundleName, "Mk1 Pack");
    EXPECT_EQ(ShopDatabase::FindByID(3 << 16 | 27), second->baseShop.front());
}

TEST(ShopDatabase, AnItemThatCannotBeSoldSaysWhy) {
    ShopWorld w;
    // Builds an item that could be sold and lets the case spoil one field of its chance, so the
    // reason reported can only come from that field. The call with an empty spoil further down
    // proves the starting item is good.
    auto rolled = [](std::function<void(ChancePerRarity&)> spoil) {
        auto item = Item(70, ShopType::CardPack, 10, CurrencyType::Credits);
        // The upper bound is exclusive: 1 and 2 give exactly one copy. A case that lowers it to 0
        // leaves no amount to roll.
        ChancePerRarity chance{CardRarity::Common, 100, 1, 2};
        spoil(chance);
        item->cardPacks->front().randomCards = {shoptest::Roll(CardType::Action, {chance})};
        return item;
    };
    struct Case {
        const char* what;
        std::shared_ptr<BaseShop> item;
        const char* why;
    };
    // NaN compares false with every number, so a test for a price below zero would not catch it;
    // it needs a case of its own.
    auto nan = Item(70, ShopType::CardPack, std::nanf(""), CurrencyType::Credits, {0});
    auto offer = Item(70, ShopType::CardPack, 10, CurrencyType::Credits, {0});
    offer->specialOffer = true;
    // The regular price of 10 stays valid, so only the offer price can be the reason.
    offer->specialOfferCost.discountCost = -5;
    const Case cases[] = {
        {"a card not in the table", Item(70, ShopType::CardPack, 10, CurrencyType::Credits, {0, 4000}),
         "card 4000, which is not in the card table"},
        {"a negative price", Item(70, ShopType::CardPack, -10, CurrencyType::Credits, {0}), "is no price"},
        {"no price at all", nan, "is no price"},
        {"a negative offer", offer, "offer price -5 is no price"},
        {"a price and no currency", Item(70, ShopType::CardPack, 10, CurrencyType::NotSet, {0}),
         "no currency"},
        {"an unknown currency", Item(70, ShopType::CardPack, 10, static_cast<CurrencyType>(7), {0}),
         "no currency"},
        {"no kind", Item(70, ShopType::NotSet, 10, CurrencyType::Credits, {0}), "gives nothing"},
        {"premium time", Item(70, ShopType::PremiumTime, 10, CurrencyType::Credits, {0}), "gives nothing"},
        {"an unknown rarity", rolled([](ChancePerRarity& c) { c.cardRarity = static_cast<CardRarity>(9); }),
         "rarity 9, which is no rarity"},
        {"copies that count down", rolled([](ChancePerRarity& c) { c.maxAmount = 0; }),
         "copies from 1 to below 0"},
    };
    // Only a telling part of each reason is looked for, so the words around it may change without
    // breaking the test.
    for (const Case& c : cases)
        EXPECT_NE(ShopDatabase::WhyNotOffered(*c.item).find(c.why), std::string::npos)
            << c.what << ": " << ShopDatabase::WhyNotOffered(*c.item);
    EXPECT_EQ(ShopDatabase::WhyNotOffered(*rolled([](ChancePerRarity&) {})), "");
    // Without a price no currency is needed: the same NotSet that is refused at a price of 10 is
    // accepted at 0.
    EXPECT_EQ(ShopDatabase::WhyNotOffered(*Item(70, ShopType::Consumables, 0, CurrencyType::NotSet, {31})),
              "");
}

TEST(ShopDatabase, TheShippedCatalogueHoldsTheItemsTheShopRelyOn) {
    ShopWorld w;
    for (const auto& item : w.catalogue->baseShop)
        EXPECT_EQ(ShopDatabase::WhyNotOffered(*item), "") << item->id;
    const auto packs = ShopDatabase::GetItemsByType(ShopType::CardPack);
    ASSERT_EQ(packs.size(), 10u);  // so that the first kit tile is the eleventh tile
    EXPECT_EQ(packs.front()->cost, 0);
    EXPECT_EQ(packs.front()->currencyType, CurrencyType::NotSet);
    // Compares the first pack with each of the others, so it pins the lowest shopOrder at the
    // front and not the order of the rest.
    for (const auto& pack : packs) EXPECT_LE(packs.front()->shopOrder, pack->shopOrder);
    const auto kit = ShopDatabase::GetItemsByType(ShopType::Consumables);
    ASSERT_FALSE(kit.empty());
    EXPECT_EQ(kit.front()->id, 0);
    std::set<int> gifts;
    // A gift needs both a zero cost and no currency. The set makes the comparison independent of
    // the catalogue's order.
    for (const auto& item : kit)
        if (item->cost == 0 && item->currencyType == CurrencyType::NotSet) gifts.insert(item->id);
    EXPECT_EQ(gifts, (std::set<int>{0, 31, 32}));
    // Asserted rather than expected, because the next line reads through the pointer for 27.
    for (int id : {2, 3, 4, 18, 27}) ASSERT_TRUE(ShopDatabase::FindByID(id)) << id;
    EXPECT_EQ(ShopDatabase::FindByID(27)->shopType, ShopType::CardPack);
    // The front-page deal's item is on offer until the deal ends.
    const auto deal = ShopDatabase::FindByID(8);
    EXPECT_TRUE(deal->specialOffer);
    EXPECT_LT(deal->specialOfferCost.discountCost, deal->cost);
}
