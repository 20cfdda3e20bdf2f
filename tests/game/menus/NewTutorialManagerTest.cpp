/*
 * Drives the scripted tutorial through the real scenes and checks what each part changes. A test
 * boots an engine with "Data" and "Tutorial" loaded together, sets or advances `progress`, calls
 * the manager, and reads the outcome from the deck manager, the card records, the player and the
 * preferences. These are reached through shared instances, so the scenes have to be loaded and one
 * frame run before any of them is fetched. The skip test also follows the change to the main menu,
 * after which the tutorial manager no longer exists.
 */
#include "game/menus/NewTutorialManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/core/CardDatabase.h"
#include "game/core/Player.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/hero/CardManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/results/DailyRoster.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using namespace game;

namespace {

using Ids = std::vector<int>;

// The shipped "Data" and "Tutorial" scenes as a first start has them, on a data folder of its own.
struct TutorialWorld {
    // As a member it outlives the destructor body, so the folder is still there while the engine
    // shuts down.
    testsupport::TempFolder folder;
    std::unique_ptr<Engine> engine;
    NewTutorialManager* tutorial = nullptr;
    KorvanDeckManager* decks = nullptr;

    // Preferences, settings, data path and type registration all come before the engine loads a
    // scene. The instances are fetched after the first frame.
    TutorialWorld() {
        Preferences::OpenInMemory();
        Settings::OpenDefaults();
        Application::SetPersistentDataPath(folder.Path().string());
        RegisterEngineTypes();
        RegisterGameTypes();
        engine = std::make_unique<Engine>();
        engine->Scenes().LoadScene("Data");
        // Additive keeps "Data" loaded beside the tutorial; the deck manager and the card records
        // are needed from both sides.
        engine->Scenes().LoadScene("Tutorial", LoadSceneMode::Additive);
        engine->RunFrame();
        tutorial = NewTutorialManager::Instance();
        decks = KorvanDeckManager::Instance();
    }
    ~TutorialWorld() {
        // The engine goes first, while the data path and settings it was started with are still in
        // place.
        engine.reset();
        Application::SetPersistentDataPath("");
        Settings::Reset();
    }
    // An empty slot becomes -1, so a hole in a deck shows up as a mismatch in the comparison
    // instead of a null dereference.
    static Ids IdsOf(const KorvanDeckManager::CardList& cards) {
        Ids ids;
        for (const auto& c : cards) ids.push_back(c ? c->id : -1);
        return ids;
    }
    static bool Owned(int id) { return CardDatabase::Instance()->FindByID(id)->isUnlocked; }
    Ids Hand() const { return IdsOf(decks->cardsOnDisplay); }
    // One flag per pool slot, in pool order. Comparing it with four flags therefore also fixes the
    // pool's size at four.
    std::vector<bool> Disabled() const {
        std::vector<bool> d;
        for (const auto& slot : decks->cardPool) d.push_back(slot->isDisabled);
        return d;
    }
};

TEST(NewTutorialManager, EachPartGivesEveryPresetItsDeckItsNewCardAndItsForcedHand) {
    struct Case {
        TutorialProgress part;
        Ids deck;
        Ids newCards;
        Ids hand;  // the forced hand's first slots
        std::vector<bool> disabled;
    };
    // Only the first slot stays usable, which leaves the player the one card being taught.
    const std::vector<bool> lesson = {false, true, true, true};
    // Decks are compared in order, repeats included. Part2, for example, is the Part1 deck with
    // its second 54 dropped and 13 added at the end. An empty `hand` means the part's hand is not
    // checked.
    for (const Case& c : {
             Case{TutorialProgress::Part1, {54, 91, 11, 0, 54, 91, 11, 0}, {54, 91, 11, 0}, {}, {}},
             // The second lesson's card is not in its deck, and it is never owned.
             Case{TutorialProgress::Part2, {54, 91, 11, 0, 91, 11, 0, 13}, {13}, {86}, lesson},
             Case{TutorialProgress::Part3, {54, 91, 11, 0, 13, 0, 13, 3}, {3}, {3}, lesson},
             Case{TutorialProgress::Part4, {54, 91, 11, 0, 13, 3, 3, 6}, {6}, {6}, lesson},
             Case{TutorialProgress::Part5,
                  {54, 91, 11, 6, 0, 3, 13, 46},
                  {46},
                  {46, 54, 91, 13},
                  {true, false, false, false}},
         }) {
        SCOPED_TRACE(static_cast<int>(c.part));
        // A new world for each part, so that its deck and hand come from this one call and not
        // from a part played before it.
        TutorialWorld w;
        ASSERT_TRUE(w.tutorial);
        EXPECT_TRUE(w.decks->isTutorial);
        const auto otherTraits = std::vector{w.decks->trait2, w.decks->trait3, w.decks->trait4};
        w.tutorial->progress = c.part;
        // Despite its name this call applies the part: it builds `tutorialDeck`, gives it to all
        // four presets, unlocks the new card and sets the hand.
        w.tutorial->GetTutorialProgress();
        EXPECT_EQ(TutorialWorld::IdsOf(w.tutorial->tutorialDeck), c.deck);
        for (const auto* deck : {&w.decks->deck1, &w.decks->deck2, &w.decks->deck3, &w.decks->deck4})
            EXPECT_EQ(TutorialWorld::IdsOf(*deck), c.deck);
        for (int id : c.newCards) EXPECT_TRUE(TutorialWorld::Owned(id)) << id;
        EXPECT_FALSE(TutorialWorld::Owned(86));
        // Just the leading slots are compared: Part2 checks that 86 comes first and ignores the
        // rest, while Part5 checks four cards.
        if (!c.hand.empty()) {
            const Ids hand = w.Hand();
            EXPECT_EQ(Ids(hand.begin(), hand.begin() + static_cast<long>(c.hand.size())), c.hand);
            EXPECT_EQ(w.Disabled(), c.disabled);
        }
        // The first part shows the lesson hand alone; the dodge lesson shows the trait again.
        const bool extras = c.part == TutorialProgress::Part5;
        EXPECT_EQ(w.decks->traitCard->gameObject()->activeSelf(),
                  extras || c.part != TutorialProgress::Part1);
        // The second hand is hidden but not emptied: `altHand1` still holds cards while its
        // transform and the swap button are off.
        if (c.part == TutorialProgress::Part1) {
            EXPECT_FALSE(w.decks->altHandTransform->gameObject()->activeSelf());
            EXPECT_FALSE(w.decks->swapHandsObject->activeSelf());
            ASSERT_TRUE(w.decks->trait1);
            EXPECT_EQ(w.decks->trait1->id, 64);  // the current preset's slot only
            EXPECT_EQ((std::vector{w.decks->trait2, w.decks->trait3, w.decks->trait4}), otherTraits);
            EXPECT_FALSE(w.decks->altHand1.empty());
        }
    }
}

TEST(NewTutorialManager, APartOutsideTheTutorialAndTheLaterPartsBuildNoDeck) {
    TutorialWorld w;
    const Ids before = TutorialWorld::IdsOf(w.decks->deck1);
    LogCapture log;
    // The value 7 has no part behind it. The call must log an error and leave both the tutorial
    // deck and the preset as they were.
    w.tutorial->progress = static_cast<TutorialProgress>(7);
    w.tutorial->GetTutorialProgress();
    EXPECT_TRUE(w.tutorial->tutorialDeck.empty());
    EXPECT_EQ(TutorialWorld::IdsOf(w.decks->deck1), before);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "tutorial progress 7 is not a part"));
    // Part6 is a real part, yet it has no deck of its own, so the preset again keeps its cards.
    w.tutorial->progress = TutorialProgress::Part6;
    w.tutorial->GetTutorialProgress();
    EXPECT_TRUE(w.tutorial->tutorialDeck.empty());
    EXPECT_EQ(TutorialWorld::IdsOf(w.decks->deck1), before);
}

TEST(NewTutorialManager, TheIntroductionToPatrolsShowsAtTheDodgeLessonOnly) {
    // The parts on either side of Part5 are included to show that the panel neither comes early
    // nor stays on.
    for (TutorialProgress part :
         {TutorialProgress::Part4, TutorialProgress::Part5, TutorialProgress::Part6}) {
        TutorialWorld w;
        w.tutorial->progress = part;
        w.tutorial->GetTutorialMainMenuProgress();
        EXPECT_EQ(w.tutorial->introductionToPatrolObj->activeSelf(), part == TutorialProgress::Part5);
        EXPECT_EQ(w.tutorial->introductionToPatrolTextP1->activeSelf(), part == TutorialProgress::Part5);
    }
}

TEST(NewTutorialManager, TheSkipGivesTheLastDeckAndItsBonusAndEndsOnce) {
    TutorialWorld w;
    // Starts above zero so that the reset by the skip can be seen.
    Player::Instance()->dailyVarnelPlayed = 2;
    w.tutorial->OnButtonSkipTutorialPressed();
    // Marked done before the menu has loaded, so a stop during the load starts in the menu.
    EXPECT_EQ(Preferences::GetInt("Tutorial"), 1);
    EXPECT_EQ(Preferences::GetInt("IsFromNewTutorial"), 1);
    EXPECT_FALSE(w.decks->isTutorial);
    EXPECT_EQ(Player::Instance()->dailyVarnelPlayed, 0);
    // The decks and preferences change within the press itself; the scene change is still running,
    // and that pending operation is what makes a second press a logged no-op.
    ASSERT_TRUE(w.tutorial->operation);
    EXPECT_FALSE(w.tutorial->operation->isDone);
    LogCapture log;
    w.tutorial->OnButtonSkipTutorialPressed();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the skip is ignored"));

    const Ids deck = {54, 91, 11, 6, 0, 3, 13, 46};
    for (const auto* d : {&w.decks->deck1, &w.decks->deck2, &w.decks->deck3, &w.decks->deck4})
        EXPECT_EQ(TutorialWorld::IdsOf(*d), deck);
    for (int id : deck) EXPECT_TRUE(TutorialWorld::Owned(id)) << id;
    // Card 20 is in none of the preset decks, so its unlock has to come from the skip itself.
    EXPECT_TRUE(TutorialWorld::Owned(20));
    EXPECT_EQ(w.decks->trait1->id, 64);

    // Once the tutorial scene is gone `w.tutorial` must not be used again. `w.decks` is still
    // valid and is read below.
    ASSERT_TRUE(w.engine->RunUntil([&] { return !w.engine->Scenes().GetSceneByName("Tutorial"); }, 5));
    EXPECT_NE(w.engine->Scenes().GetSceneByName("MainMenu"), nullptr);
    EXPECT_EQ(NewTutorialManager::Instance(), nullptr);
    EXPECT_TRUE(w.decks->traitCard->gameObject()->activeSelf());
    EXPECT_TRUE(w.decks->swapHandsObject->activeSelf());
    // Skipping must not count as progress towards a daily task.
    for (const DailyTask& task : DailyRoster::Instance()->dailyTasks) EXPECT_EQ(task.currentValue, 0);
    // The main tables took over from the tutorial's.
    EXPECT_NE(EncounterDatabase::Instance()->FindByID(6), nullptr);
}

}  // namespace

namespace {

TEST(NewTutorialManager, EachWonFightMovesItOnAndTheLastPartEndsIt) {
    TutorialWorld w;
    Encounter& encounter = *Encounter::instance;
    // The first win leaves the value at 1 and the sixth at 6, with `finalEncounter` still unset
    // throughout.
    for (int part = 0; part < 6; ++part) {
        encounter.EncounterHasEnded();
        EXPECT_EQ(static_cast<int>(w.tutorial->progress), part + 1);
        EXPECT_FALSE(w.tutorial->finalEncounter);
    }
    // The seventh win has no further part to move to: it stays on Part7 and raises
    // `finalEncounter`.
    encounter.EncounterHasEnded();
    EXPECT_EQ(w.tutorial->progress, TutorialProgress::Part7);
    EXPECT_TRUE(w.tutorial->finalEncounter);
    // Outside the tutorial a won fight leaves the director alone.
    w.decks->isTutorial = false;
    // Set back to an early part, from which a wrong advance would be visible.
    w.tutorial->progress = TutorialProgress::Part2;
    encounter.EncounterHasEnded();
    EXPECT_EQ(w.tutorial->progress, TutorialProgress::Part2);
}

}  // namespace
