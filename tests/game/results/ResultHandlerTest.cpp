// The results calculation over a small saved game: payments per perp, the bonus, the advert, the
// counters, and the card draw by rarity budget with its random draws scripted.
#include <gtest/gtest.h>

#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/combat/PerpManager.h"
#include "game/encounter/Encounter.h"
#include "game/results/ResultHandler.h"
#include "tests/game/core/SaveTestWorld.h"

using namespace engine;
using namespace game;

namespace {

struct ResultsWorld : savetest::SaveWorld {
    ResultHandler* results = nullptr;
    Encounter* encounter = nullptr;
    std::vector<Ref<PerpManager>> arrested;
    std::vector<Ref<PerpManager>> killed;

    ResultsWorld() {
        results = GameObject::Create("Results")->AddComponent<ResultHandler>();
        results->oneSkullCardLimit = 3;
        results->twoSkullCardLimit = 3;
        results->fourSkullCardLimit = 12;  // level 11: 24
        results->fiveSkullCardLimit = 40;
        encounter = GameObject::Create("Encounter")->AddComponent<Encounter>();
        debug->debug = true;
        Random::ClearScript();
    }
    ~ResultsWorld() { Random::ClearScript(); }

    // A perp taken in: with a deck level it pays per level, else its template's credits.
    void Perp(bool isArrested, int deckLevel, int credits = 0) {
        auto* perp = GameObject::Create("Perp")->AddComponent<PerpManager>();
        perp->perpDeckLevelSet = deckLevel > 0;
        if (deckLevel > 0) perp->thisPerpDeckLevel = deckLevel;
        perp->arrestCreditCount = perp->killedCreditCount = credits;
        (isArrested ? arrested : killed).emplace_back(perp);
    }
    std::shared_ptr<BaseCard> CardWithId(int id) const { return cards->FindByID(id); }
    // Every Action card locked, and then these unlocked with a rarity each.
    void Unlock(std::vector<std::pair<int, CardRarity>> unlocked, CardType type = CardType::Action) {
        for (const auto& card : cards->cards)
            if (card->cardType == type) card->isUnlocked = false;
        for (auto [id, rarity] : unlocked) {
            auto card = CardWithId(id);
            card->cardType = type;
            card->isUnlocked = true;
            card->cardRarity = rarity;
        }
    }
    ResultData Calculate(int difficulty, std::shared_ptr<BonusRewards> bonus = nullptr,
                         std::shared_ptr<BaseCard> newCard = nullptr) {
        return results->CalculateResults(&arrested, &killed, newCard, 0, 0, difficulty, bonus);
    }
};

std::shared_ptr<BonusRewards> Bonus(BonusRewardType type, int amount) {
    auto bonus = std::make_shared<BonusRewards>();
    bonus->bonusRewardType = type;
    bonus->bonusRewardAmount = amount;
    return bonus;
}

// Credits and experience: a story perp pays per deck level, any other perp its template's credits and
// 11 experience per skull; a watched advert doubles the credits only, a credits bonus included.
TEST(ResultHandler, PaysPerPerpAndTheAdvertDoublesTheCredits) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, int>> perps;  // arrested?, deck level
        int codeAlertSkulls;
        int arrestCredits;
        bool advert;
        int creditsBonus;
        int credits, xp;
    } cases[] = {
        {"story", {{true, 10}, {true, 10}, {false, 10}}, 0, 0, false, 0, 260, 280},
        {"code alert", {{true, 0}}, 3, 40, false, 0, 40, 33},
        {"story with advert", {{true, 10}, {true, 10}, {false, 10}}, 0, 0, true, 0, 520, 280},
        {"bonus with advert", {}, 0, 0, true, 100, 200, 0},
    };
    for (const Case& c : cases) {
        ResultsWorld w;
        w.encounter->codeAlertDifficulty = c.codeAlertSkulls;
        for (auto [isArrested, level] : c.perps) w.Perp(isArrested, level, c.arrestCredits);
        w.results->hasWatchedAdvert = c.advert;
        w.player->credits = 1000;
        const ResultData r =
            w.Calculate(0, c.creditsBonus ? Bonus(BonusRewardType::Credits, c.creditsBonus) : nullptr);
        EXPECT_EQ(r.creditsEarned, c.credits) << c.name;
        EXPECT_EQ(r.xpEarned, c.xp) << c.name;
        EXPECT_EQ(w.player->credits, 1000 + c.credits) << c.name;
        EXPECT_EQ(w.player->experience, c.xp) << c.name;
        EXPECT_EQ(w.results->hasWatchedAdvert, c.advert) << c.name;
    }
}

// Absent lists count as empty; the counters follow the daily roster's cap; the commendation counters
// stop growing past 999999; the result is saved.
TEST(ResultHandler, MovesTheCountersAndSaves) {
    ResultsWorld w;
    EXPECT_EQ(w.results->CalculateResults(nullptr, nullptr, nullptr, 2, 5, 0, nullptr).perpsArrested, 0);
    w.roster->dailyTasks[0].maxValue = 5;
    w.player->dailyPerpsArrested = 4;
    w.player->arrestProgress = 999999;
    for (int i = 0; i < 3; ++i) w.Perp(true, 1);
    const ResultData r = w.Calculate(0);
    EXPECT_EQ(r.perpsArrested, 3);
    EXPECT_EQ(w.player->dailyPerpsArrested, 7);
    EXPECT_EQ(w.player->arrestProgress, 1000002);
    w.Calculate(0);
    EXPECT_EQ(w.player->dailyPerpsArrested, 5);
    EXPECT_EQ(w.player->arrestProgress, 1000002);
    EXPECT_EQ(w.roster->dailyTasks[0].currentValue, 5);
    EXPECT_TRUE(File::Exists(w.Current()));
    EXPECT_EQ(w.saver->saveData.credits, w.player->credits);
}

// Consumable bonuses give the table's own cards, one copy more each; the grenade is one card whatever
// the amount; an interrogation roll above every chance gives nothing but still counts as cards; a card
// missing from the table gives nothing instead of an empty entry.
TEST(ResultHandler, BonusRewardsGiveTheTablesCards) {
    {
        ResultsWorld w;
        const int before = w.CardWithId(2)->quantityInInventory;
        const ResultData r = w.Calculate(0, Bonus(BonusRewardType::MediPack, 2));
        ASSERT_EQ(r.medPack.size(), 2u);
        EXPECT_EQ(r.medPack[0], w.CardWithId(2));
        EXPECT_EQ(w.CardWithId(2)->quantityInInventory, before + 2);
        EXPECT_EQ(w.player->dailyCardsReceived, 2);
    }
    for (auto [roll, id] : {std::pair{50, 4}, std::pair{51, 36}}) {
        ResultsWorld w;
        Random::ScriptInts({roll});
        const ResultData r = w.Calculate(0, Bonus(BonusRewardType::Grenades, 3));
        ASSERT_EQ(r.grenadeEarned.size(), 1u);
        EXPECT_EQ(r.grenadeEarned[0]->id, id);
        EXPECT_EQ(w.player->dailyCardsReceived, 3);  // the bonus counts by its amount
    }
    {
        ResultsWorld w;  // the chances come from the interrogation cards; of two with one stance the later
        for (auto [id, chance] : {std::pair{6, 10}, std::pair{7, 60}}) {
            auto card = w.CardWithId(id);
            card->cardType = CardType::Interrogation;
            card->korvanReadyStance = KorvanReadyStance::Polygraph;
            card->chanceOfGetting = chance;
        }
        w.results->Awake();
        const int before = w.CardWithId(7)->quantityInInventory;
        Random::ScriptInts({50});
        const ResultData r = w.Calculate(0, Bonus(BonusRewardType::InterrogationCard, 2));
        ASSERT_EQ(r.interrogationCardsEarned.size(), 2u);
        EXPECT_EQ(r.interrogationCardsEarned[0], w.CardWithId(7));
        EXPECT_EQ(w.CardWithId(7)->quantityInInventory, before + 2);
    }
    {
        ResultsWorld w;
        w.results->interrogationPolygraphPercentage = 40;
        Random::ScriptInts({41});
        const ResultData r = w.Calculate(0, Bonus(BonusRewardType::InterrogationCard, 2));
        EXPECT_TRUE(r.interrogationCardsEarned.empty());
        EXPECT_EQ(w.player->dailyCardsReceived, 2);
    }
    {
        ResultsWorld w;
        std::erase_if(w.cards->cards, [](const auto& card) { return card->id == 5; });
        LogCapture log;
        const ResultData r = w.Calculate(0, Bonus(BonusRewardType::ArmourPack, 1));
        EXPECT_TRUE(r.armourPack.empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "no card 5"));
    }
}

TEST(ResultHandler, CardBudgetScalesWithTheLevel) {
    ResultsWorld w;
    struct Case {
        int skulls, level, budget;
    } cases[] = {{5, 1, 40}, {4, 11, 24}, {2, 6, 4}, {1, 1, 3}, {0, 1, 0}, {6, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(w.results->CardBudget(c.skulls, c.level), c.budget) << c.skulls << "/" << c.level;
}

// One skull: no tier roll, common cards until the budget is spent exactly; a card won twice stands once
// with its copies summed, and they become its card experience, not copies owned.
TEST(ResultHandler, OneSkullSpendsTheBudgetOnCommonCards) {
    ResultsWorld w;
    w.Unlock({{1, CardRarity::Common}});
    const int quantity = w.CardWithId(1)->quantityInInventory;
    // Each draw: trait roll, index, copies (of 1..budget).
    Random::ScriptInts({50, 0, 1, 50, 0, 2});
    const ResultData r = w.Calculate(1);
    ASSERT_EQ(r.actionCardsEarned.size(), 1u);
    EXPECT_EQ(r.actionCardsEarned[0].duplicateSelected, w.CardWithId(1));
    EXPECT_EQ(r.actionCardsEarned[0].amountOfDuplicatesGiven, 3);
    EXPECT_EQ(w.results->pointLimit, 0);
    EXPECT_EQ(w.CardWithId(1)->currentXpCount, 3);
    EXPECT_EQ(w.CardWithId(1)->quantityInInventory, quantity);
    EXPECT_EQ(w.player->dailyCardsReceived, 3);
}

// The tier roll falls to the rarest tier the budget pays; an empty action tier falls back with its log
// line, never to the trait cards of that tier; a story mission only gives action cards.
TEST(ResultHandler, TheTierFollowsTheBudgetAndFallsBackOnEmptyPools) {
    {
        ResultsWorld w;  // five skulls, budget 40: a legendary roll gives an epic card
        w.Unlock({{1, CardRarity::Common}, {3, CardRarity::Epic}, {4, CardRarity::Legendary}});
        Random::ScriptInts({1, 50, 0, /* then 15 left: */ 50, 50, 0, 15});
        const ResultData r = w.Calculate(5);
        ASSERT_EQ(r.actionCardsEarned.size(), 2u);
        EXPECT_EQ(r.actionCardsEarned[0].duplicateSelected->id, 3);
        EXPECT_EQ(r.actionCardsEarned[1].amountOfDuplicatesGiven, 15);
    }
    {
        ResultsWorld
            w;  // four skulls, no epic action card: rare instead, and the epic trait is never reached
        w.results->fourSkullCardLimit = 25;
        w.Unlock({{1, CardRarity::Common}, {2, CardRarity::Rare}});
        w.CardWithId(64)->isUnlocked = true;
        w.CardWithId(64)->cardRarity = CardRarity::Epic;
        LogCapture log;
        Random::ScriptInts({3, 0, 0, 2, /* 15 left: */ 90, 50, 0, 15});
        const ResultData r = w.Calculate(4);
        ASSERT_GE(r.actionCardsEarned.size(), 1u);
        EXPECT_EQ(r.actionCardsEarned[0].duplicateSelected->id, 2);
        EXPECT_EQ(r.actionCardsEarned[0].amountOfDuplicatesGiven, 2);
        EXPECT_TRUE(r.traitCardsEarned.empty());
        EXPECT_TRUE(log.Contains("No possible epic cards to award, awarding rare"));
    }
    {
        ResultsWorld w;  // a trait roll in a story mission still gives an action card
        w.Unlock({{1, CardRarity::Common}});
        w.CardWithId(64)->isUnlocked = true;
        w.encounter->isPlayingScenario = true;
        Random::ScriptInts({0, 0, 3});
        const ResultData r = w.Calculate(1);
        EXPECT_TRUE(r.traitCardsEarned.empty());
        EXPECT_EQ(r.actionCardsEarned.size(), 1u);
    }
}

// With no unlocked common action card the drawing stops at the first draw that falls to it; what was
// drawn stays. Without a difficulty nothing is drawn and no missing-cards error is logged.
TEST(ResultHandler, AnEmptyCommonPoolStopsTheDraw) {
    {
        ResultsWorld w;
        w.Unlock({{2, CardRarity::Uncommon}});
        LogCapture log;
        // Uncommon roll, copies 1 of 1..1 (budget 3 / 2); then a common roll with no common card.
        Random::ScriptInts({10, 50, 0, 1, 90});
        const ResultData r = w.Calculate(2);
        ASSERT_EQ(r.actionCardsEarned.size(), 1u);
        EXPECT_EQ(w.results->pointLimit, 1);
        EXPECT_TRUE(log.Contains("No possible common cards to award."));
        EXPECT_EQ(w.CardWithId(2)->currentXpCount, 1);
    }
    {
        ResultsWorld w;
        LogCapture log;
        EXPECT_TRUE(w.Calculate(0).actionCardsEarned.empty());
        EXPECT_FALSE(log.Contains("ERROR: Should have something in action cards earned..."));
        EXPECT_TRUE(log.Contains("Difficulty was not set"));
    }
}

}  // namespace
