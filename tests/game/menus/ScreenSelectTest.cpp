/*
 * Checks when the menu's tabs light their marks: the golden shop object for a free pack that
 * waits, and two exclamation marks for cards on the deck tab. Each case builds its own MenuWorld
 * and writes the player, preference, encounter or card state straight into it. Some tests then
 * call a check on ScreenSelect, which pins the rule for one state; others run engine frames or
 * load a save, which pins when the mark is refreshed. State has to be set before the check or the
 * frame, since the marks are read right after it.
 */
#include "game/menus/ScreenSelect.h"

#include <gtest/gtest.h>

#include "game/core/CardDatabase.h"
#include "game/core/GameTimeManager.h"
#include "game/core/SaveData.h"
#include "tests/game/menus/MenuTestWorld.h"

using namespace engine;
using namespace game;
using menutest::Active;
using menutest::MenuWorld;

namespace {

TEST(ScreenSelect, TheShopTabGlowsWhileAFreePackWaits) {
    struct Case {
        const char* name;
        int postTutorial;
        bool chapter6Done;
        bool dayPackTakenToday;
        int level;
        // The gift is due only past four hours: 4 * 60 * 60 = 14400 seconds is still too early,
        // and 14401 is enough.
        int secondsSinceFourHourPack;
        // The mark's state before the check. It tells a check that switches the mark off from one
        // that leaves it alone: in the last two cases nothing is due, yet a lit mark stays lit.
        bool wasOn;
        bool on;
    };
    const Case cases[] = {
        {"both gifts taken", 1, true, true, 2, 14400, true, false},
        {"the four-hour gift due again", 1, true, true, 2, 14401, false, true},
        {"never from level 1", 1, true, true, 1, 99999, false, false},
        {"the daily pack not yet taken", 1, true, false, 1, 0, false, true},
        {"before chapter 6 the mark is only switched on", 1, false, true, 2, 0, true, true},
        {"nor before the tutorial's follow-up", 0, true, true, 1, 0, true, true},
    };
    for (const Case& c : cases) {
        MenuWorld w;
        ScreenSelect* tabs = w.menu->screenSelect.Get();
        Preferences::SetInt("PostTutorial", c.postTutorial);
        w.encounters->FindByID(6)->scenario.hasCompleted = c.chapter6Done;
        // Today's day number makes the daily pack taken; 0 leaves it to be taken, which lights the
        // mark even at level 1.
        w.player->hasPurchasedDayPackStartTime = c.dayPackTakenToday ? GameTimeManager::GetDay() : 0;
        w.player->level = c.level;
        // The start is set back from the present, so the elapsed time the check sees is the case's
        // number of seconds.
        w.player->HasPurchasedFourHourPackStartTime(GameTimeManager::GetEpochTime() -
                                                    c.secondsSinceFourHourPack);
        tabs->goldenShopObj->SetActive(c.wasOn);
        tabs->CheckForGoldenState();
        EXPECT_EQ(Active(tabs->goldenShopObj), c.on) << c.name;
    }
}

// The follow-up finished while the menu shows: the daily pack's mark lights at the next frame.
TEST(ScreenSelect, TheShopMarkFollowsTheFollowUpFinishing) {
    MenuWorld w;
    ScreenSelect* tabs = w.menu->screenSelect.Get();
    Preferences::SetInt("PostTutorial", 0);
    w.encounters->FindByID(6)->scenario.hasCompleted = true;
    w.player->hasPurchasedDayPackStartTime = 0;
    w.player->level = 1;
    tabs->goldenShopObj->SetActive(false);
    // This frame runs with everything but the follow-up in place, so the preference alone accounts
    // for the change at the next one.
    w.engine->RunFrame();
    ASSERT_FALSE(Active(tabs->goldenShopObj));
    Preferences::SetInt("PostTutorial", 1);
    w.engine->RunFrame();
    EXPECT_TRUE(Active(tabs->goldenShopObj));
}

TEST(ScreenSelect, LoadingThePlayerRefreshesTheShopMark) {
    MenuWorld w;
    ScreenSelect* tabs = w.menu->screenSelect.Get();
    tabs->SetEnabled(false);  // so that only the load works it out
    SaveData saved;
    saved.level = 3;
    // 20000 seconds is past the 14400 the gift needs, and level 3 is above the level 1 that never
    // gets it.
    saved.hasPurchasedFourHourPackStartTime = GameTimeManager::GetEpochTime() - 20000;
    ASSERT_FALSE(Active(tabs->goldenShopObj));
    w.player->LoadPlayerData(saved);
    EXPECT_TRUE(Active(tabs->goldenShopObj));
}

// An unlocked card with level rows that each need 10 experience.
std::shared_ptr<BaseCard> Card(CardType type, int levels, int level, int xp) {
    // Levels count from 1 up to the number of rows: with 3 rows, level 1 can still rise, level 3
    // is the last, and level 0 belongs to no row.
    auto card = std::make_shared<BaseCard>();
    card->cardType = type;
    card->isUnlocked = true;
    // Assigned even when no rows follow, so that the case without rows has an empty list and the
    // loop has a list to push into.
    card->cardLevel = std::vector<std::shared_ptr<CardLevel>>{};
    for (int i = 0; i < levels; ++i) {
        card->cardLevel->push_back(std::make_shared<CardLevel>());
        card->cardLevel->back()->xpNeededForNextLevel = 10;
    }
    card->currentLevel = level;
    card->currentXpCount = xp;
    return card;
}

TEST(ScreenSelect, TheDeckTabMarksCardsToUpgradeOrLevel) {
    struct Case {
        const char* name;
        std::shared_ptr<BaseCard> card;
        bool mark;
    };
    const Case cases[] = {
        {"an action card with its experience", Card(CardType::Action, 3, 1, 10), true},
        {"a trait card with its experience", Card(CardType::Trait, 3, 2, 12), true},
        {"short of experience", Card(CardType::Action, 3, 1, 9), false},
        {"at its last level, whatever its experience", Card(CardType::Action, 3, 3, 99), false},
        {"a level out of its rows", Card(CardType::Action, 3, 0, 99), false},
        {"no level rows", Card(CardType::Action, 0, 1, 99), false},
    };
    for (const Case& c : cases) {
        MenuWorld w;
        ScreenSelect* tabs = w.menu->screenSelect.Get();
        // The case's card replaces the whole shipped table, so no other card can light the mark.
        CardDatabase::Instance()->cards = {c.card};
        tabs->CheckCardUpgrades();
        EXPECT_EQ(Active(tabs->exclamationDeckObj), c.mark) << c.name;
    }

    // The second mark, worked out at a level-up, hides the first.
    MenuWorld w;
    ScreenSelect* tabs = w.menu->screenSelect.Get();
    auto support = Card(CardType::SpecialAction, 5, 3, 0);
    // The Action card has the 10 experience it needs and would light the first mark by itself, so
    // that mark being off later shows that the second one hides it.
    CardDatabase::Instance()->cards = {Card(CardType::Action, 3, 1, 10), support};
    w.player->level = 3;
    tabs->CheckLevelUpCards();
    EXPECT_FALSE(Active(tabs->exclamationDeck2Obj));  // not below the hero's level
    w.player->level = 4;
    tabs->CheckLevelUpCards();
    EXPECT_TRUE(Active(tabs->exclamationDeck2Obj));
    w.engine->RunFrame();
    EXPECT_FALSE(Active(tabs->exclamationDeckObj));
    support->currentLevel = 5;  // upgraded: the mark stays until the next level-up
    w.engine->RunFrame();
    EXPECT_TRUE(Active(tabs->exclamationDeck2Obj));
}

// The first mark is worked out again only once the cards change, and then on the next frame.
TEST(ScreenSelect, TheDeckMarkFollowsTheCardsFrameByFrame) {
    MenuWorld w;
    ScreenSelect* tabs = w.menu->screenSelect.Get();
    // The experience already suffices, so only the lock keeps the mark off at first.
    auto card = Card(CardType::Action, 3, 1, 10);
    card->isUnlocked = false;
    CardDatabase::Instance()->cards = {card};
    tabs->CheckCardUpgrades();
    w.engine->RunFrame();
    EXPECT_FALSE(Active(tabs->exclamationDeckObj)) << "a locked card is never marked";

    // CheckCardUpgrades is not called again from here on; the frame after each change to the cards
    // has to bring the mark up to date.
    CardDatabase::Instance()->IncrementAndUnlockCard(card);  // won in a pack
    w.engine->RunFrame();
    EXPECT_TRUE(Active(tabs->exclamationDeckObj));

    CardDatabase::Instance()->UpgradeCard(card, 0);
    w.engine->RunFrame();
    EXPECT_FALSE(Active(tabs->exclamationDeckObj)) << "the experience was paid for the level";
}

}  // namespace
