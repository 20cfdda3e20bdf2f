// The card detail and upgrade screen: what it shows of a card by its kind, level and the player's
// credits, and the upgrade its button makes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "game/deckbuilder/UIUpgradeManager.h"
#include "game/deckbuilder/UpgradeSentences.h"
#include "tests/game/deckbuilder/DeckTestWorld.h"

using namespace game;
using decktest::DeckWorld;

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kShort{1, 0, 0, 1};

// The world is built before the screen and holds the card table, the player and the saver. A test
// changes a card and the player there, calls the screen directly, and reads the outcome from the
// screen's parts, the cards and the save record. No frames are run, so what is checked is what the
// calls themselves do. Both pointers are null until SetUp has run.
struct UpgradeScreenTest : ::testing::Test {
    DeckWorld w;
    UIUpgradeManager* screen = nullptr;
    engine::Animator* animator = nullptr;

    // Makes a child of the screen's object and returns what the screen's field is to hold, so
    // screen must already be set.
    template <class T>
    engine::Ref<T> Part(const std::string& name) {
        auto* go = engine::GameObject::Create(name, screen->transform());
        // A GameObject is no component, so it is returned itself. The choice has to be made at
        // compile time: with a plain if, AddComponent would also be instantiated for GameObject.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return engine::Ref<engine::GameObject>(go);
        else
            return engine::Ref<T>(go->AddComponent<T>());
    }

    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, which would otherwise use
        // a null screen.
        ASSERT_TRUE(w.folder.Ok());
        screen = engine::GameObject::Create("Detail")->AddComponent<UIUpgradeManager>();
        animator = screen->gameObject()->AddComponent<engine::Animator>();
        // The screen and the test share this one animator, so State can read back the calls that
        // the screen makes on it.
        screen->upgradeAnimator = engine::Ref<engine::Animator>(animator);
        screen->upgradeCardScreen = Part<engine::GameObject>("Screen");
        screen->levelText = Part<engine::Text>("Level");
        screen->levelCardAmountsText = Part<engine::Text>("Progress");
        screen->levelBar = Part<engine::GameObject>("Bar");
        screen->upgradeCostText = Part<engine::Text>("Cost");
        screen->upgradeButtonLabelText = Part<engine::Text>("Label");
        screen->upgradeButton = Part<engine::Button>("Button");
        screen->upgradeButtonFullyUpgraded = Part<engine::GameObject>("Fully");
        screen->notEnoughCredits = Part<engine::GameObject>("Notice");
        screen->damageLabelText = Part<engine::Text>("EffectName");
        screen->damagePlusText = Part<engine::Text>("Plus");
        screen->secondaryEffectText = Part<engine::Text>("Secondary");
        screen->notEnoughCreditsColour = kShort;
        // The notice starts off, so finding it on later means that the screen lit it.
        screen->notEnoughCredits->SetActive(false);
    }
    // Gives the value last written to the animator's State, or -1 if none was. The search runs
    // from the newest call back because the calls of a table's earlier cases are still in the
    // list.
    int State() const {
        const auto& calls = animator->calls();
        // The prefix with its closing space is 17 characters long, so "SetInteger State 1" leaves
        // "1" for stoi. Searching from position 0 alone makes rfind a test of the beginning of the
        // string.
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->rfind("SetInteger State ", 0) == 0) return std::stoi(it->substr(17));
        return -1;
    }
    // A card of the table at its position, given a kind, its rows, level and experience.
    std::shared_ptr<BaseCard> Card(int position, CardType type, std::vector<decktest::Row> rows, int level,
                                   int xp) {
        // The position is an index into the table and not a card id. The table's own record is
        // changed and returned, not a copy, so what one case sets stays until the next call
        // overwrites it.
        auto card = w.cards->cards[static_cast<size_t>(position)];
        card->cardType = type;
        decktest::GiveRows(*card, rows);
        // Levels count from 1 and rows from 0: a card at level 1 reads row 0 for its need, cost
        // and value.
        card->currentLevel = level;
        card->currentXpCount = xp;
        return card;
    }
};

TEST_F(UpgradeScreenTest, TheScreenShowsWhetherTheCardCanRiseNow) {
    // All the rows of a case's card share its need and cost, so the outcome turns on the level,
    // the experience, the credits and the hero's level alone.
    struct Case {
        const char* what;
        CardType type;
        int rows, level, xp, need, cost, credits, hero;
        bool button;
        float fill;
        const char* progress;
        engine::Color costColour;
        int state;
    };
    // Short credits leave the button usable and show in the cost's colour and the state, while
    // short experience turns the button off. With 1 of 2 experience the bar is half full. Support
    // and interrogation cards go by the hero's level instead: at level 3 under a hero of 5 the
    // button is on with 0 of 2 experience.
    const Case cases[] = {
        {"experience and credits enough", CardType::Action, 3, 1, 2, 2, 50, 50, 1, true, 1, "2/2", kWhite, 1},
        {"credits one short", CardType::Action, 3, 1, 2, 2, 50, 49, 1, true, 1, "2/2", kShort, 0},
        {"experience short", CardType::Trait, 3, 1, 1, 2, 50, 500, 1, false, 0.5f, "1/2", kGrey, 0},
        {"a need of 0 is met by any experience", CardType::Action, 3, 1, 0, 0, 0, 0, 1, true, 1, "0/0",
         kWhite, 1},
        {"a support card at the hero's level", CardType::SpecialAction, 8, 5, 0, 2, 50, 500, 5, false, 0,
         "Level 5/5", kGrey, 0},
        {"a support card below the hero", CardType::Interrogation, 8, 3, 0, 2, 50, 500, 5, true, 1,
         "Level 3/5", kWhite, 1},
        {"the last level", CardType::Action, 3, 3, 9, 2, 50, 500, 1, false, 1, "FULLY UPGRADED", kWhite, 0},
        {"a saved level past the rows", CardType::Action, 3, 7, 9, 2, 50, 500, 1, false, 1, "FULLY UPGRADED",
         kWhite, 0},
    };
    for (const Case& c : cases) {
        auto card =
            Card(0, c.type, std::vector<decktest::Row>(static_cast<size_t>(c.rows), {c.need, c.cost, 5}),
                 c.level, c.xp);
        // Credits and hero level go in before the panel is turned on, because the checks follow at
        // once and nothing restyles the screen in between.
        w.player->credits = c.credits;
        w.player->level = c.hero;
        // The same text serves every case, so without this reset the red or grey of the case
        // before could still be there when white is expected.
        screen->upgradeCostText->color = kWhite;
        screen->TurnOnUpgradePanel(card);
        EXPECT_TRUE(screen->upgradeCardScreen->activeSelf()) << c.what;
        EXPECT_EQ(screen->upgradeButton->interactable, c.button) << c.what;
        EXPECT_FLOAT_EQ(screen->levelBar->transform()->localScale.x, c.fill) << c.what;
        EXPECT_EQ(screen->levelCardAmountsText->text, c.progress) << c.what;
        // The number shown stops at the last row: level 7 with 3 rows reads 3.
        EXPECT_EQ(screen->levelText->text, std::to_string(std::min(c.level, c.rows))) << c.what;
        EXPECT_EQ(screen->upgradeCostText->color, c.costColour) << c.what;
        EXPECT_EQ(State(), c.state) << c.what;
        // Wrapping the text in a string makes this compare characters and not pointers.
        const bool last = std::string(c.progress) == "FULLY UPGRADED";
        EXPECT_EQ(screen->upgradeButtonFullyUpgraded->activeSelf(), last) << c.what;
        EXPECT_EQ(screen->upgradeCostText->gameObject()->activeSelf(), !last) << c.what;
    }
}

TEST_F(UpgradeScreenTest, EffectsReadAsTheirSentencesAndTheNextLevelsGain) {
    using S = SecondaryEffectType;
    struct Case {
        S type;
        const char* sentence;
    };
    // Sentences are compared character for character, spacing included, so a change of wording in
    // UpgradeSentences has to be made here too. The last type has no sentence of its own and gets
    // the general one.
    const Case cases[] = {
        {S::Bleed, "30% chance to do 4 Bleed damage for 2 moves"},
        {S::Wound, "30% chance to Wound the target and increase their move count by 4 moves for 2turns"},
        {S::Weaken, "30% chance to Weaken the target and decrease the damage of the their next attack by 4%"},
        {S::CourageUp, "This secondary effect has no description yet"},
    };
    for (const Case& c : cases) {
        CardLevel row;
        // The three figures are chance, amount and duration, as in "30% chance to do 4 Bleed
        // damage for 2 moves". The Weaken sentence leaves the duration out.
        row.secondaryEffects.push_back({c.type, 30, 4, 2});
        EXPECT_EQ(UpgradeSentences::SecondaryEffect(&row), c.sentence);
    }
    CardLevel plain;
    EXPECT_EQ(UpgradeSentences::SecondaryEffect(&plain), "No Secondary Effect");

    // At level 1 the gain is row 1 less row 0, 7 - 9 = -2, put after a fixed plus sign. The third
    // value, 8, would give another figure if the wrong row were read.
    auto card = Card(0, CardType::Action, {{2, 50, 9}, {4, 50, 7}, {4, 50, 8}}, 1, 0);
    (*card->cardLevel)[0]->mainEffect->effectType = CardEffect::EffectType::Health;
    screen->TurnOnUpgradePanel(card);
    EXPECT_EQ(screen->damageLabelText->text, "Heal");
    EXPECT_EQ(screen->damagePlusText->text, "+-2");  // a weaker next level says so
    (*card->cardLevel)[0]->mainEffect->effectType = CardEffect::EffectType::Daze;
    // Styled again without reopening: the daze now on row 0 is met while the label still holds
    // "Heal".
    screen->StyleUpgradeCardScreen(card);
    EXPECT_EQ(screen->damageLabelText->text, "Heal");  // a daze leaves the name as it was
}

// A listener that reads the card as the event comes, before the game is saved.
struct Witness {
    int levelSeen = 0;
    // Empty until the event comes, which tells a missed event from a saved level of any value.
    std::optional<int32_t> savedLevelSeen;
    // Must be set before the event is raised, as the handler uses it unchecked.
    DeckWorld* world = nullptr;
    void OnUpgraded(engine::Object*, const UpgradedCardArgs& e) {
        levelSeen = e.upgradedCard->currentLevel;
        savedLevelSeen = (*world->saver->saveData.cardLevel)[0];
    }
};

TEST_F(UpgradeScreenTest, AnUpgradePaysTheRowsFiguresRaisesTheCardTellsTheViewsAndSaves) {
    auto card = Card(0, CardType::Action, {{2, 50, 8}, {4, 150, 9}, {10, 400, 11}}, 1, 3);
    w.player->credits = 120;
    // Puts level 1 into the save record first, so that the witness has a known old value to find
    // there.
    w.saver->SaveKorvanDeck();
    Witness witness{0, std::nullopt, &w};
    UpgradedCardEvent::UpgradedCardTriggered.Add(&witness, &Witness::OnUpgraded);
    screen->TurnOnUpgradePanel(card);
    screen->UpgradeCard();
    // The event outlives this test's local witness, so the listener has to be taken off before the
    // witness goes out of scope.
    UpgradedCardEvent::UpgradedCardTriggered.Remove(&witness, &Witness::OnUpgraded);
    // Row 0 asks 2 experience and 50 credits: 3 - 2 leaves 1, and 120 - 50 leaves 70. Experience
    // beyond the need is kept for the next level.
    EXPECT_EQ(card->currentLevel, 2);
    EXPECT_EQ(card->currentXpCount, 1);
    EXPECT_EQ(w.player->credits, 70);
    EXPECT_EQ(witness.levelSeen, 2);
    EXPECT_EQ(witness.savedLevelSeen, 1);  // told before the save
    EXPECT_EQ((*w.saver->saveData.cardLevel)[0], 2);
    EXPECT_EQ(screen->levelText->text, "2");  // the screen stays open on the new level
    // The 1 left over is now measured against row 1's need of 4.
    EXPECT_EQ(screen->levelCardAmountsText->text, "1/4");
    EXPECT_FALSE(screen->notEnoughCredits->activeSelf());

    // A support card with no cost below the hero's level rises for nothing.
    auto support = Card(1, CardType::SpecialAction, {{2, 0, 5}, {2, 0, 6}}, 1, 0);
    // Level 1 is below the hero's 4, which is enough for this kind: the card has 0 of the 2
    // experience in its row and still rises.
    w.player->level = 4;
    screen->TurnOnUpgradePanel(support);
    screen->UpgradeCard();
    EXPECT_EQ(support->currentLevel, 2);
    EXPECT_EQ(w.player->credits, 70);
}

TEST_F(UpgradeScreenTest, ARefusedUpgradeSaysSoAndChangesNothing) {
    struct Case {
        const char* what;
        CardType type;
        int level, xp, credits, hero;
        bool notice;
    };
    // Each of the first three cases fails on one condition alone, for example 49 credits against a
    // cost of 50 with experience to spare. At the last level there is nothing to buy, so no notice
    // is expected.
    const Case cases[] = {
        {"credits short", CardType::Action, 1, 5, 49, 9, true},
        {"experience short", CardType::Action, 1, 1, 500, 9, true},
        {"a support card at the hero's level", CardType::SpecialAction, 2, 0, 500, 2, true},
        {"the last level", CardType::Action, 3, 50, 500, 9, false},
    };
    for (const Case& c : cases) {
        auto card = Card(0, c.type, {{2, 50, 8}, {4, 50, 9}, {10, 50, 11}}, c.level, c.xp);
        w.player->credits = c.credits;
        w.player->level = c.hero;
        // An earlier case leaves the notice on, and the last case expects it off.
        screen->notEnoughCredits->SetActive(false);
        screen->TurnOnUpgradePanel(card);
        screen->UpgradeCard();
        EXPECT_EQ(card->currentLevel, c.level) << c.what;
        EXPECT_EQ(card->currentXpCount, c.xp) << c.what;
        EXPECT_EQ(w.player->credits, c.credits) << c.what;
        EXPECT_EQ(screen->notEnoughCredits->activeSelf(), c.notice) << c.what;
    }
}

TEST_F(UpgradeScreenTest, TheButtonPaysOnlyForTheCardShownAndOnlyWhenTheTableRaisesIt) {
    // Both cards are ready to rise and differ in cost, so the credits tell which was paid for: 100
    // - 30 = 70 for the second, where the first would leave 50.
    auto first = Card(0, CardType::Action, {{2, 50, 8}, {4, 50, 9}}, 1, 2);
    auto second = Card(1, CardType::Action, {{2, 30, 8}, {4, 50, 9}}, 1, 2);
    w.player->credits = 100;
    screen->TurnOnUpgradePanel(first);
    screen->StyleUpgradeCardScreen(second);  // as the world-space screen restyles it
    screen->UpgradeCard();
    EXPECT_EQ(first->currentLevel, 1);
    EXPECT_EQ(second->currentLevel, 2);
    EXPECT_EQ(w.player->credits, 70);

    // The first card is still at level 1 with its experience met, and 70 credits cover its cost of
    // 50. The copy is therefore refused just because it is a different object from the table's.
    auto copy = std::make_shared<BaseCard>(*first);  // not the table's record
    // The capture has to exist before the upgrade is tried, or the error would be logged unseen.
    engine::LogCapture log;
    screen->TurnOnUpgradePanel(copy);
    screen->UpgradeCard();
    EXPECT_EQ(w.player->credits, 70);
    EXPECT_EQ(copy->currentLevel, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nothing is paid"));
}

}  // namespace
