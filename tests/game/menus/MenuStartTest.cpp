// The city map over a saved game: later starts of the shipped game on one data folder, the chapters'
// progress written by the save of one start and read back by the next.
#include <gtest/gtest.h>

#include "game/core/SaveAndLoadManager.h"
#include "tests/game/menus/MenuTestWorld.h"

using namespace engine;
using namespace game;
using menutest::MenuWorld;
using Rows = std::vector<std::string>;

namespace {

// One start of the game through the start-up sequence, up to the main menu.
struct Start {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    Start() {
        EXPECT_TRUE(engine->Scenes().LoadScene("Init"));
        EXPECT_TRUE(engine->RunUntil([this] { return !engine->Scenes().GetSceneByName("Init"); }, 30));
    }
    static std::shared_ptr<BaseEncounter> Chapter(int id) {
        return EncounterDatabase::Instance()->FindByID(id);
    }
};

TEST(MenuStart, TheMapShowsTheSavedChaptersAndAnUnlockLastsIntoTheNextStart) {
    testsupport::TempFolder data;
    auto clock = std::make_shared<FakeClock>(menutest::k2026Mar05At1200);
    DeviceClock::Set(clock);
    Preferences::OpenInMemory();
    Preferences::SetInt("Tutorial", 1);
    Application::SetPersistentDataPath(data.Path().string());
    Settings::OpenDefaults();
    RegisterEngineTypes();
    RegisterGameTypes();
    {
        // A game that has played the first two chapters of ZEPHRIN, won two stars on the first, opened
        // the third and put one of its two clue cards in.
        Start first;
        auto sweep = Start::Chapter(6);
        sweep->scenario.hasPurchasedStoryEasy = true;
        sweep->scenario.hasCompleted = true;
        sweep->encounterRewards.firstRewardAchieved = true;
        sweep->encounterRewards.secondRewardAchieved = true;
        auto fence = Start::Chapter(7);
        fence->isStoryUnlockedEasy = true;
        fence->scenario.hasPurchasedStoryEasy = true;
        fence->scenario.hasCompleted = true;
        auto cookHouse = Start::Chapter(8);
        cookHouse->isStoryUnlockedEasy = true;
        cookHouse->scenario.clueCardsTally = 1;
        Player::Instance()->varnels = 3;
        ASSERT_TRUE(SaveAndLoadManager::Instance()->SaveKorvanDeck());
    }
    {
        Start second;
        MainMenuCanvas::Instance()->ShowStoryDefault(true);
        second.engine->RunFrame();
        EXPECT_EQ(menutest::MenuWorld::RowsOf(TarvosMap::Instance()),
                  (Rows{"story UPGRADED locked", "chapter Zephrin locked", "chapter Cook House locked",
                        "chapter The Fence open", "chapter Street Sweep open * *", "story ZEPHRIN open"}));
        ChapterButton* cookHouse = menutest::MenuWorld::EntryOf(TarvosMap::Instance(), 8);
        PurchaseScenario* panel = MenuWorld::Panel(cookHouse);
        EXPECT_EQ(panel->purchaseCountText->text, "1 / 2");
        ASSERT_TRUE(menutest::TapOn(*second.engine,
                                    panel->transform()->Find("ClueCardAccess/IncreaseButton")->gameObject()));
        EXPECT_EQ(Player::Instance()->varnels, 2);
        ASSERT_TRUE(menutest::TapOn(*second.engine, panel->purchaseButton->gameObject()));
        EXPECT_TRUE(Start::Chapter(8)->scenario.hasPurchasedStoryEasy);
    }
    {
        Start third;
        EXPECT_TRUE(Start::Chapter(8)->scenario.hasPurchasedStoryEasy);
        EXPECT_EQ(Start::Chapter(8)->scenario.clueCardsTally, 0);
        EXPECT_EQ(Player::Instance()->varnels, 2);
        MainMenuCanvas::Instance()->ShowStoryDefault(true);
        third.engine->RunFrame();
        EXPECT_EQ(menutest::MenuWorld::RowsOf(TarvosMap::Instance())[2], "chapter Cook House open");
    }
    Application::SetPersistentDataPath("");
    Settings::Reset();
    DeviceClock::Set(nullptr);
}

}  // namespace
