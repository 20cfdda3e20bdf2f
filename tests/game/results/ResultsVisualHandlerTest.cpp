// The older results panel and the clue-card-won animation of the shipped data scene: the panel's slots,
// its buttons back to the menu, the cut-scene that hides it, and the clue card's wait for a tap.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/encounter/EncounterManager.h"
#include "game/results/ResultsVisualHandler.h"
#include "tests/game/results/ProgressWorld.h"

using namespace game;
using encountertest::Active;
using progresstest::ProgressWorld;

namespace {

engine::Vector3 At(const engine::Ref<engine::GameObject>& icon) {
    return icon->transform()->localPosition;
}
engine::Vector3 At(const engine::Ref<engine::RectTransform>& slot) {
    return slot->transform()->localPosition;
}

// Credits and experience take the first two slots; the boosters follow only after a general booster,
// each in the next free slot; the slots of the layout without a card are used when none was won.
TEST(ResultsVisualHandler, TheLayoutPlacesTheIconsInTheNextFreeSlots) {
    ProgressWorld w;
    ResultsVisualHandler& h = *ResultsVisualHandler::Instance();
    h.generalEarned = 0;
    h.armourEarned = 2;
    const engine::Vector3 armourWas = At(h.armourBooster);
    h.OrganiseRewardLayout();
    EXPECT_EQ(At(h.credits), At(h.posNoCard[0]));
    EXPECT_EQ(At(h.experience), At(h.posNoCard[1]));
    EXPECT_EQ(At(h.armourBooster), armourWas);
    EXPECT_FALSE(h.armourBooster->activeSelf());

    h.generalEarned = 1;
    h.armourEarned = 0;
    h.techEarned = 1;
    h.mediEarned = 1;
    h.OrganiseRewardLayout();
    EXPECT_EQ(At(h.generalBooster), At(h.posNoCard[2]));
    EXPECT_EQ(At(h.tekBooster), At(h.posNoCard[3]));
    EXPECT_EQ(At(h.mediBooster), At(h.posNoCard[4]));
    EXPECT_TRUE(h.mediBooster->activeSelf());
    EXPECT_FALSE(h.cardEarned->activeSelf());

    // A card won: its slots, and the panel makes room for the card once its idle state is reached.
    h.wasCardRewarded = true;
    h.armourEarned = 1;
    h.resultsUI->SetActive(true);
    h.OrganiseRewardLayout();
    EXPECT_EQ(At(h.credits), At(h.pos[0]));
    EXPECT_TRUE(h.cardEarned->activeSelf());
    EXPECT_TRUE(w.engine->RunUntil(
        [&] { return h.resultsAnimator->GetCurrentStateName() == ResultsVisualHandler::kMakeRoomState; }, 2));
    EXPECT_TRUE(h.inResultIdle);
}

// Each button leaves for its menu screen with the menu shown, and the panel goes.
TEST(ResultsVisualHandler, ItsButtonsLeaveForTheMenu) {
    ProgressWorld w;
    ResultsVisualHandler& h = *ResultsVisualHandler::Instance();
    h.resultsUI->SetActive(true);
    w.menu->HideMainMenuCanvas();
    h.OnCodeAlertButtonPressed();
    EXPECT_FALSE(Active(h.resultsUI));
    EXPECT_EQ(w.menu->screenState, MainMenuCanvas::MainMenuScreenState::Patrol);
    EXPECT_TRUE(w.menu->mainMenuCanvas->enabled());
    h.OnKorvanButtonPressed();
    EXPECT_EQ(w.menu->screenState, MainMenuCanvas::MainMenuScreenState::KorvanStats);
}

// A story cut-scene starting hides the panel.
TEST(ResultsVisualHandler, ACutsceneHidesThePanel) {
    ProgressWorld w;
    ResultsVisualHandler& h = *ResultsVisualHandler::Instance();
    h.resultsUI->SetActive(true);
    auto chapter = w.Add(encountertest::TestChapter(900, {{encountertest::StoryPerp(1, 10)}}));
    w.Arrive(chapter);
    ASSERT_TRUE(Active(w.encounter->scenarioChapterUI));
    EXPECT_FALSE(Active(h.resultsUI));
}

// The clue card waits on its interaction state for a tap on the catcher, which moves it on; leaving
// its last state takes it away and lets the waiting interrogation go on.
TEST(ResultsVisualHandler, TheClueCardWaitsForATapAndThenLetsTheInterrogationGoOn) {
    ProgressWorld w;
    EncounterManager& m = *w.manager;
    m.clueCardWonAnimComplete = false;
    m.clueCardWonAnimObj->SetActive(true);
    w.engine->RunFor(1);
    EXPECT_EQ(m.clueCardAnimator->GetCurrentStateName(), "Waiting");
    EXPECT_EQ(ScreenCollider::Current()->currentState, ScreenColliderState::ClueCardReward);
    w.engine->RunFor(1);
    EXPECT_FALSE(m.clueCardWonAnimComplete);
    ASSERT_TRUE(w.Tap());
    EXPECT_FALSE(ScreenCollider::Current()->gameObject()->activeSelf());
    w.engine->RunFor(1);
    EXPECT_TRUE(m.clueCardWonAnimComplete);
    EXPECT_FALSE(Active(m.clueCardWonAnimObj));
}

}  // namespace
