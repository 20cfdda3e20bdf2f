// The deck screens of the built program, played by keys as a player plays them: a card dragged into a
// preset that a chapter then deals from, and an upgrade paid on the card's detail screen; the next
// start finds both in the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "tests/app/ProgramPlay.h"

namespace {

using testsupport::ProgramFightPolicy;

constexpr int32_t kStunRound = 20;  // the card the tutorial's skip gives beside its deck
constexpr size_t kJabRow = 0;       // card 0's place in the card table and the save's arrays
constexpr size_t kBronzeRow = 55;   // the Bronze Booster's, worth 10 experience a copy

std::string Screen(testsupport::ProgramPlay& play) {
    ProgramFightPolicy look(*play.game, 0);
    return look.Look();
}

bool Has(const std::string& screen, const char* text) {
    return screen.find(text) != std::string::npos;
}

// Opens the deck screen from the menu, past its first-time hints (a welcome, and a word that a card is
// ready to be upgraded).
bool OpenTheDeck(testsupport::ProgramPlay& play) {
    play.Send("d");
    for (int hint = 0; hint < 3; ++hint) {
        if (!play.Until([](const std::string& s) { return Has(s, "Got it") || Has(s, "Card pages"); }))
            return false;
        if (!Has(Screen(play), "Got it")) return true;
        play.Send("press Got it");
    }
    return false;
}

TEST(DeckProgram, ACardDraggedIntoPresetTwoIsDealtInAChapterAndKeptByTheSave) {
    testsupport::ProgramPlay play;
    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.SkipTheTutorial()) << play.Output();
    ASSERT_TRUE(OpenTheDeck(play)) << play.Output();
    play.Send("press Deck 2");
    ASSERT_TRUE(play.UntilShown("Deck 2 (off)")) << play.Output();

    // The collection's card, on its second page, onto the first action slot: two keys, as in a fight.
    play.Send("press More cards");
    ASSERT_TRUE(play.UntilShown("Stun Round: cost 3")) << play.Output();
    std::string screen = Screen(play);
    const std::string card = ProgramFightPolicy::ListedKey(screen, "Stun Round");
    const std::string slot = ProgramFightPolicy::ListedKey(screen, "Daystick Strike");
    ASSERT_FALSE(card.empty() || slot.empty()) << screen;
    play.Send(card + " " + slot);
    ASSERT_TRUE(play.UntilShown("Stun Round · in deck")) << play.Output();
    screen = Screen(play);
    EXPECT_EQ(ProgramFightPolicy::ListedKey(screen, "Stun Round"), slot) << screen;  // the slot shows it now

    play.Send("press Story");
    ASSERT_TRUE(play.UntilShown("Street Sweep")) << play.Output();
    play.Send("press Play");
    ASSERT_TRUE(play.UntilShown("Control to Korvan")) << play.Output();
    ProgramFightPolicy policy(*play.game, 3);
    // In the hand, or previewed as the next card, within a few plays.
    const auto dealt = [](const std::string& s) {
        return Has(s, "Korvan: HP") && (Has(s, "] Stun Round: cost") || Has(s, "Next card: Stun Round"));
    };
    ASSERT_TRUE(policy.PlayUntil(dealt, 600)) << policy.lastScreen;
    ASSERT_TRUE(play.Quit()) << play.Output();

    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.Quit()) << play.Output();
    const std::optional<game::SaveData> save = play.Save();
    ASSERT_TRUE(save && save->deck2CardID && save->deck1CardID);
    EXPECT_EQ(save->deck2CardID->front(), kStunRound);
    EXPECT_NE(save->deck1CardID->front(), kStunRound);  // the other presets keep their cards
    EXPECT_EQ(save->currentDeck, 1);
}

TEST(DeckProgram, AnUpgradeOnTheDetailScreenPaysTheRowsFiguresAndIsShownAndSaved) {
    testsupport::ProgramPlay play;
    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.SkipTheTutorial()) << play.Output();
    ASSERT_TRUE(play.Quit()) << play.Output();
    std::optional<game::SaveData> before = play.Save();
    ASSERT_TRUE(before && before->cardExp && before->cardLevel);
    // Enough for Jab's first level: its row asks for 2 copies and 50 credits.
    before->credits = 500;
    (*before->cardExp)[kJabRow] = 3;
    play.WriteSave(*before);

    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(OpenTheDeck(play)) << play.Output();
    std::string screen = Screen(play);
    const std::string jab = ProgramFightPolicy::ListedKey(screen, "Jab");
    ASSERT_FALSE(jab.empty()) << screen;
    play.Send(jab);
    ASSERT_TRUE(play.UntilShown("Progress 3/2")) << play.Output();
    screen = Screen(play);
    const std::string upgrade = ProgramFightPolicy::ListedKey(screen, "Upgrade · Credits 50");
    ASSERT_FALSE(upgrade.empty()) << screen;
    play.game->Write(upgrade + "\ny\nseconds 0.5\n");  // it asks first: credits are spent
    ASSERT_TRUE(play.UntilShown("Level 2")) << play.Output();
    EXPECT_TRUE(play.UntilShown("Progress 1/4")) << play.Output();
    EXPECT_TRUE(play.UntilShown("Upgrade · Credits 150")) << play.Output();  // the next row's price
    play.Send("esc");
    ASSERT_TRUE(play.UntilShown("Jab: level 2")) << play.Output();  // the deck slot
    EXPECT_TRUE(play.UntilShown("Jab · in deck: cost 2 · 9 damage · level 2"))
        << play.Output();           // the collection
    play.Send("press Card pages");  // and the card pages' row and collection
    ASSERT_TRUE(play.UntilShown("Swap the action and support rows")) << play.Output();
    screen = Screen(play);
    EXPECT_TRUE(Has(screen, "Jab: level 2")) << screen;
    EXPECT_TRUE(Has(screen, "Jab · in deck: cost 2 · 9 damage · copies 1 · level 2")) << screen;

    ASSERT_TRUE(play.Quit()) << play.Output();
    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.Quit()) << play.Output();
    const std::optional<game::SaveData> after = play.Save();
    ASSERT_TRUE(after && after->cardExp && after->cardLevel);
    EXPECT_EQ(after->credits, before->credits - 50);
    EXPECT_EQ((*after->cardExp)[kJabRow], 1);
    EXPECT_EQ((*after->cardLevel)[kJabRow], 2);
}

TEST(DeckProgram, ABoosterAddedOnTheCardPagesUpgradePanelPaysForTheUpgradeAndIsSpent) {
    testsupport::ProgramPlay play;
    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.SkipTheTutorial()) << play.Output();
    ASSERT_TRUE(play.Quit()) << play.Output();
    std::optional<game::SaveData> before = play.Save();
    ASSERT_TRUE(before && before->cardExp && before->quantityOfCard);
    before->credits = 500;
    (*before->cardExp)[kJabRow] = 1;  // one short of the row's 2
    (*before->quantityOfCard)[kBronzeRow] = 3;
    play.WriteSave(*before);

    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(OpenTheDeck(play)) << play.Output();
    play.Send("press Card pages");
    ASSERT_TRUE(play.UntilShown("Swap the action and support rows")) << play.Output();
    play.Send("press Boosters");
    ASSERT_TRUE(play.UntilShown("XP: 1/2")) << play.Output();  // the first card, Jab
    std::string screen = Screen(play);
    ASSERT_TRUE(Has(screen, "Bronze Booster: held 3 · each gives +10xp")) << screen;
    const std::string add = ProgramFightPolicy::ListedKey(screen, "Add one");
    ASSERT_FALSE(add.empty()) << screen;
    play.Send(add);
    ASSERT_TRUE(play.UntilShown("XP: 11/2")) << play.Output();
    screen = Screen(play);
    const std::string upgrade = ProgramFightPolicy::ListedKey(screen, "Upgrade this card");
    ASSERT_FALSE(upgrade.empty()) << screen;
    play.game->Write(upgrade + "\ny\nseconds 0.5\n");
    ASSERT_TRUE(play.UntilShown("Progress 9/4")) << play.Output();  // the detail screen tells the new level
    play.Send("esc");
    ASSERT_TRUE(play.UntilShown("Swap the action and support rows")) << play.Output();

    ASSERT_TRUE(play.Quit()) << play.Output();
    const std::optional<game::SaveData> after = play.Save();
    ASSERT_TRUE(after && after->cardExp && after->cardLevel && after->quantityOfCard);
    EXPECT_EQ((*after->cardLevel)[kJabRow], 2);
    EXPECT_EQ((*after->cardExp)[kJabRow], 1 + 10 - 2);
    EXPECT_EQ((*after->quantityOfCard)[kBronzeRow], 2);
    EXPECT_EQ(after->credits, before->credits - 50);
}

// A save from a longer level table: every view reads the card at its last row, and none offers an
// upgrade or takes credits for one.
TEST(DeckProgram, ASavedLevelPastTheCardsRowsIsReadAsItsLastEverywhere) {
    testsupport::ProgramPlay play;
    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.SkipTheTutorial()) << play.Output();
    ASSERT_TRUE(play.Quit()) << play.Output();
    std::optional<game::SaveData> before = play.Save();
    ASSERT_TRUE(before && before->cardLevel);
    before->credits = 5000;
    (*before->cardLevel)[kJabRow] = 99;  // Jab has 8 rows
    play.WriteSave(*before);

    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(OpenTheDeck(play)) << play.Output();
    ASSERT_TRUE(play.UntilShown("Jab: level 8")) << play.Output();  // the deck slot
    EXPECT_TRUE(play.UntilShown("Jab · in deck: cost 2")) << play.Output();
    std::string screen = Screen(play);
    EXPECT_FALSE(Has(screen, "level 99")) << screen;
    play.Send(ProgramFightPolicy::ListedKey(screen, "Jab"));
    ASSERT_TRUE(play.UntilShown("FULLY UPGRADED")) << play.Output();
    screen = Screen(play);
    EXPECT_TRUE(Has(screen, "Level 8")) << screen;
    EXPECT_FALSE(Has(screen, "Upgrade · Credits")) << screen;
    play.Send("esc");
    play.Send("press Card pages");
    ASSERT_TRUE(play.UntilShown("Swap the action and support rows")) << play.Output();
    play.Send("press Boosters");
    ASSERT_TRUE(play.UntilShown("Level: 8/8 MAX LEVEL")) << play.Output();
    EXPECT_FALSE(Has(Screen(play), "Upgrade this card")) << Screen(play);
    ASSERT_TRUE(play.Quit()) << play.Output();
    const std::optional<game::SaveData> after = play.Save();
    ASSERT_TRUE(after && after->cardLevel);
    EXPECT_EQ(after->credits, before->credits);
}

// The two deck editors share the presets: a card put in on the card pages is shown by the deck screen
// when it opens again, and the deck screen's own save does not put the old card back.
TEST(DeckProgram, ACardPutInOnTheCardPagesIsKeptByTheDeckScreen) {
    testsupport::ProgramPlay play;
    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.SkipTheTutorial()) << play.Output();
    ASSERT_TRUE(OpenTheDeck(play)) << play.Output();
    play.Send("press Card pages");
    ASSERT_TRUE(play.UntilShown("Swap the action and support rows")) << play.Output();
    play.Send("tap Next page");
    ASSERT_TRUE(play.UntilShown("Stun Round: cost 3")) << play.Output();
    std::string screen = Screen(play);
    const std::string card = ProgramFightPolicy::ListedKey(screen, "Stun Round");
    const std::string slot = ProgramFightPolicy::ListedKey(screen, "Body Blow");
    ASSERT_FALSE(card.empty() || slot.empty()) << screen;
    play.Send(card + " " + slot);
    ASSERT_TRUE(play.UntilShown("Stun Round · in deck")) << play.Output();

    play.Send("press Deck screen");
    ASSERT_TRUE(play.UntilShown("Card pages")) << play.Output();
    screen = Screen(play);
    EXPECT_EQ(ProgramFightPolicy::ListedKey(screen, "Stun Round"), slot) << screen;
    EXPECT_FALSE(Has(screen, "] Body Blow: level")) << screen;  // no slot shows it
    play.Send("h");                                             // the deck screen is left, and saves
    ASSERT_TRUE(play.UntilShown("Judge Korvan")) << play.Output();
    ASSERT_TRUE(play.Quit()) << play.Output();
    const std::optional<game::SaveData> save = play.Save();
    ASSERT_TRUE(save && save->deck1CardID);
    const std::vector<int32_t>& deck = *save->deck1CardID;
    EXPECT_NE(std::find(deck.begin(), deck.end(), kStunRound), deck.end());
}

}  // namespace
