// The patrol board of the shipped main menu: which variants it offers, how a button is rolled and
// ranked, the accept, the replacement before the tutorial is done, and the re-roll for an Eagle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/presentation/EnvironmentDatabase.h"
#include "game/results/ResultHandler.h"
#include "tests/game/menus/PatrolWorld.h"

using namespace engine;
using namespace game;
using encountertest::Active;
using patroltest::PatrolWorld;
using patroltest::Variant;

// Variants open by level or by a chapter open on Easy are offered; one whose pool, decks or
// environments are empty or name no record is left out with a line naming it, and the rest fill the
// board.
TEST(PatrolBoard, OnlyOpenVariantsThatCanBeDrawnAreOffered) {
    LogCapture log;
    CodeDetails high = Variant("Too High"), shut = Variant("Shut Chapter"), open = Variant("Open Chapter");
    high.unlockAtPlayerLevel = 99;
    shut.unlockCodeAlertType = open.unlockCodeAlertType = UnlockCodeAlertType::VarnelID;
    shut.unlockAtVarnelID = 8;
    open.unlockAtVarnelID = 6;
    CodeDetails noPool = Variant("No Pool"), badPerp = Variant("Bad Perp"), badDeck = Variant("Bad Deck"),
                badPlace = Variant("Bad Place"), noDecks = Variant("No Decks");
    noPool.perpIdPools.clear();
    badPerp.perpIdPools.push_back(999);
    badDeck.possibleDecksToUse.push_back({1, 77});
    badPlace.environmentIdentifiers = {42};
    noDecks.possibleDecksToUse.clear();
    PatrolWorld w({Variant("By Level"), high, shut, open, noPool, badPerp, badDeck, badPlace, noDecks});
    ASSERT_EQ(w.map->codeAlerts.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const std::string& offence = w.Setup(i)->currentDetails.offence;
        EXPECT_TRUE(offence == "By Level" || offence == "Open Chapter") << offence;
    }
    for (const char* name : {"No Pool", "Bad Perp", "Bad Deck", "Bad Place", "No Decks"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("\"") + name + "\"")) << name;
    EXPECT_FALSE(log.Contains("\"Too High\""));
}

// Counts come from the range without its top; one perp reads "rioter ", more "rioters "; the place is
// one of the environment's names; about one button in six carries a bonus, in its type's range.
TEST(PatrolBoard, ButtonsAreRolledWithinTheVariantsRanges) {
    PatrolWorld w({Variant("Riot", 1, 4)});
    w.player->judgeJewels = 100;
    const std::vector<std::string> places =
        EnvironmentDatabase::Instance()->FindByID(1)->environmentNames.names;
    std::set<int> counts;
    std::map<BonusRewardType, std::set<int>> bonuses;
    int buttons = 0, withBonus = 0;
    for (int roll = 0; roll < 100; ++roll) {
        for (size_t i = 0; i < w.map->codeAlerts.size(); ++i, ++buttons) {
            const CodeAlertSetup* s = w.Setup(i);
            counts.insert(s->codeAlertPerpCount);
            const std::string text = s->descriptionText->text;
            const std::string noun =
                s->codeAlertPerpCount == 1 ? " rioter rioting in " : " rioters rioting in ";
            EXPECT_EQ(text.rfind(std::to_string(s->codeAlertPerpCount) + noun, 0), 0u) << text;
            EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](const std::string& p) {
                return text.find("in " + p + ".") != std::string::npos;
            })) << text;
            if (!s->codeAlertBonusReward) {
                EXPECT_FALSE(Active(s->bonusRootObj));
                continue;
            }
            ++withBonus;
            EXPECT_TRUE(Active(s->bonusRootObj));
            bonuses[s->codeAlertBonusReward->bonusRewardType].insert(
                s->codeAlertBonusReward->bonusRewardAmount);
            EXPECT_EQ(s->bonusAmountText->text, std::to_string(s->codeAlertBonusReward->bonusRewardAmount));
        }
        w.map->RefreshCodeAlertsConfirmation();
        w.engine->RunFrame();
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
    EXPECT_NEAR(static_cast<double>(withBonus) / buttons, 0.16, 0.05);
    ASSERT_FALSE(bonuses[BonusRewardType::Credits].empty());
    EXPECT_GE(*bonuses[BonusRewardType::Credits].begin(), 5);
    EXPECT_LE(*bonuses[BonusRewardType::Credits].rbegin(), 20);
    EXPECT_EQ(bonuses[BonusRewardType::InterrogationCard], (std::set<int>{1, 2}));
    for (auto type : {BonusRewardType::MediPack, BonusRewardType::ArmourPack, BonusRewardType::Grenades})
        EXPECT_EQ(bonuses[type], std::set<int>{1});
}

// The button with the least time left takes the first spawn point, and each later one is drawn above.
TEST(PatrolBoard, ButtonsAreRankedByTimeLeft) {
    PatrolWorld w;
    ASSERT_EQ(w.map->codeAlerts.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const Vector3 at = w.map->codeAlerts[i]->transform()->localPosition;
        EXPECT_EQ(at.x, w.map->codeAlertSpawnPoints[i].x);
        EXPECT_EQ(at.y, w.map->codeAlertSpawnPoints[i].y);
        if (i == 0) continue;
        EXPECT_LE(w.Timer(i - 1)->GetTimer(), w.Timer(i)->GetTimer());
        EXPECT_GT(w.map->codeAlerts[i]->transform()->GetSiblingIndex(),
                  w.map->codeAlerts[i - 1]->transform()->GetSiblingIndex());
    }
}

// Accepting a button starts its alert on the map's roll and puts a new button in its place.
TEST(PatrolBoard, AcceptingStartsTheAlertAndReplacesTheButton) {
    PatrolWorld w({Variant("Riot", 2, 3)});
    GameObject* taken = w.map->codeAlerts[0].Get();
    const CodeAlertSetup* s = w.Setup(0);
    const int skulls = s->codeAlertDifficulty;
    ASSERT_TRUE(s->acceptButton->Press());
    EXPECT_FALSE(w.map->gameObject()->activeSelf());
    EXPECT_FALSE(w.encounter->isPlayingScenario);
    EXPECT_EQ(w.encounter->currentCodeDetails.offence, "Riot");
    EXPECT_EQ(w.encounter->codeAlertDifficulty, skulls);
    EXPECT_EQ(w.encounter->perpsThisWave, 2);
    EXPECT_TRUE(Active(w.loading->loadingScreen));
    EXPECT_EQ(w.map->codeAlerts.size(), 4u);
    EXPECT_TRUE(std::none_of(w.map->codeAlerts.begin(), w.map->codeAlerts.end(),
                             [taken](const auto& b) { return b.Get() == taken; }));
}

// A double-rewards advert watched to the end starts the alert with the credits doubled, without the
// continue offer, and replaces the button.
TEST(PatrolBoard, ADoubleRewardsAdvertStartsTheAlert) {
    PatrolWorld w({Variant("Riot", 2, 3)});
    w.engine->RunFor(1);  // an advert is ready
    GameObject* taken = w.map->codeAlerts[0].Get();
    ASSERT_TRUE(w.Setup(0)->watchAddButton->Press());
    ASSERT_TRUE(w.engine->RunUntil([&] { return w.encounter->currentCodeDetails.offence == "Riot"; }, 5));
    EXPECT_TRUE(ResultHandler::Instance()->hasWatchedAdvert);
    EXPECT_FALSE(std::any_of(w.map->codeAlerts.begin(), w.map->codeAlerts.end(),
                             [taken](const auto& b) { return b.Get() == taken; }));
    ASSERT_FALSE(w.social->events.empty());
    const auto& parameters = w.social->events.back().second;
    EXPECT_NE(std::find(parameters.begin(), parameters.end(),
                        std::pair<std::string, std::string>{"fb_content_id",
                                                            "patrol_double_credits_advert_complete"}),
              parameters.end());
}

// Before the tutorial is done a replacement shows the notice and hides the board; the button stays.
TEST(PatrolBoard, BeforeTheTutorialEndsAReplacementHidesTheBoard) {
    PatrolWorld w;
    Preferences::SetInt("Tutorial", 0);
    GameObject* first = w.map->codeAlerts[0].Get();
    w.map->RecreateCodeAlertButton(first, -1);
    EXPECT_TRUE(Active(w.map->finishTutorialObj));
    EXPECT_EQ(w.map->codeAlerts.size(), 4u);
    EXPECT_EQ(w.map->codeAlerts[0].Get(), first);
    for (const auto& b : w.map->codeAlerts) EXPECT_FALSE(b->activeSelf());
}

// The re-roll asks first and costs one Eagle, the last one too; with none it only says so.
TEST(PatrolBoard, ReRollingCostsAnEagle) {
    PatrolWorld w;
    w.player->judgeJewels = 1;
    std::vector<GameObject*> before;
    for (const auto& b : w.map->codeAlerts) before.push_back(b.Get());
    w.map->RefreshCodeAlerts();
    EXPECT_TRUE(Active(w.map->codeAlertRefreshConfirmation));
    w.map->RefreshCodeAlertsConfirmation();
    EXPECT_EQ(w.player->judgeJewels, 0);
    ASSERT_EQ(w.map->codeAlerts.size(), 4u);
    for (const auto& b : w.map->codeAlerts) EXPECT_EQ(std::count(before.begin(), before.end(), b.Get()), 0);
    w.map->RefreshCodeAlerts();
    EXPECT_TRUE(Active(w.map->codeAlertRefreshFailed));
    w.map->RefreshCodeAlertsConfirmation();
    EXPECT_EQ(w.player->judgeJewels, 0);
}
