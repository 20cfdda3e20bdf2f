// The one-time hints of the shipped scenes after the tutorial: the first patrol's guide, the support
// hand's two hints, the patrol board's hint and the post-tutorial story hints.
#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/menus/FirstTimePatrol.h"
#include "game/menus/FirstTimePatrolScreen.h"
#include "game/menus/FirstTimeSupportDeck.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/PostTutorialManager.h"
#include "game/menus/TarvosMap.h"
#include "game/results/CommendationsManager.h"
#include "tests/game/encounter/EncounterTestWorld.h"

namespace {

using encountertest::Active;
using encountertest::EncounterWorld;
using engine::Preferences;

game::CodeDetails Alert() {
    game::CodeDetails d;
    d.offence = "Test Riot";
    d.criminals = {"rioter"};
    d.perpIdPools = {1, 2, 3};
    d.possibleDecksToUse = {{1, 0}};
    d.environmentIdentifiers = {1};
    d.minPerpAmount = 1;
    d.maxPerpAmount = 10;
    return d;
}

struct Hints : EncounterWorld {
    // The map's start of a patrol of two perps, through the loading screen into the fight.
    void ArriveOnPatrol() {
        encounter->EncounterBegin();
        encounter->isPlayingScenario = false;
        loading->SetUpAndShowLoadingScreen("", "On my way.");
        encounter->SetupCodeAlert(2, Alert(), 1, 0, 1, nullptr);
        ASSERT_TRUE(engine->RunUntil([this] { return Active(loading->arrivedContinueButton); }, 10));
        loading->StartArriveRoutine();
        ASSERT_TRUE(engine->RunUntil([this] { return loading->perpsAndCivsLoaded; }, 10));
        loading->ContinueButtonPressed();
        engine->RunFrame();
    }
    void PlayACard() {
        game::KorvanDeckManager* decks = game::KorvanDeckManager::Instance();
        hero->PlayCard(decks->cardsOnDisplay[0], Perps()[0], std::nullopt);
    }
};

// The guide runs through one patrol for a player who came through the tutorial and has not finished
// it: the description until the first card, the interrogation prompts after a won patrol with an arrest.
TEST(FirstTimePatrol, TheGuideRunsThroughAPatrolOnlyForAPlayerFromTheTutorial) {
    struct Case {
        int fromTutorial, done;
        bool guided;
    };
    for (const Case c : {Case{1, 0, true}, Case{0, 0, false}, Case{1, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "IsFromNewTutorial " << c.fromTutorial << ", done " << c.done);
        Hints w;
        Preferences::SetInt("IsFromNewTutorial", c.fromTutorial);
        Preferences::SetInt("HasDoneNewPatrolTutorial", c.done);
        w.ArriveOnPatrol();
        game::FirstTimePatrol* guide = game::FirstTimePatrol::Instance();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(Active(guide->patrolDescriptionObj), c.guided);
        w.PlayACard();
        EXPECT_FALSE(Active(guide->patrolDescriptionObj));
        w.ArrestAll();
        EXPECT_EQ(Active(guide->patrolInterrogateObj), c.guided);
        EXPECT_EQ(Active(guide->patrolInterrogateHowToObj), c.guided);
    }
}

// The first hint waits for the first swap of hands; the second comes back after every swap until its
// own button dismisses it.
TEST(FirstTimeSupportDeck, TheSecondHintShowsAfterEverySwapUntilDismissed) {
    Hints w;
    Preferences::SetInt("IsFromNewTutorial", 1);
    w.engine->Scenes().LoadScene("Encounter", engine::LoadSceneMode::Additive);
    w.engine->RunFrame();
    game::FirstTimeSupportDeck* hints = game::FirstTimeSupportDeck::Instance();
    ASSERT_NE(hints, nullptr);
    hints->ActivateSwapToSupportMessageOne();
    EXPECT_TRUE(Active(hints->swapToSupportDeckP1Obj));
    EXPECT_TRUE(Active(hints->swapGlowObj));
    for (int swap = 0; swap < 2; ++swap) {
        hints->DisableSwapToSupportMessageOne();
        hints->ActivateSwapToSupportMessageTwo();
        EXPECT_FALSE(Active(hints->swapToSupportDeckP1Obj));
        EXPECT_TRUE(Active(hints->swapToSupportDeckP2Obj)) << swap;
    }
    engine::GameObject* button = hints->swapToSupportDeckP2Obj->transform()->Find("OkButton")->gameObject();
    ASSERT_TRUE(button->GetComponent<engine::Button>()->Press());
    EXPECT_FALSE(Active(hints->swapToSupportDeckP2Obj));
    EXPECT_EQ(Preferences::GetInt("FirstTimeSupportMessage2"), 1);
    hints->ActivateSwapToSupportMessageTwo();
    hints->ActivateSwapToSupportMessageOne();
    EXPECT_FALSE(Active(hints->swapToSupportDeckP2Obj));
    EXPECT_FALSE(Active(hints->swapToSupportDeckP1Obj));
}

// The patrol board's hint shows with the board until a first alert is started.
TEST(FirstTimePatrolScreen, TheBoardsHintIsRetiredByTheFirstAlert) {
    Hints w;
    Preferences::SetInt("IsFromNewTutorial", 1);
    game::MainMenuCanvas::Instance()->ShowPatrol(false);
    game::FirstTimePatrolScreen* board = game::FirstTimePatrolScreen::Instance();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(Active(board->firstTimePatrolObj));
    game::TarvosMap::Instance()->StartCodeAlert(1, Alert(), 1, 0, 1, nullptr);
    EXPECT_FALSE(Active(board->firstTimePatrolObj));
    EXPECT_EQ(Preferences::GetInt("FirstTimePatrolMessage"), 1);
}

// The story hints show at the menu's creation until the first chapter after the tutorial, which hides
// the clue-card hint; the clue-card hint is only for a player without clue cards.
TEST(PostTutorialManager, TheStoryHintsLastUntilTheFirstChapterAfterTheTutorial) {
    Hints w;
    game::PostTutorialManager* hints = game::PostTutorialManager::Instance();
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE(Active(hints->newVarnelObj));  // "PostTutorial" is 0 on this start
    EXPECT_TRUE(Active(hints->missionsGoldButton));
    // The commendations' button that leads to the story map.
    const auto found = w.engine->Scenes().ComponentsOfType<game::CommendationsManager>();
    ASSERT_FALSE(found.empty());
    game::CommendationsManager* commendations = found.front().component;
    w.player->varnels = 2;
    commendations->ShowStory();
    EXPECT_FALSE(Active(hints->clueCardsObj));
    w.player->varnels = 0;
    commendations->ShowStory();
    EXPECT_TRUE(Active(hints->clueCardsObj));
    EXPECT_FALSE(Active(hints->newVarnelObj));
    game::TarvosMap::Instance()->OpenScenario(w.chapters->FindByID(6), 0);
    EXPECT_FALSE(Active(hints->clueCardsObj));
    EXPECT_EQ(Preferences::GetInt("PostTutorial"), 1);
}

}  // namespace
