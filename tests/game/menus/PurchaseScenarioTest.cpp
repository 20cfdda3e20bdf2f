/*
 * Checks how clue cards are paid into a story chapter and turned into an unlock. Each increase
 * moves one card from `player->varnels` to the `clueCardsTally` on the chapter's record; a full
 * tally brings up the purchase button, and buying marks the difficulty on show and empties the
 * tally. Tests set up the record first and then call `OpenStories`, because the panels they read
 * belong to the entries built from it. Tests press either through real taps or by calling the
 * panel's methods directly.
 */
#include "game/menus/PurchaseScenario.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/core/SaveAndLoadManager.h"
#include "tests/game/menus/MenuTestWorld.h"

using namespace engine;
using namespace game;
using menutest::Active;
using menutest::Chapter;
using menutest::MenuWorld;

namespace {

using Clips = std::vector<std::string>;

// One story whose chapters are open on Easy (and Medium) and not yet bought, at a price in clue cards.
struct UnlockWorld : MenuWorld {
    // Starts the player with 5 clue cards; the `tutorial` value goes into the "Tutorial"
    // preference, where 1 means done.
    explicit UnlockWorld(int price, int id = 20, int tutorial = 1) : MenuWorld(tutorial) {
        auto chapter = Chapter(id, 1, "A", true);
        chapter->isStoryUnlockedMedium = true;
        chapter->difficulty.medium = true;
        chapter->scenario.varnelsRequired = price;
        // Replaces the shipped chapters, so the test's own one sits at index 0, where `Record`
        // looks for it.
        encounters->encounters = {chapter};
        player->varnels = 5;
    }
    std::shared_ptr<BaseEncounter> Record() const { return encounters->encounters[0]; }
    // Finds the live entry on each call, skipping those waiting to be destroyed. The chapter must
    // be in the built list, as a missing entry is not checked for.
    PurchaseScenario* PanelOf(int id) const { return Panel(Entry(id)); }
    bool ButtonShown(PurchaseScenario* panel) const {
        return panel->purchaseButton->gameObject()->activeInHierarchy();
    }
};

TEST(PurchaseScenario, ThreeClueCardsOpenAChapterPricedThreeAndTheUnlockIsSaved) {
    UnlockWorld w(3);
    w.OpenStories();
    PurchaseScenario* panel = w.PanelOf(20);
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    // Three taps at one card each take the player from 5 cards to 2 and the tally from 0 to 3.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(
            w.Tap(panel->gameObject()->transform()->Find("ClueCardAccess/IncreaseButton")->gameObject()));
    EXPECT_EQ(w.player->varnels, 2);
    EXPECT_EQ(w.Record()->scenario.clueCardsTally, 3);
    EXPECT_EQ(panel->purchaseCountText->text, "3 / 3");
    EXPECT_FLOAT_EQ(panel->cardCountBarImage->fillAmount(), 1);
    EXPECT_TRUE(w.ButtonShown(panel));
    EXPECT_FALSE(panel->purchaseCountText->gameObject()->activeInHierarchy());
    // "UnlockAppear" sounds once, after the third card, when the tally reaches the price.
    EXPECT_EQ(w.Clips(), (Clips{"GeneralSelect", "GeneralSelect", "GeneralSelect", "UnlockAppear"}));

    w.Recorder().Clear();
    ASSERT_TRUE(w.Tap(panel->purchaseButton->gameObject()));
    EXPECT_TRUE(w.Record()->scenario.hasPurchasedStoryEasy);
    EXPECT_FALSE(w.Record()->scenario.hasPurchasedStoryMedium);
    EXPECT_EQ(w.Record()->scenario.clueCardsTally, 0);
    EXPECT_EQ(w.player->varnels, 2);  // the cards went when they went in
    EXPECT_TRUE(Active(w.Entry(20)->unlockedObject));
    EXPECT_FALSE(Active(w.Entry(20)->lockedObject));
    EXPECT_EQ(w.Clips(), (Clips{"Unlock"}));
    const SaveData& saved = SaveAndLoadManager::Instance()->saveData;
    // Either list may be absent from the save, so both are tested before index 0, the only
    // chapter, is read.
    ASSERT_TRUE(saved.hasPurchasedStoryEasy && saved.clueCardsTally);
    EXPECT_TRUE(saved.hasPurchasedStoryEasy->at(0));
    EXPECT_EQ(saved.clueCardsTally->at(0), 0);
    EXPECT_EQ(saved.varnels, 2);
}

TEST(PurchaseScenario, AFullTallyOpensAtOnceOnlyTheChaptersTheTutorialNeeds) {
    struct Case {
        int tutorial, id, price;
        bool atOnce;
    };
    // After the tutorial chapters 6 and 7 open by themselves, also at a price of 0; during it every
    // chapter does but 44, whose unlock button is the lesson.
    for (const Case& c : {Case{1, 6, 0, true}, Case{1, 7, 2, true}, Case{1, 8, 0, false},
                          Case{1, 20, 2, false}, Case{0, 20, 2, true}, Case{0, 44, 1, false}}) {
        UnlockWorld w(c.price, c.id, c.tutorial);
        // Filled before the list is built, since the opening at once happens without any press on
        // the panel.
        w.Record()->scenario.clueCardsTally = c.price;
        w.OpenStories();
        EXPECT_EQ(w.Record()->scenario.hasPurchasedStoryEasy, c.atOnce) << c.tutorial << " " << c.id;
        EXPECT_EQ(Active(w.Entry(c.id)->unlockedObject), c.atOnce) << c.tutorial << " " << c.id;
        if (!c.atOnce) {
            EXPECT_TRUE(w.ButtonShown(w.PanelOf(c.id))) << c.tutorial << " " << c.id;
        }
    }
}

TEST(PurchaseScenario, OneTallyServesEveryDifficultyAndBuyingClearsIt) {
    UnlockWorld w(5);
    w.OpenStories(0);
    PurchaseScenario* easy = w.PanelOf(20);
    easy->IncrementAmount();
    easy->IncrementAmount();
    w.engine->RunFrame();
    EXPECT_EQ(easy->purchaseCountText->text, "2 / 5");
    // Two cards of five fill the bar to 2 / 5 = 0.4.
    EXPECT_FLOAT_EQ(easy->cardCountBarImage->fillAmount(), 0.4f);

    w.Map()->ChangeDifficulty(1);
    w.engine->RunFrame();
    // The panel is fetched again because the list now shows another difficulty; the `easy` pointer
    // is not used past this point.
    PurchaseScenario* medium = w.PanelOf(20);
    EXPECT_EQ(medium->purchaseCountText->text, "2 / 5");
    // The two cards paid on Easy count here too, so three more reach the price of 5 and use up the
    // player's last cards.
    for (int i = 0; i < 3; ++i) medium->IncrementAmount();
    medium->PurchaseChapter();
    EXPECT_TRUE(w.Record()->scenario.hasPurchasedStoryMedium);
    EXPECT_FALSE(w.Record()->scenario.hasPurchasedStoryEasy);
    EXPECT_EQ(w.Record()->scenario.clueCardsTally, 0);
    EXPECT_EQ(w.player->varnels, 0);
}

TEST(PurchaseScenario, TheFirstUnlockHintGlowsUntilAClueCardGoesIn) {
    UnlockWorld w(2, PurchaseScenario::kFirstUnlockHintChapterID);
    w.OpenStories();
    // The literal 8 has to equal `kFirstUnlockHintChapterID`, or no entry is found.
    PurchaseScenario* panel = w.PanelOf(8);
    EXPECT_TRUE(Active(panel->increaseButtonGlowObj));
    panel->IncrementAmount();
    EXPECT_FALSE(Active(panel->increaseButtonGlowObj));
    // Taking the card out brings the tally back to 0, and the hint returns with it.
    panel->DecrementAmount();
    EXPECT_TRUE(Active(panel->increaseButtonGlowObj));
}

TEST(PurchaseScenario, AChapterNotYetAvailableShowsHowToOpenIt) {
    UnlockWorld w(2);
    // Must come before the insert below, after which `Record` returns chapter 1 instead of chapter
    // 20.
    w.Record()->isStoryUnlockedEasy = false;
    w.encounters->encounters.insert(w.encounters->encounters.begin(), Chapter(1, 0, "A", true));
    w.OpenStories();
    PurchaseScenario* panel = w.PanelOf(20);
    EXPECT_FALSE(Active(panel->clueCardAccessObject));
    EXPECT_TRUE(panel->chapterAccessText->gameObject()->activeInHierarchy());
    // The text is the record's `unlockDescription`, which `Chapter` builds from the id.
    EXPECT_EQ(panel->chapterAccessText->text, "Open 20");
}

TEST(PurchaseScenario, PressesThatCannotBuyChangeNothing) {
    UnlockWorld w(2);
    w.OpenStories();
    PurchaseScenario* panel = w.PanelOf(20);
    LogCapture log;

    // No clue card to put in: the window says so.
    w.player->varnels = 0;
    panel->IncrementAmount();
    EXPECT_EQ(w.Record()->scenario.clueCardsTally, 0);
    EXPECT_TRUE(Active(w.menu->notEnoughClueCardsWindow));
    // None in the tally to take out.
    panel->DecrementAmount();
    EXPECT_EQ(w.player->varnels, 0);
    // The refused increase plays the select sound and then the error; the decrease with nothing to
    // take out plays only the select sound.
    EXPECT_EQ(w.Clips(), (Clips{"GeneralSelect", "MainMenuError", "GeneralSelect"}));

    // The unlock with too few clue cards in the tally (a button left showing by another list).
    w.player->varnels = 1;
    // One card against a price of 2: the purchase is refused with a warning, and the card stays in
    // the tally.
    panel->IncrementAmount();
    panel->PurchaseChapter();
    EXPECT_FALSE(w.Record()->scenario.hasPurchasedStoryEasy);
    EXPECT_EQ(w.Record()->scenario.clueCardsTally, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "needs 2 clue cards and holds 1; it stays locked"));
    // A full tally that cannot take more, then a second press on the unlock button.
    w.player->varnels = 3;
    // The first press fills the tally to 2 and leaves the player 2 of 3 cards; the second finds it
    // full and takes nothing.
    panel->IncrementAmount();
    panel->IncrementAmount();
    EXPECT_EQ(w.player->varnels, 2);
    // Cleared so that two presses on the unlock can be shown to play "Unlock" just once.
    w.Recorder().Clear();
    panel->PurchaseChapter();
    panel->PurchaseChapter();
    EXPECT_TRUE(w.Record()->scenario.hasPurchasedStoryEasy);
    EXPECT_EQ(w.Clips(), (Clips{"Unlock"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is already unlocked; the press is ignored"));
}

}  // namespace
