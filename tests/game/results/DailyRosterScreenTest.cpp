// The daily roster's screen of the shipped menu over the shipped tasks: progress, collecting a task for
// its Eagles, the bar of collected tasks, the marks, and the new day's reward item.
#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/results/DailyRoster.h"
#include "game/results/DailyRosterManager.h"
#include "game/results/StyleDailyTask.h"
#include "tests/game/results/ProgressWorld.h"

using namespace game;
using progresstest::ProgressWorld;

namespace {

struct Roster : ProgressWorld {
    DailyRoster* roster = DailyRoster::Instance();
    DailyRosterManager* screen = nullptr;

    void Open() {
        menu->ShowKorvanStats(false);
        ASSERT_TRUE(Press("HomeScreen/DailyRosterButton"));
        screen = DailyRosterManager::Instance();
    }
    void Close() { ASSERT_TRUE(Press("DailyRosterScreen/CloseButton")); }
    StyleDailyTask* Row(int index) const {
        for (auto& child : Menu("DailyRosterScreen/List/Content")->children())
            if (auto* row = child->GetComponent<StyleDailyTask>(); !child->IsDestroyPending() && row->taskIndex == index)
                return row;
        return nullptr;
    }
    // Every task's counter at its target.
    void MeetAll() {
        Player& p = *player;
        int* counters[] = {&p.dailyPerpsArrested, &p.dailyCodeAlertsResponded, &p.dailyVarnelPlayed,
                           &p.dailyCardsReceived, &p.dailyPerpsInterrogated};
        for (size_t i = 0; i < 5; ++i) *counters[i] = roster->dailyTasks[i].maxValue;
    }
    bool Pulsing() const { return screen->dailyRewardAnim->GetBool("Pulse"); }
};

// A task past its target reads as it is and can be collected like one at it; collecting pays its Eagles
// once, shows the reward, counts a fifth into the bar and saves the task's flags.
TEST(DailyRosterScreen, ATaskMetIsCollectedOnceForItsEagles) {
    Roster w;
    Player& p = *w.player;
    const DailyTask& arrests = w.roster->dailyTasks[0];
    p.dailyPerpsArrested = arrests.maxValue + 2;
    p.judgeJewels = 0;
    w.roster->UpdateRosterTasks();
    w.engine->RunFrame();
    EXPECT_TRUE(w.Shown("HomeScreen/DailyRosterMark"));
    w.Open();
    StyleDailyTask* row = w.Row(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->dailyTaskValueText->text,
              std::to_string(arrests.maxValue + 2) + " / " + std::to_string(arrests.maxValue));
    EXPECT_TRUE(row->collectButton->activeSelf());
    EXPECT_FALSE(w.Row(1)->collectButton->activeSelf());
    EXPECT_EQ(w.TextOf("DailyRosterScreen/Count"), "0 / 5");

    row->OnCollectPressed();
    EXPECT_EQ(p.judgeJewels, arrests.rewards.judgeJewels);
    EXPECT_TRUE(w.roster->dailyTasks[0].hasUnlocked);
    EXPECT_TRUE(w.roster->dailyTasks[0].hasClaimed);
    EXPECT_FALSE(row->collectButton->activeSelf());
    EXPECT_TRUE(row->complete->activeSelf());
    EXPECT_TRUE(w.Shown("CommendationReward"));
    EXPECT_EQ(w.TextOf("DailyRosterScreen/Count"), "1 / 5");
    const auto& saved = SaveAndLoadManager::Instance()->saveData;
    ASSERT_TRUE(saved.hasUnlockedDailyTask && !saved.hasUnlockedDailyTask->empty());
    EXPECT_TRUE((*saved.hasUnlockedDailyTask)[0]);
    row->OnCollectPressed();
    EXPECT_EQ(p.judgeJewels, arrests.rewards.judgeJewels);
    w.engine->RunFrame();
    EXPECT_FALSE(w.Shown("HomeScreen/DailyRosterMark"));
}

// Four tasks collected fill four fifths and the reward waits; the fifth fills the bar and the badge
// pulses; the screen opened again shows the day as it stands, and the badge takes the day's shop item
// at no cost.
TEST(DailyRosterScreen, TheFifthTaskFillsTheBar) {
    Roster w;
    w.MeetAll();
    w.Open();
    for (int i = 0; i < 4; ++i) w.Row(i)->OnCollectPressed();
    EXPECT_EQ(w.TextOf("DailyRosterScreen/Count"), "4 / 5");
    EXPECT_NEAR(w.screen->fillImage->fillAmount(), 0.8f, 1e-6);
    EXPECT_FALSE(w.Pulsing());
    EXPECT_FALSE(w.Menu("DailyRosterScreen/Badge")->GetComponent<engine::Button>()->interactable);

    w.Row(4)->OnCollectPressed();
    EXPECT_EQ(w.TextOf("DailyRosterScreen/Count"), "5 / 5");
    EXPECT_FLOAT_EQ(w.screen->fillImage->fillAmount(), 1.0f);
    w.engine->RunFrame();
    EXPECT_TRUE(w.Pulsing());
    EXPECT_TRUE(w.Shown("DailyRosterScreen/RewardReady"));
    EXPECT_TRUE(w.Menu("DailyRosterScreen/Badge")->GetComponent<engine::Button>()->interactable);
    w.Close();
    w.engine->RunFrame();
    EXPECT_TRUE(w.Shown("HomeScreen/DailyRosterMark"));  // the reward waits

    w.Open();
    EXPECT_EQ(w.TextOf("DailyRosterScreen/Count"), "5 / 5");
    EXPECT_TRUE(w.Row(2)->complete->activeSelf());
    const int credits = w.player->credits;
    ASSERT_TRUE(w.Press("DailyRosterScreen/Badge"));
    EXPECT_TRUE(w.player->hasClaimedDailyReward);
    EXPECT_EQ(w.player->credits, credits);  // the shop item's price is not asked
    EXPECT_TRUE(w.menu->packResultAnimObj->activeSelf());
    EXPECT_FALSE(w.Pulsing());
}

// The first opening after the day's reset draws the day's reward item and starts every task afresh;
// an item id of 0 stands for item 18.
TEST(DailyRosterScreen, ANewDayDrawsItsRewardItem) {
    Roster w;
    Player& p = *w.player;
    p.hasDailyReset = true;
    w.roster->dailyTasks[1].hasUnlocked = true;
    engine::Random::ScriptInts({1});
    w.Open();
    engine::Random::ClearScript();
    EXPECT_FALSE(p.hasDailyReset);
    EXPECT_EQ(p.dailyPackShopID, w.screen->shopID[1]);
    EXPECT_FALSE(w.roster->dailyTasks[1].hasUnlocked);
    w.Close();
    p.dailyPackShopID = 0;
    w.Open();
    EXPECT_EQ(p.dailyPackShopID, 18);
}

}  // namespace
