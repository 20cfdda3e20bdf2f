// The deck screen's presets and slots: loaded from the save record, compared into the hero's live lists
// and saved; each slot's level, progress and pulse; its tap.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/deckbuilder/UIUpgradeManager.h"
#include "game/menus/FirstTimeDeckScreen.h"
#include "tests/game/deckbuilder/DeckTestWorld.h"

using namespace game;
using decktest::DeckWorld;
using decktest::Ids;
using decktest::Shown;

namespace {

struct DeckScreenTest : ::testing::Test {
    DeckWorld w;
    UIDeckManager* screen = nullptr;
    // The screen is built by the deck world and loaded once here, so each test starts with the
    // slots already filled from the save record.
    void SetUp() override {
        ASSERT_TRUE(w.folder.Ok());
        screen = w.Screen();
        screen->LoadDeck();
    }
    // The preset counts from 0 and must be 0 to 3, as it indexes the array directly. An absent
    // array reads as an empty one, so the two can't be told apart through this helper.
    std::vector<int32_t> SavedDeck(int preset) {
        const SaveData::IntArray* arrays[] = {&w.saver->saveData.deck1CardID, &w.saver->saveData.deck2CardID,
                                              &w.saver->saveData.deck3CardID, &w.saver->saveData.deck4CardID};
        return arrays[preset]->value_or(std::vector<int32_t>{});
    }
};

TEST_F(DeckScreenTest, SlotsShowTheSavedIdsOfThePresetInUse) {
    EXPECT_EQ(Shown(screen->actionDeckSlots),
              (std::vector<int32_t>{0, 1, 2, 3}));  // ids past the slots: not shown
    EXPECT_EQ(Shown(screen->supportDeckSlots), (std::vector<int32_t>{31, 32}));
    // -1 stands for a slot with no card: one interrogation card is saved for two slots.
    EXPECT_EQ(Shown(screen->interrogationDeckSlots), (std::vector<int32_t>{47, -1}));
    EXPECT_EQ(screen->traitDeckSlot->slottedCard->id, 64);

    struct Case {
        const char* what;
        SaveData::IntArray saved;
        std::vector<int32_t> shown;
    };
    // The cases run in order on the same screen, so each starts from the slots the one before
    // left. That is why the empty array expects 5 and 6 again. In the third case the unknown id
    // leaves no gap, and card 8 moves up to the second slot.
    const Case cases[] = {
        {"fewer ids than slots empty the rest", std::vector<int32_t>{5, 6}, {5, 6, -1, -1}},
        {"an empty array leaves the slots", std::vector<int32_t>{}, {5, 6, -1, -1}},
        {"an id the table does not have is left out", std::vector<int32_t>{7, 999, 8}, {7, 8, -1, -1}},
        {"an absent array empties every slot", std::nullopt, {-1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        w.saver->saveData.deck1CardID = c.saved;
        screen->LoadDeck();
        EXPECT_EQ(Shown(screen->actionDeckSlots), c.shown) << c.what;
        // Only the case with 999 expects card 8 in the second slot, so this comparison asks for
        // the error there and for its absence in the other three.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "names card 999"), c.shown[1] == 8) << c.what;
    }
}

TEST_F(DeckScreenTest, AnEmptyInterrogationArrayGivesEveryPresetTheCoreCardsOnce) {
    // Only the first preset's array is emptied, yet the repair reaches all of them. The live lists
    // are checked for the first and the last preset, the saved array for the third.
    w.saver->saveData.interrogation1CardID = std::vector<int32_t>{};
    screen->LoadDeck();
    for (auto* list : {&w.decks->interrogation1, &w.decks->interrogation4})
        EXPECT_EQ(Ids(*list), (std::vector<int32_t>{47, 48}));
    EXPECT_EQ(w.saver->saveData.interrogation3CardID, (std::vector<int32_t>{47, 48}));  // saved
    EXPECT_EQ(Shown(screen->interrogationDeckSlots), (std::vector<int32_t>{47, 48}));

    // Without core interrogation cards the repair leaves the array empty, and loading ends all the same.
    for (int32_t id : {47, 48}) w.Find(id)->isCoreCard = false;
    w.saver->saveData.interrogation1CardID = std::vector<int32_t>{};
    screen->LoadDeck();
    // The slots still show the two cards because an empty array leaves them as they were, while
    // the live list checked below is empty.
    EXPECT_EQ(Shown(screen->interrogationDeckSlots), (std::vector<int32_t>{47, 48}));
    EXPECT_TRUE(w.decks->interrogation2.empty());
}

TEST_F(DeckScreenTest, APresetChangeSavesTheOldPresetsSlotsThenShowsTheNewOne) {
    std::vector<engine::Ref<engine::Button>> buttons;
    for (int i = 0; i < 4; ++i)
        buttons.emplace_back(
            engine::GameObject::Create("Preset" + std::to_string(i))->AddComponent<engine::Button>());
    screen->deckSlots = buttons;
    // The second preset is put in the save record first, since a preset change fills the slots
    // from there. The reversed order 8, 7, 6, 5 can't be confused with the first preset's cards.
    w.decks->deck2 = {w.Find(8), w.Find(7), w.Find(6), w.Find(5)};
    w.saver->SaveKorvanDeck();
    screen->actionDeckSlots[0]->SetSelectedCard(w.Find(36));  // a slot the live list does not follow yet

    // The buttons count from 1 and the player's current deck from 0, so 2 selects index 1. The old
    // preset is saved before the index moves, otherwise card 36 would end up in the wrong deck.
    screen->DeckSlot(2);
    EXPECT_EQ(w.decks->deck1[0]->id, 36);  // compared, then saved
    EXPECT_EQ(SavedDeck(0).front(), 36);
    EXPECT_EQ(w.player->currentDeck, 1);
    EXPECT_EQ(Shown(screen->actionDeckSlots), (std::vector<int32_t>{8, 7, 6, 5}));
    // The button of the preset in use is the one that can't be pressed.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(buttons[static_cast<size_t>(i)]->interactable, i != 1) << i;

    screen->DeckSlot(5);  // not a preset: the one in use stays, saved and loaded again
    EXPECT_EQ(w.player->currentDeck, 1);
    EXPECT_EQ(Shown(screen->actionDeckSlots), (std::vector<int32_t>{8, 7, 6, 5}));

    // During the tutorial the slots are not copied before the save.
    engine::Preferences::SetInt("Tutorial", 0);
    // Card 61 is only on the slot. With the copy skipped, the live list keeps card 7 and the save
    // writes that, so the change is lost when the preset changes.
    screen->actionDeckSlots[1]->SetSelectedCard(w.Find(61));
    screen->DeckSlot(1);
    EXPECT_EQ(w.decks->deck2[1]->id, 7);
    EXPECT_EQ(SavedDeck(1)[1], 7);
}

TEST_F(DeckScreenTest, APresetOutOfRangeLoadsAndComparesNothingAndTheSaveKeepsTheLoadouts) {
    const auto before = Shown(screen->actionDeckSlots);
    // 9 matches none of the four presets, so there is no list to load from or copy into. The slot
    // changed below shows whether card 36 leaks into a deck.
    w.player->currentDeck = 9;
    screen->actionDeckSlots[0]->SetSelectedCard(w.Find(36));
    screen->LoadDeck();
    // Only the second slot is compared with the earlier state, because the first was changed on
    // purpose.
    EXPECT_EQ(Shown(screen->actionDeckSlots)[1], before[1]);
    screen->SaveDeck();
    for (int preset = 0; preset < 4; ++preset) EXPECT_EQ(SavedDeck(preset), Ids(*w.decks->MainDeck(preset)));
    EXPECT_EQ(w.decks->deck1[0]->id, 0);
}

// A row describes a card by its kind, number of upgrade rows, level and experience, together with
// the hero's level, followed by what the slot should show for it.
struct StyleCase {
    const char* what;
    CardType type;
    int rows;
    int level;
    int xp;
    int need;
    int hero;
    float fill;
    std::string progress;
    std::string levelText;
    bool hint;
};

TEST_F(DeckScreenTest, ASlotShowsLevelAndProgressByItsCardsKind) {
    engine::Preferences::SetInt("IsFromNewTutorial", 1);
    auto* hints = engine::GameObject::Create("Hints")->AddComponent<FirstTimeDeckScreen>();
    hints->deckScreenUpgradeMessageObj = engine::Ref<engine::GameObject>(engine::GameObject::Create("Hint"));
    // Action and trait cards show experience over need, with the bar stopping at 1: 3/2 fills it
    // and no more. Support and interrogation cards show their level over the hero's, capped by the
    // rows: level 3 with hero 9 and five rows reads 3/5. Their bar is either empty or full. A
    // level past the rows is read as the last one, so 7 of 3 shows 3.
    const StyleCase cases[] = {
        {"experience that meets the need fills the bar, without the hint", CardType::Action, 3, 1, 2, 2, 1, 1,
         "2/2", "1", false},
        {"experience over the need calls the hint", CardType::Action, 3, 1, 3, 2, 1, 1, "3/2", "1", true},
        {"a need of 0 takes a hundredth of the experience", CardType::Trait, 3, 1, 50, 0, 1, 0.5f, "50/0",
         "1", false},
        {"no experience, an empty bar", CardType::Action, 3, 2, 0, 4, 1, 0, "0/4", "2", false},
        {"a support card at the hero's level", CardType::SpecialAction, 5, 3, 0, 2, 3, 0, "3/3", "3", false},
        {"a support card below the hero", CardType::SpecialAction, 5, 3, 0, 2, 4, 1, "3/4", "3", true},
        {"the cap is the card's rows", CardType::Interrogation, 5, 3, 0, 2, 9, 1, "3/5", "3", true},
        {"the last level", CardType::Action, 3, 3, 5, 2, 1, 1, "FULLY UPGRADED", "3", false},
        {"a saved level past the rows reads as the last", CardType::Action, 3, 7, 5, 2, 1, 1,
         "FULLY UPGRADED", "3", false},
    };
    UIDeckCardSlot* slot = screen->actionDeckSlots[0].TryGet();
    // The slot gets an animator of its own here, so that the calls it makes can be read back.
    auto* pulse = slot->gameObject()->AddComponent<engine::Animator>();
    slot->cardAnimator = engine::Ref<engine::Animator>(pulse);
    for (const StyleCase& c : cases) {
        auto card = std::make_shared<BaseCard>();
        card->cardType = c.type;
        // All rows carry the same need, so the expected progress doesn't depend on which row the
        // level picks.
        std::vector<decktest::Row> rows(static_cast<size_t>(c.rows), {c.need, 10, 1});
        decktest::GiveRows(*card, rows);
        card->currentLevel = c.level;
        card->currentXpCount = c.xp;
        w.player->level = c.hero;
        // The hint is switched off before the card is set, or one shown for an earlier row would
        // still be on and count for this one.
        hints->deckScreenUpgradeMessageObj->SetActive(false);
        slot->SetSelectedCard(card);
        EXPECT_FLOAT_EQ(slot->experienceBar->transform()->localScale.x, c.fill) << c.what;
        EXPECT_EQ(slot->quantityText->text, c.progress) << c.what;
        EXPECT_EQ(slot->experienceText->text, c.levelText) << c.what;
        EXPECT_EQ(hints->deckScreenUpgradeMessageObj->activeSelf(), c.hint) << c.what;
        // Setting the card may already have made calls, so the list is cleared and the last call
        // comes from this update.
        pulse->ClearCalls();
        slot->LateUpdate();
        // The pulse follows the full bar, not the hint: 2/2 pulses without the hint. The last
        // level has a full bar too but nothing left to upgrade, so it stays still.
        const bool pulses = c.fill >= 1 && c.progress != "FULLY UPGRADED";
        EXPECT_EQ(pulse->calls().back(), pulses ? "SetInteger State 1" : "SetInteger State 0") << c.what;
    }
}

TEST_F(DeckScreenTest, AnUpgradeRestylesTheSlotsShowingThatCardOnly) {
    UIDeckCardSlot* first = screen->actionDeckSlots[0].TryGet();
    UIDeckCardSlot* second = screen->actionDeckSlots[1].TryGet();
    // Level 2 asks for 4, so 2 experience gives 2/4 and half a bar. Card 1 changes as well, but
    // the event doesn't name it, and its slot must keep the old 0/2.
    w.Find(0)->currentXpCount = 2;
    w.Find(0)->currentLevel = 2;
    w.Find(1)->currentXpCount = 3;
    UpgradedCardEvent::CardHasUpgraded(w.Find(0));
    EXPECT_EQ(first->experienceText->text, "2");
    EXPECT_EQ(first->quantityText->text, "2/4");
    EXPECT_FLOAT_EQ(first->experienceBar->transform()->localScale.x, 0.5f);
    EXPECT_EQ(second->quantityText->text, "0/2");  // as styled before: another card
}

TEST_F(DeckScreenTest, ATapOpensTheSlotsCardAndAPressThatSlidesOffOpensNothing) {
    auto* detail = engine::GameObject::Create("Detail")->AddComponent<UIUpgradeManager>();
    detail->upgradeCardScreen = engine::Ref<engine::GameObject>(engine::GameObject::Create("Screen"));
    detail->upgradeCardScreen->SetActive(false);
    UIDeckCardSlot* slot = screen->actionDeckSlots[2].TryGet();
    engine::PointerEventData pointer;

    // Leaving the slot cancels the press, so the release that follows finds nothing to open.
    slot->OnPointerDown(pointer);
    slot->OnPointerExit(pointer);
    slot->OnPointerUp(pointer);
    EXPECT_FALSE(detail->upgradeCardScreen->activeSelf());

    slot->OnPointerDown(pointer);
    slot->OnPointerUp(pointer);
    EXPECT_TRUE(detail->upgradeCardScreen->activeSelf());
    EXPECT_EQ(detail->currentCard, w.Find(2));

    // The detail screen is closed first, since the tap before left it open and the check below
    // would fail whatever the empty slot did.
    detail->TurnOffUpdageCardScreen();
    engine::LogCapture log;
    slot->SetSelectedCard(nullptr);  // an empty slot shows nothing, rather than the card looked at before
    slot->OnPointerDown(pointer);
    slot->OnPointerUp(pointer);
    EXPECT_FALSE(detail->upgradeCardScreen->activeSelf());
    EXPECT_TRUE(log.Contains("no card to show"));
}

}  // namespace
