// A story chapter played from a fresh start as a player plays it: the start-up sequence on a new data
// folder, the city map's start of the chapter, the fights played by the fight policy through pointer
// input on the shipped scenes, the results; then the next start finds them in the save. A second run,
// on Hard, loses, continues once by advert, loses again and gives up.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/menus/MainMenuController.h"
#include "game/core/CardDatabase.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoad.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/encounter/ContinueAdAvailability.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/results/VarnelsRewardsHandler.h"
#include "tests/support/FightPolicy.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using namespace game;

namespace {

constexpr double k2026Mar05At1200 = 1772712000;
constexpr int kFirstChapter = 6;  // ZEPHRIN: Street Sweep, two fights
// The cards a finished (or skipped) tutorial leaves unlocked.
constexpr int kTutorialCards[] = {54, 91, 11, 6, 0, 3, 13, 46, 20};

bool Shown(const Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}

// One start of the game on the data folder, through the start-up sequence, up to the menu.
struct Start {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    Start() {
        EXPECT_TRUE(engine->Scenes().LoadScene("Init"));
        EXPECT_TRUE(engine->RunUntil([this] { return !engine->Scenes().GetSceneByName("Init"); }, 30));
    }
    // The state the first-start tutorial leaves: its cards unlocked, and saved.
    static void AfterTheTutorial() {
        for (int id : kTutorialCards)
            CardDatabase::Instance()->IncrementAndUnlockCard(CardDatabase::Instance()->FindByID(id));
        SaveAndLoadManager::Instance()->SaveKorvanDeck();
    }
    static std::shared_ptr<BaseEncounter> Chapter(int id) {
        return EncounterDatabase::Instance()->FindByID(id);
    }
};

struct StoryChapterPlay : ::testing::Test {
    testsupport::TempFolder data;
    void SetUp() override {
        DeviceClock::Set(std::make_shared<FakeClock>(k2026Mar05At1200));
        Preferences::OpenInMemory();
        Preferences::SetInt("Tutorial", 1);  // the first-start tutorial is done
        Random::Seed(17);
        // Each test is one player's first start: nothing of an earlier test's save stays loaded.
        SaveAndLoad::savedData = {};
        SaveAndLoad::hasLoaded = false;
        Application::SetPersistentDataPath(data.Path().string());
        Settings::OpenDefaults();
        RegisterEngineTypes();
        RegisterGameTypes();
        game::MainMenuController::firstBoot = false;  // the chapter is played past the title
    }
    void TearDown() override {
        Application::SetPersistentDataPath("");
        Settings::Reset();
        DeviceClock::Set(nullptr);
    }
};

TEST_F(StoryChapterPlay, AWonChapterPaysAndTheNextStartFindsItInTheSave) {
    int credits = 0, experience = 0, eagles = 0;
    std::map<int, int> cardExperience;
    int rewardCard = -1;
    {
        Start first;
        Start::AfterTheTutorial();
        const int creditsBefore = Player::Instance()->credits;
        auto chapter = Start::Chapter(kFirstChapter);
        testsupport::StartStoryChapter(chapter, 0);
        testsupport::FightPolicy policy(3);
        ASSERT_TRUE(policy.PlayUntil(
            [&] {
                return chapter->scenario.hasCompleted &&
                       !Shown(VarnelsRewardsHandler::Instance()->varnelsRewardObj);
            },
            900));
        EXPECT_GE(policy.cardsPlayed, 2);
        const ResultData& r = EncounterManager::Instance()->resultData;
        EXPECT_EQ(r.perpsArrested + r.perpsKilled, 3);
        EXPECT_GT(r.creditsEarned, 0);
        EXPECT_EQ(Player::Instance()->credits, creditsBefore + r.creditsEarned);
        EXPECT_GE(r.eaglesEarned, 5);  // completing the chapter is always a new goal on a fresh game
        EXPECT_FALSE(r.actionCardsEarned.empty());
        EXPECT_TRUE(Shown(MainMenuCanvas::Instance()->tarvos));
        EXPECT_EQ(first.engine->Scenes().GetSceneByName("Encounter"), nullptr);
        credits = Player::Instance()->credits;
        experience = Player::Instance()->experience;
        eagles = Player::Instance()->judgeJewels;
        for (const CardDuplicates& won : r.actionCardsEarned)
            cardExperience[won.duplicateSelected->id] = won.duplicateSelected->currentXpCount;
        if (r.newCardEarned) rewardCard = r.newCardEarned->id;
    }
    Start next;
    const Player& player = *Player::Instance();
    EXPECT_EQ(player.credits, credits);
    EXPECT_EQ(player.experience, experience);
    EXPECT_EQ(player.judgeJewels, eagles);
    for (auto [id, xp] : cardExperience)
        EXPECT_EQ(CardDatabase::Instance()->FindByID(id)->currentXpCount, xp) << id;
    ASSERT_GE(rewardCard, 0);
    EXPECT_TRUE(CardDatabase::Instance()->FindByID(rewardCard)->isUnlocked);
    EXPECT_TRUE(Start::Chapter(kFirstChapter)->scenario.hasCompleted);
    EXPECT_TRUE(Start::Chapter(kFirstChapter + 1)->isStoryUnlockedEasy);
}

TEST_F(StoryChapterPlay, ALostFightContinuesOnceByAdvertAndIsThenGivenUp) {
    Start game;
    Start::AfterTheTutorial();
    LogCapture log;
    Player& player = *Player::Instance();
    const int credits = player.credits;
    auto chapter = Start::Chapter(kFirstChapter);
    testsupport::StartStoryChapter(chapter, 2);
    testsupport::FightPolicy policy(5);
    policy.continueByAdvert = true;
    Encounter& encounter = *Encounter::instance;
    ASSERT_TRUE(policy.PlayUntil([&] { return Shown(encounter.loseScreen); }, 900));
    ASSERT_TRUE(policy.PlayUntil([&] { return !encounter.hasLost && !Shown(encounter.loseScreen); }, 60));
    EXPECT_EQ(log.Count("ContinueAdButton: False"), 1);
    EXPECT_EQ(player.health, player.MaxHealth());
    ASSERT_TRUE(policy.PlayUntil([&] { return Shown(encounter.loseScreen); }, 900));
    EXPECT_FALSE(Shown(encounter.continueAdAvailabilityScript->watchAdButton));
    ASSERT_TRUE(policy.PlayUntil([&] { return Shown(MainMenuCanvas::Instance()->tarvos); }, 60));
    game.engine->RunFrames(5);
    EXPECT_EQ(game.engine->Scenes().GetSceneByName("Encounter"), nullptr);
    EXPECT_FALSE(chapter->scenario.hasCompleted);
    EXPECT_EQ(player.credits, credits);
    EXPECT_EQ(log.Count("ContinueAdButton: False"), 1);
}

}  // namespace
