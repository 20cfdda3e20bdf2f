// The missions screen of the shipped menu over a goal table of the test's own: which goals are listed,
// their progress, the gold marks, collecting, and the rows' buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/results/CommendationDatabase.h"
#include "game/results/CommendationsManager.h"
#include "game/results/StyleCommendation.h"
#include "tests/game/results/ProgressWorld.h"

using namespace game;
using progresstest::ProgressWorld;

namespace {

std::shared_ptr<BaseCommendation> Goal(int id, CommendationType type, int target, bool listed,
                                       std::vector<int> next = {}, int eagles = 5) {
    auto c = std::make_shared<BaseCommendation>();
    c->id = id;
    c->commendationType = type;
    c->commendation.commendationName = "Goal " + std::to_string(id);
    c->commendation.maxValue = target;
    c->commendation.hasUnlocked = listed;
    c->commendation.rewards.credits = 100;
    c->commendation.rewards.judgeJewels = eagles;
    c->commendation.unlockNextCommendationID = std::move(next);
    return c;
}

struct Missions : ProgressWorld {
    CommendationDatabase* table = CommendationDatabase::Instance();

    explicit Missions(std::vector<std::shared_ptr<BaseCommendation>> goals) { table->commendations = std::move(goals); }
    void Open() {
        menu->ShowKorvanStats(false);
        ASSERT_TRUE(Press("HomeScreen/CommendationsButton"));
    }
    // The rows shown, top first: "name value eagles" and "+" when the collect button shows.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (auto& child : Menu("MissionsScreen/List/Content")->children()) {
            if (child->IsDestroyPending() || !child->activeSelf()) continue;
            auto* row = child->GetComponent<StyleCommendation>();
            rows.push_back(row->commendationNameText->text + " " + row->commendationValueText->text + " " +
                           row->eagleAmountValue->text + (row->collectButton->activeSelf() ? " +" : ""));
        }
        return rows;
    }
    StyleCommendation* Row(const std::string& name) const {
        for (auto& child : Menu("MissionsScreen/List/Content")->children())
            if (auto* row = child->GetComponent<StyleCommendation>();
                !child->IsDestroyPending() && row->commendationName == name)
                return row;
        return nullptr;
    }
};

// Listed goals only, in the screen's group order; a met goal shows its collect button and lists the goal
// that follows it in the same pass; a goal past its target reads as it is. Tutorial and unset goals
// never show and never light the marks; a met goal not yet listed lights them.
TEST(Commendations, TheScreenListsTheGoalsByGroupWithTheirProgress) {
    {
        Missions w({Goal(1, CommendationType::Kill, 10, true, {2}), Goal(2, CommendationType::Kill, 50, false),
                    Goal(3, CommendationType::Zephrin, 1, true), Goal(4, CommendationType::Arrest, 10, true),
                    Goal(5, CommendationType::Tutorial, 1, true), Goal(6, CommendationType::NotSet, 0, true)});
        Player& p = *w.player;
        p.killProgress = 12;
        p.arrestProgress = 10;
        w.engine->RunFrame();
        EXPECT_TRUE(w.Shown("HomeScreen/CommendationsMark"));
        EXPECT_TRUE(w.Shown("TopBar/HomeTabGoalMark"));
        w.Open();
        EXPECT_EQ(w.Rows(), (std::vector<std::string>{"Goal 3 0 / 1 x5", "Goal 4 10 / 10 x5 +",
                                                      "Goal 1 12 / 10 x5 +", "Goal 2 12 / 50 x5"}));
    }
    Missions w({Goal(1, CommendationType::Patrols, 3, false), Goal(2, CommendationType::Tutorial, 1, true)});
    w.player->patrolProgress = 3;
    w.engine->RunFrame();
    EXPECT_TRUE(w.Shown("HomeScreen/CommendationsMark"));  // met, though not listed
    w.table->commendations[0]->commendation.hasClaimed = true;
    w.table->CommendationsChanged();
    w.engine->RunFrame();
    EXPECT_FALSE(w.Shown("HomeScreen/CommendationsMark"));  // a tutorial goal never lights it
}

// Collecting pays the goal's Eagles and never its credits, shows the menu's reward, saves, and hides the
// row for good; a second press pays nothing.
TEST(Commendations, CollectingPaysTheEaglesOnceAndSaves) {
    Missions w({Goal(1, CommendationType::Arrest, 10, true, {}, 7)});
    Player& p = *w.player;
    p.arrestProgress = 10;
    p.judgeJewels = 3;
    const int credits = p.credits;
    w.Open();
    StyleCommendation* row = w.Row("Goal 1");
    ASSERT_TRUE(row);
    row->OnCollectPressed();
    EXPECT_EQ(p.judgeJewels, 10);
    EXPECT_EQ(p.credits, credits);
    EXPECT_TRUE(w.table->commendations[0]->commendation.hasClaimed);
    EXPECT_TRUE(w.Shown("CommendationReward"));
    EXPECT_FALSE(row->gameObject()->activeSelf());
    const auto& saved = SaveAndLoadManager::Instance()->saveData.hasClaimedCommendation;
    ASSERT_TRUE(saved && !saved->empty());
    EXPECT_TRUE((*saved)[0]);
    row->OnCollectPressed();
    EXPECT_EQ(p.judgeJewels, 10);
    w.engine->RunFor(3);
    EXPECT_FALSE(w.Shown("CommendationReward"));  // the reward plays out by itself
    w.engine->RunFrame();
    EXPECT_FALSE(w.Shown("HomeScreen/CommendationsMark"));
}

// The marks follow the session: a counter reaching a goal lights them at the next frame; collecting it
// puts them out while the next goal of its kind is unmet; a save that holds a met goal as collected puts
// them out as it loads.
TEST(Commendations, TheMarksFollowTheCountersTheCollectingAndALoadedSave) {
    Missions w({Goal(1, CommendationType::Kill, 10, true, {2}), Goal(2, CommendationType::Kill, 50, false),
                Goal(3, CommendationType::Patrols, 3, false)});
    Player& p = *w.player;
    const auto marks = [&] {
        const bool home = w.Shown("HomeScreen/CommendationsMark");
        return home == w.Shown("TopBar/HomeTabGoalMark") ? (home ? "lit" : "out") : "apart";
    };
    w.engine->RunFrame();
    EXPECT_STREQ(marks(), "out");
    p.killProgress = 10;
    w.engine->RunFrame();
    EXPECT_STREQ(marks(), "lit");
    w.Open();
    ASSERT_TRUE(w.Row("Goal 1"));
    w.Row("Goal 1")->OnCollectPressed();
    w.engine->RunFrame();
    EXPECT_STREQ(marks(), "out");
    p.killProgress = 49;
    w.engine->RunFrame();
    EXPECT_STREQ(marks(), "out");

    SaveAndLoadManager& saver = *SaveAndLoadManager::Instance();
    w.table->commendations[2]->commendation.hasClaimed = true;
    ASSERT_TRUE(saver.SaveKorvanDeck());
    w.table->commendations[2]->commendation.hasClaimed = false;
    w.table->CommendationsChanged();
    p.patrolProgress = 3;
    w.engine->RunFrame();
    EXPECT_STREQ(marks(), "lit");
    saver.LoadKorvanDeck();
    ASSERT_TRUE(w.engine->RunUntil([&] { return saver.progress == 1; }, 5));
    w.engine->RunFrame();
    EXPECT_TRUE(w.table->commendations[2]->commendation.hasClaimed);
    EXPECT_STREQ(marks(), "out");
    p.killProgress = 50;
    w.engine->RunFrame();
    EXPECT_STREQ(marks(), "lit");
}

// Each row's button goes where its goal is worked towards and leaves the screen; the social pages open
// in the browser and count as visited at once.
TEST(Commendations, TheRowsButtonsGoWhereTheGoalIsWorkedTowards) {
    Missions w({Goal(1, CommendationType::Facebook, 1, true), Goal(2, CommendationType::Twitter, 1, true),
                Goal(3, CommendationType::Kill, 5, true), Goal(4, CommendationType::VQZ, 1, true)});
    w.Open();
    ASSERT_TRUE(w.Row("Goal 1")->goToButton->Press());
    w.engine->RunFrame();
    EXPECT_EQ(w.player->facebookProgress, 1);
    EXPECT_EQ(engine::Application::openedUrls().back(), engine::Settings::GetString("socialPageUrl"));
    EXPECT_FALSE(w.Shown("MissionsScreen"));
    EXPECT_EQ(w.menu->screenState, MainMenuCanvas::MainMenuScreenState::KorvanStats);

    w.Open();
    const std::vector<std::string> rows = w.Rows();
    EXPECT_EQ(rows.front(), "Goal 4 0 / 1 x5");
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Goal 1 1 / 1 x5 +"), rows.end());
    w.Row("Goal 2")->goToButton->Press();
    EXPECT_EQ(w.player->twitterProgress, 1);
    EXPECT_EQ(engine::Application::openedUrls().back(), engine::Settings::GetString("secondSocialPageUrl"));

    w.Open();
    w.Row("Goal 3")->goToButton->Press();
    EXPECT_EQ(w.menu->screenState, MainMenuCanvas::MainMenuScreenState::Patrol);
    w.Open();
    w.Row("Goal 4")->goToButton->Press();
    EXPECT_EQ(w.menu->screenState, MainMenuCanvas::MainMenuScreenState::Story);
    EXPECT_FALSE(w.Shown("MissionsScreen"));
}

// A goal whose follow-on id no goal has still works; the table said so once when it loaded.
TEST(Commendations, AFollowOnIdThatNoGoalHasIsPassedOver) {
    Missions w({Goal(1, CommendationType::Kill, 1, true, {77, 2}), Goal(2, CommendationType::Kill, 9, false)});
    w.player->killProgress = 1;
    w.Open();
    EXPECT_EQ(w.Rows(), (std::vector<std::string>{"Goal 1 1 / 1 x5 +", "Goal 2 1 / 9 x5"}));
}

}  // namespace
