// A story chapter's set-up on the shipped scenes: the loading screen, the spawning with its difficulty
// scaling, the continue step from fight to fight and the tidy-up.
#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/TextMesh.h"
#include "game/core/Loading.h"
#include "game/menus/TarvosMap.h"
#include "tests/game/encounter/EncounterTestWorld.h"

using namespace engine;
using namespace game;
using encountertest::Active;
using encountertest::EncounterWorld;
using encountertest::StoryPerp;
using encountertest::TestChapter;

namespace {

// The loading screen: whole percentages while "Encounter" loads, the way in one second after it has
// loaded, the story's continue button only. An empty text keeps the labels of the time before.
TEST(EncounterSetUp, TheLoadingScreenOffersTheWayInASecondAfterTheLoad) {
    EncounterWorld w;
    auto chapter = w.Add(TestChapter(900, {{StoryPerp(0, 30)}}));
    w.Start(chapter);
    EXPECT_EQ(w.loading->loadingText->text, "A test chapter.");
    EXPECT_FALSE(w.loading->isLoadingComplete);
    std::vector<std::string> labels;
    ASSERT_TRUE(w.engine->RunUntil(
        [&] {
            labels.push_back(w.loading->loadingBarText->text);
            return w.loading->loadingOperation->isDone;
        },
        5));
    for (const std::string& label : labels) EXPECT_EQ(label.find('.'), std::string::npos) << label;
    const float loadedAt = Time::time();
    ASSERT_TRUE(w.LoadingDone());
    EXPECT_NEAR(Time::time() - loadedAt, 1.0f, 0.05f);
    EXPECT_TRUE(w.loading->isLoadingComplete);
    EXPECT_FALSE(Active(w.loading->arrivedContinueButton));
    EXPECT_FALSE(Active(w.loading->loadingObject));
    EXPECT_EQ(w.encounter->turnCounterText->text, "Turn: 0");
    w.loading->SetUpAndShowLoadingScreen("Other", "");
    EXPECT_EQ(w.loading->loadingNarrationText->text, "Control to Korvan.");
    EXPECT_EQ(w.loading->loadingText->text, "A test chapter.");
}

// A code alert shows the arrival first: a random line of the map's, the hero's name, then the way in.
// Without arrival lines the text stays.
TEST(EncounterSetUp, ACodeAlertArrivesBeforeItsWayIn) {
    for (bool lines : {true, false}) {
        EncounterWorld w;
        MainMenuCanvas::Instance()->ShowTarvos();
        ASSERT_NE(TarvosMap::Instance(), nullptr);
        TarvosMap::Instance()->loadingStrings.arrive.arrived =
            lines ? std::vector<std::string>{"Korvan on scene.", "Arriving."} : std::vector<std::string>{};
        w.encounter->isPlayingScenario = false;
        w.loading->SetUpAndShowLoadingScreen("", "On my way.");
        ASSERT_TRUE(w.engine->RunUntil([&] { return Active(w.loading->arrivedContinueButton); }, 10));
        EXPECT_FALSE(Active(w.loading->continueButton));
        Random::ScriptInts({1});
        w.loading->StartArriveRoutine();
        EXPECT_EQ(w.loading->loadingText->text, lines ? "Arriving." : "On my way.");
        EXPECT_EQ(w.encounter->scenarioChapterNarrationName->text, "Judge Korvan");
        EXPECT_TRUE(Active(w.loading->continueButton));
        EXPECT_FALSE(Active(w.loading->arrivedContinueButton));
    }
}

// Health, armour and courage are the record's times 1, 2 or 6, the deck level 1, 10 or 20; a chapter
// started without a difficulty plays at the record's values, reports "NotSet" and unlocks a blank card.
TEST(EncounterSetUp, TheDifficultyScalesThePerps) {
    struct Case {
        int difficulty;
        int health, armour, courage, deckLevel;
        const char* name;
    } cases[] = {{0, 30, 10, 20, 1, "Easy"},
                 {1, 60, 20, 40, 10, "Medium"},
                 {2, 180, 60, 120, 20, "Hard"},
                 {-1, 30, 10, 20, 1, "NotSet"}};
    for (const Case& c : cases) {
        EncounterWorld w;
        auto chapter = w.Add(TestChapter(900, {{StoryPerp(0, 30, 10, 20)}}));
        chapter->encounterRewards.actionCardId = 3;
        chapter->mediumEncounterRewards.actionCardId = 4;
        chapter->hardEncounterRewards.actionCardId = 5;
        w.Start(chapter, c.difficulty);
        ASSERT_TRUE(w.LoadingDone());
        ASSERT_EQ(w.Perps().size(), 1u) << c.name;
        const PerpManager& perp = *w.Perps()[0];
        EXPECT_EQ(perp.maxHealth, c.health) << c.name;
        EXPECT_EQ(perp.maxArmour, c.armour) << c.name;
        EXPECT_EQ(perp.maxCourageCount, c.courage) << c.name;
        EXPECT_EQ(perp.thisPerpDeckLevel, c.deckLevel) << c.name;
        const auto event = w.analytics->Last("Enter Varnel Fight");
        ASSERT_EQ(event.size(), 3u);
        EXPECT_EQ(event[2].second, EventValue(c.name));
        ASSERT_NE(w.manager->cardToUnlock, nullptr);
        EXPECT_EQ(w.manager->cardToUnlock->id, c.difficulty < 0 ? 0 : 3 + c.difficulty) << c.name;
        if (c.difficulty < 0) {
            EXPECT_EQ(w.manager->cardToUnlock->cardType, CardType::NotSet);
        }
    }
}

// Perps, then civilians, one per frame, numbered in that order; the environment places them one frame
// after the last; the hero starts restored and the fight is on.
TEST(EncounterSetUp, PerpsThenCiviliansSpawnOnePerFrame) {
    EncounterWorld w;
    auto chapter = w.Add(TestChapter(900, {{StoryPerp(0, 30), StoryPerp(1, 30), StoryPerp(2, 30)}}));
    NumberOfCivilians civilian;
    civilian.civType = PerpType::StandardCitizen;
    civilian.civHealthCountIndex = 20;
    chapter->scenario.chapters[0].numberOfCivilians = {civilian, civilian};
    w.player->health = 1;
    w.Start(chapter);
    std::vector<int> spawnFrames;
    int placedFrame = -1;
    ASSERT_TRUE(w.engine->RunUntil(
        [&] {
            if (spawnFrames.size() < w.manager->generatedPerps.size())
                spawnFrames.push_back(Time::frameCount());
            if (placedFrame < 0 && w.loading->perpsAndCivsLoaded) placedFrame = Time::frameCount();
            return placedFrame >= 0;
        },
        10));
    ASSERT_EQ(spawnFrames.size(), 5u);
    for (size_t i = 1; i < spawnFrames.size(); ++i) EXPECT_EQ(spawnFrames[i], spawnFrames[i - 1] + 1);
    EXPECT_EQ(placedFrame, spawnFrames.back() + 1);
    std::vector<int> ids;
    for (PerpManager* perp : w.Perps()) ids.push_back(perp->id);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(w.Perps()[3]->isCivilian);
    EXPECT_EQ(w.manager->perpCount, 3);
    EXPECT_EQ(w.manager->civCount, 2);
    EXPECT_TRUE(w.manager->isPlaying);
    EXPECT_EQ(w.player->health, w.player->MaxHealth());
    EXPECT_EQ(w.heroPlate->moveCountText->text, "?");
}

// A perp whose record is missing is not spawned and does not count: the others still win the fight.
// A fight with none at all is won as it starts.
TEST(EncounterSetUp, AMissingPerpRecordDoesNotKeepTheFightGoing) {
    {
        EncounterWorld w;
        LogCapture log;
        auto chapter = w.Add(TestChapter(900, {{StoryPerp(0, 30), StoryPerp(999, 30)}}));
        w.Arrive(chapter);
        w.EndCutscene();
        EXPECT_EQ(w.Perps().size(), 1u);
        EXPECT_EQ(w.manager->perpCount, 1);
        EXPECT_TRUE(log.Contains("could not be spawned"));
        w.ArrestAll();
        EXPECT_TRUE(Active(w.encounter->endButton));
    }
    {
        EncounterWorld w;
        auto chapter = w.Add(TestChapter(900, {{StoryPerp(999, 30)}}));
        w.Start(chapter);
        ASSERT_TRUE(w.LoadingDone());
        EXPECT_TRUE(w.manager->gameEnded);
        EXPECT_TRUE(w.encounter->endButton->activeSelf());
    }
}

// Each speaking perp gets its own bubbles once, under its own object, with their texts.
TEST(EncounterSetUp, SpeakingPerpsGetTheirBubblesOnce) {
    EncounterWorld w;
    auto* bubble = GameObject::Create("Bubble");
    GameObject::Create("Label", bubble->transform())->AddComponent<TextMesh>();
    auto chapter = w.Add(TestChapter(900, {{StoryPerp(0, 30), StoryPerp(1, 30), StoryPerp(2, 30)}}));
    for (int i : {0, 2}) {
        Speech line;
        line.speechBubble = Ref<GameObject>(bubble);
        line.speech = "Back off, " + std::to_string(i);
        line.speechBubblePos = {0, 3, 0};
        line.speechBubbleScale = {1, 1, 1};
        chapter->scenario.chapters[0].numberOfPerps[static_cast<size_t>(i)].speech = {line, line};
    }
    w.Start(chapter);
    ASSERT_TRUE(w.LoadingDone());
    const std::vector<size_t> expected{2, 0, 2};
    for (size_t i = 0; i < 3; ++i) {
        std::vector<std::string> texts;
        for (const auto& child : w.Perps()[i]->gameObject()->children())
            if (child->name == "Bubble") texts.push_back(child->GetComponentInChildren<TextMesh>(true)->text);
        EXPECT_EQ(texts.size(), expected[i]) << i;
        if (!texts.empty()) {
            EXPECT_EQ(texts[0], "Back off, " + std::to_string(i));
        }
    }
}

// The continue after the arrival only starts the first cutscene; after a won fight it also spawns the
// next fight's perps, leaving the hero's health as it is; after the last fight only the closing runs.
TEST(EncounterSetUp, TheContinueStepMovesFromFightToFight) {
    EncounterWorld w;
    auto chapter = w.Add(TestChapter(900, {{StoryPerp(0, 30)}, {StoryPerp(1, 40), StoryPerp(2, 40)}}));
    w.Arrive(chapter);
    EXPECT_TRUE(Active(w.encounter->scenarioChapterUI));
    PerpManager* first = w.Perps()[0];
    w.EndCutscene();
    EXPECT_EQ(w.Perps()[0], first);
    EXPECT_EQ(w.encounter->onScreenWaveText->text, "Chapter 1 / 2");
    w.ArrestAll();
    ASSERT_TRUE(Active(w.encounter->endButton));
    EXPECT_EQ(w.encounter->scenarioStageIndex, 1);
    w.player->health = 7;
    w.encounter->OnContinueButtonPressed();
    EXPECT_EQ(w.manager->generatedPerps.size(), 1u);  // the first is spawned inside the call
    EXPECT_TRUE(Active(w.encounter->scenarioChapterUI));
    w.engine->RunFrames(3);
    ASSERT_EQ(w.Perps().size(), 2u);
    EXPECT_EQ(w.Perps()[0]->maxHealth, 40);
    EXPECT_EQ(w.player->health, 7);
    EXPECT_EQ(w.manager->perpCount, 2);
    w.EndCutscene();
    EXPECT_EQ(w.encounter->onScreenWaveText->text, "Chapter 2 / 2");
    w.ArrestAll();
    w.encounter->OnContinueButtonPressed();
    EXPECT_EQ(w.manager->generatedPerps.size(), 2u);  // no fight is left to set up
    w.EndCutscene();
    EXPECT_TRUE(chapter->scenario.hasCompleted);
    EXPECT_TRUE(Active(VarnelsRewardsHandler::Instance()->varnelsRewardObj));
}

// A chapter with no fights cannot be played: the player is back on the map and "Encounter" goes again.
TEST(EncounterSetUp, AChapterWithoutFightsGoesBackToTheMap) {
    EncounterWorld w;
    LogCapture log;
    auto chapter = w.Add(TestChapter(900, {}));
    w.Start(chapter);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the chapter has no fights"));
    EXPECT_FALSE(Active(w.loading->loadingScreen));
    EXPECT_TRUE(MainMenuCanvas::Instance()->mainMenuCanvas->enabled());
    w.engine->RunFrames(10);
    EXPECT_EQ(w.engine->Scenes().GetSceneByName("Encounter"), nullptr);
}

// The way in ends what the hero still carries from an earlier fight and deals a hand only when none is
// on show.
TEST(EncounterSetUp, TheWayInClearsTheHerosStatusAndKeepsAHandOnShow) {
    EncounterWorld w;
    auto chapter = w.Add(TestChapter(900, {{StoryPerp(0, 30)}}));
    w.hero->isDazed = w.hero->isFrozen = w.hero->isBlind = w.hero->isConfused = w.hero->isCardStolen = true;
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    auto* cards = GameObject::Create("Cards");
    decks->cards = Ref<GameObject>(cards);
    decks->shuffledDeck = {decks->deck1[0]};
    w.Start(chapter);
    ASSERT_TRUE(w.LoadingDone());
    w.loading->ContinueButtonPressed();
    EXPECT_FALSE(w.hero->isDazed || w.hero->isFrozen || w.hero->isBlind || w.hero->isConfused ||
                 w.hero->isCardStolen);
    EXPECT_EQ(decks->shuffledDeck.size(), 1u);
    EXPECT_TRUE(Active(w.heroPlate->gameObject()));
}

// Going, the encounter tidies the fight's counters, shows the menu again and leaves no handle to itself.
TEST(EncounterSetUp, TheEncounterTidiesUpWhenItGoes) {
    EncounterWorld w;
    w.manager->perpCount = 3;
    MainMenuCanvas::Instance()->HideMainMenuCanvas();
    Destroy(w.encounter->gameObject());
    w.engine->RunFrame();
    EXPECT_FALSE(Encounter::instance);
    EXPECT_FALSE(Encounter::instance.IsSet());
    EXPECT_TRUE(MainMenuCanvas::Instance()->mainMenuCanvas->enabled());
}

// A backward switch whose previous scene is the start-up one opens the main menu instead.
TEST(EncounterSetUp, GoingBackFromTheStartUpSceneOpensTheMenu) {
    EncounterWorld w;
    Loading::previousScene = "Init";
    Loading::goBack = true;
    GameObject::Create("Loading")->AddComponent<Loading>();
    w.engine->RunFrames(6);
    EXPECT_FALSE(Loading::goBack);
    EXPECT_NE(w.engine->Scenes().GetSceneByName("MainMenu"), nullptr);
    EXPECT_EQ(w.engine->Scenes().GetSceneByName("Init"), nullptr);
}

}  // namespace
