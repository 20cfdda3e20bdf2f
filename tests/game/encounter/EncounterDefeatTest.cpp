// A lost fight: one continue per encounter through a rewarded advert of the local advert service, and
// the abandon that the back button, the give-up button and an advert that does not pay all lead to.
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/encounter/ContinueAdAvailability.h"
#include "game/encounter/EncounterCore.h"
#include "game/results/ResultHandler.h"
#include "tests/game/encounter/EncounterTestWorld.h"

using namespace engine;
using namespace game;
using encountertest::Active;
using encountertest::EncounterWorld;
using encountertest::StoryPerp;
using encountertest::TestChapter;

namespace {

// A fight of one perp that has just felled the hero: its resolved blow and another perp move of count
// 0 still in the queue, and the lose screen up.
struct Defeat : EncounterWorld {
    MovePtr felling;
    MovePtr other;
    ContinueAdAvailability* offer = nullptr;

    explicit Defeat(AdOutcome outcome = AdOutcome::Reward) : EncounterWorld(11, {0.5, 1, outcome, false}) {
        Arrive(Add(TestChapter(900, {{StoryPerp(0, 30)}}, 0)));
        offer = encounter->continueAdAvailabilityScript.TryGet();
        engine->RunFor(1);  // the first advert, requested at start, is ready
        PerpManager* perp = Perps()[0];
        manager->moves.clear();
        for (MovePtr* move : {&other, &felling}) {
            *move = std::make_shared<Move>();
            (*move)->originPerp = Ref<PerpManager>(perp);
            manager->moves.push_back(*move);
        }
        Fell();
    }
    void Fell() {
        heroPlate->healthCount = 0;
        heroPlate->UpdateHpAndApBars();
        engine->RunFor(heroPlate->deathDelay + 0.1);
    }
    bool WatchOffered() const { return Active(offer->watchAdButton) && !Active(offer->noAdAvailableButton); }
};

// The advert watched to the end: the felling blow is gone, once; the hero is back at full health and the
// fight on, the player picks the next card; the offer is withdrawn, so a second defeat offers none.
TEST(EncounterDefeat, AWatchedAdvertContinuesTheFightOnce) {
    Defeat w;
    ASSERT_TRUE(Active(w.encounter->loseScreen));
    EXPECT_TRUE(w.WatchOffered());
    w.encounter->ContinueEncounter();
    EXPECT_EQ(w.manager->moves, (std::vector<MovePtr>{w.other}));
    w.engine->RunFor(2);
    EXPECT_TRUE(w.manager->isPlaying);
    EXPECT_FALSE(w.encounter->hasLost);
    EXPECT_FALSE(Active(w.encounter->loseScreen));
    EXPECT_EQ(w.heroPlate->healthCount, w.player->MaxHealth());
    EXPECT_EQ(w.heroPlate->moveCountText->text, "?");
    EXPECT_FALSE(w.manager->korvanPlayedCard);
    ASSERT_EQ(w.social->events.size(), 1u);
    EXPECT_EQ(w.social->events[0].first, "fb_mobile_content_view");
    EXPECT_EQ(w.attribution->events[0].second[0].second, "continue_advert_complete");
    w.Fell();
    EXPECT_TRUE(Active(w.encounter->loseScreen));
    EXPECT_FALSE(w.WatchOffered());
}

// With the hero's move still queued, the continue restarts the countdown where the defeat stopped it.
TEST(EncounterDefeat, TheHerosQueuedMoveGoesOnAfterTheContinue) {
    Defeat w;
    w.manager->encounterCore->waitingOnKorvansGo = true;
    w.manager->korvanPlayedCard = true;
    w.encounter->ContinueEncounter();
    w.engine->RunFor(2);
    EXPECT_TRUE(w.manager->encounterCore->coreRoutine.IsRunning());
    EXPECT_TRUE(w.manager->korvanPlayedCard);
}

// Pressed with no advert ready, nothing changes but a request for one: the queue keeps its moves however
// often the button is pressed.
TEST(EncounterDefeat, NoAdvertReadyLeavesTheFightAsItIs) {
    Defeat w(AdOutcome::None);
    LogCapture log;
    for (int i = 0; i < 2; ++i) w.encounter->ContinueEncounter();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No Reward ad"));
    EXPECT_EQ(w.manager->moves.size(), 2u);
    EXPECT_TRUE(w.encounter->hasLost);
    EXPECT_TRUE(Active(w.encounter->loseScreen));
}

// Giving up, and an advert skipped or failing to play, abandon: back to the map's story screen, the hero
// restored, nothing paid, the double-credits advert forfeited, the clue cards of the
// fight kept for the next results.
TEST(EncounterDefeat, AbandonGoesBackToTheMapWithoutResults) {
    for (AdOutcome outcome : {AdOutcome::Skip, AdOutcome::Fail, AdOutcome::None}) {
        Defeat w(outcome == AdOutcome::None ? AdOutcome::Reward : outcome);
        w.manager->cluesEarned = 2;
        ResultHandler::Instance()->hasWatchedAdvert = true;
        const int credits = w.player->credits;
        if (outcome == AdOutcome::None)
            w.encounter->OnBackButtonPressed();
        else
            w.encounter->ContinueEncounter();
        w.engine->RunFor(3);
        SCOPED_TRACE(std::string(LocalAds::OutcomeName(outcome)));
        EXPECT_TRUE(w.encounter->hasLost);
        EXPECT_TRUE(w.manager->gameEnded);
        EXPECT_FALSE(Active(w.encounter->loseScreen));
        EXPECT_EQ(w.engine->Scenes().GetSceneByName("Encounter"), nullptr);
        EXPECT_TRUE(MainMenuCanvas::Instance()->mainMenuCanvas->enabled());
        EXPECT_TRUE(Active(MainMenuCanvas::Instance()->tarvos));
        EXPECT_EQ(w.player->health, w.player->MaxHealth());
        EXPECT_EQ(w.player->credits, credits);
        EXPECT_FALSE(ResultHandler::Instance()->hasWatchedAdvert);
        EXPECT_EQ(w.manager->cluesEarned, 2);
        EXPECT_TRUE(w.manager->moves.empty());
    }
}

// Given up while the advert still plays, the fight stays given up when the advert then pays.
TEST(EncounterDefeat, AnAdvertPayingAfterTheGiveUpContinuesNothing) {
    Defeat w;
    w.encounter->ContinueEncounter();
    w.encounter->OnBackButtonPressed();
    LogCapture log;
    w.engine->RunFor(2);
    EXPECT_TRUE(log.Contains("nothing continues"));
    EXPECT_FALSE(w.manager->isPlaying);
    EXPECT_TRUE(w.encounter->hasLost);
    EXPECT_TRUE(Active(MainMenuCanvas::Instance()->tarvos));
}

// The debug win button: the next win test ends the fight as won, with the outcome lists as they stand.
TEST(EncounterDefeat, TheWinButtonWinsAtTheNextTest) {
    EncounterWorld w;
    w.Arrive(w.Add(TestChapter(900, {{StoryPerp(0, 30), StoryPerp(1, 30)}}, 0)));
    w.encounter->WinButton();
    EXPECT_FALSE(w.manager->gameEnded);
    w.encounter->CheckForEnd();
    EXPECT_TRUE(w.manager->gameEnded);
    EXPECT_TRUE(w.manager->arrestedPerps.empty());
}

}  // namespace
