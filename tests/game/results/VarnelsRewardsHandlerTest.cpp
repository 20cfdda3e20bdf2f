// The story results screen of the shipped data scene: what it sets on opening, its card pages, its
// count-ups on the game clock, the tap, and the whole sequence through its animator and tap catcher.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "game/core/CardDatabase.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/menus/ScreenCollider.h"
#include "game/results/ResultHandler.h"
#include "tests/game/encounter/EncounterTestWorld.h"

using namespace engine;
using namespace game;
using encountertest::Active;
using encountertest::EncounterWorld;
using encountertest::TestChapter;

namespace {

struct Screen : EncounterWorld {
    VarnelsRewardsHandler* screen = VarnelsRewardsHandler::Instance();
    std::shared_ptr<BaseEncounter> chapter = Add(TestChapter(900, {}));
    ResultData& r = manager->resultData;

    Screen() { encounter->playingOnEasy = true; }

    // A shipped card as won with copies; its experience already counts them, as after the draw.
    CardDuplicates Won(int id, int copies, int experienceBefore = 0) {
        auto card = CardDatabase::Instance()->FindByID(id);
        card->currentXpCount = experienceBefore + copies;
        return {card, copies};
    }
    void Open(bool first = true, bool second = false, bool third = false, bool showFirst = false) {
        screen->StartVarnelResultVisuals(first, second, third, 900, showFirst, false, false);
    }
    int Parameter(const char* name) const { return screen->varnelsRewardAnim->GetInteger(name); }
    std::string Text(const Ref<engine::Text>& label) const { return label->text; }
    // A tap on the catcher as the player makes it; false while the screen does not wait for one.
    bool Tap() {
        ScreenCollider* catcher = ScreenCollider::Current();
        if (!catcher || !catcher->gameObject()->activeInHierarchy()) return false;
        catcher->GetComponent<Button>()->Press();
        engine->RunFrame();
        return true;
    }
};

// On opening: more than four clue or interrogation cards show as four; a story gives no consumable; the
// stars state follows the goals met; the goal texts are the played difficulty's; a new goal shows its
// badge; the double-credits flag is spent; the locked reward card is unlocked and saved so.
TEST(VarnelsRewardsHandler, OpeningSetsTheSequenceAndUnlocksTheRewardCard) {
    Screen w;
    w.r.cluesEarned = 7;
    auto card = CardDatabase::Instance()->FindByID(1);
    card->isUnlocked = false;
    card->quantityInInventory = 0;
    w.r.newCardEarned = card;
    w.chapter->encounterRewards.secondRewardOption = EncounterRewardOption::FinishInLessThanXMoves;
    w.chapter->encounterRewards.secondRewardNumber = 12;
    ResultHandler::Instance()->hasWatchedAdvert = true;
    w.Open(true, false, true, true);
    EXPECT_TRUE(Active(w.screen->varnelsRewardObj));
    EXPECT_EQ(w.Parameter("ClueCards"), 4);
    EXPECT_EQ(w.Parameter("ConsumableState"), 0);
    EXPECT_EQ(w.Parameter("GrenadeState"), 0);
    EXPECT_EQ(w.Parameter("StarState"), 3);
    EXPECT_EQ(w.Parameter("NewActionCardState"), 1);
    EXPECT_EQ(w.Text(w.screen->oneStarSummaryText), "Complete Chapter");
    EXPECT_EQ(w.Text(w.screen->twoStarSummaryText), "Finish In Less Than 12 Turns");
    EXPECT_TRUE(Active(w.screen->oneStarEagleRewardObj));
    EXPECT_FALSE(Active(w.screen->twoStarEagleRewardObj));
    EXPECT_FALSE(ResultHandler::Instance()->hasWatchedAdvert);
    EXPECT_TRUE(card->isUnlocked);
    EXPECT_EQ(card->quantityInInventory, 1);
    EXPECT_EQ(card->currentXpCount, 1);
    EXPECT_EQ(w.Text(w.screen->actionCardDuplicateCountText), "x1");  // no duplicates: its page at once
    const auto& saved = SaveAndLoadManager::Instance()->saveData;
    const int32_t position = CardDatabase::Instance()->FindCardID(card);
    ASSERT_TRUE(saved.isUnlocked.has_value());
    EXPECT_TRUE((*saved.isUnlocked)[static_cast<size_t>(position)]);
}

TEST(VarnelsRewardsHandler, TheStarsStateFollowsTheGoalsMet) {
    struct Case {
        bool first, second, third;
        int state;
    } cases[] = {{true, true, true, 4},
                 {true, false, true, 3},
                 {true, true, false, 2},
                 {true, false, false, 1},
                 {false, true, true, 0}};
    for (const Case& c : cases) {
        Screen w;
        w.Open(c.first, c.second, c.third);
        EXPECT_EQ(w.Parameter("StarState"), c.state);
    }
}

// Three action cards and a locked reward card: the pages show entries 2, 1 and 0 while the state reads
// 3, 2, 1, then 0 with the reward card's page; an already unlocked reward card is not a page at all.
TEST(VarnelsRewardsHandler, CardPagesRunFromTheLastEntryToTheRewardCard) {
    {
        Screen w;
        w.r.actionCardsEarned = {w.Won(0, 1), w.Won(3, 2), w.Won(6, 3)};
        auto reward = CardDatabase::Instance()->FindByID(11);
        reward->isUnlocked = false;
        w.r.newCardEarned = reward;
        w.Open();
        std::vector<std::pair<std::string, int>> pages;
        for (int i = 0; i < 4; ++i) {
            pages.emplace_back(w.Text(w.screen->actionCardNameText), w.Parameter("ActionCardState"));
            w.screen->ChangeShownActionCard();
        }
        EXPECT_EQ(pages, (std::vector<std::pair<std::string, int>>{
                             {w.r.actionCardsEarned[2].duplicateSelected->cardName, 3},
                             {w.r.actionCardsEarned[1].duplicateSelected->cardName, 2},
                             {w.r.actionCardsEarned[0].duplicateSelected->cardName, 1},
                             {reward->cardName, 0}}));
        EXPECT_EQ(w.Text(w.screen->actionCardDuplicateCountText), "x1");
        EXPECT_EQ(w.Text(w.screen->cardQuantityText), "1 / " + std::to_string(CardExperienceNeeded(*reward)));
        EXPECT_EQ(w.Parameter("NewActionCardState"), 1);
        w.screen->ChangeShownNewCardState();
        EXPECT_EQ(w.Parameter("NewActionCardState"), 0);
    }
    Screen known;
    auto unlocked = CardDatabase::Instance()->FindByID(11);
    unlocked->isUnlocked = true;
    const int quantity = unlocked->quantityInInventory;
    known.r.newCardEarned = unlocked;
    known.Open();
    EXPECT_EQ(known.Parameter("NewActionCardState"), 0);
    EXPECT_EQ(known.Parameter("NewTraitCardState"), 0);
    EXPECT_EQ(unlocked->quantityInInventory, quantity);
}

// The counts run from 1 up on the game clock over 1.5 seconds: credits from the total before the
// result; experience across the level boundary the top bar has crossed; a card past its need keeps a
// full bar. A tap stops a count at its final value.
TEST(VarnelsRewardsHandler, CountUpsRunOnTheGameClockAndATapEndsThem) {
    {
        Screen w;
        w.player->credits = 1000;
        w.r.creditsEarned = 260;
        w.screen->StartCountUpCoroutine(RewardsCountUpState::CreditCountUp);
        EXPECT_EQ(w.Text(w.screen->creditsTotalText), "741");
        w.engine->RunFor(0.5);
        const int shown = std::stoi(w.Text(w.screen->creditsTotalText));
        EXPECT_GT(shown, 741);
        EXPECT_LT(shown, 1000);
        w.screen->UserInteracted();
        EXPECT_EQ(w.Text(w.screen->creditsTotalText), "1000");
        EXPECT_FALSE(w.screen->countUpRoutine.IsRunning());
    }
    {
        Screen w;  // level 4 with 300 of 400, won 150: the top bar made it level 5 with 50
        w.player->korvanLevel[3].xpNextLevel = 400;
        w.player->level = 5;
        w.player->experience = 50;
        w.r.xpEarned = 150;
        w.screen->StartCountUpCoroutine(RewardsCountUpState::XpCountUp);
        EXPECT_EQ(w.Text(w.screen->korvanLevelText), "Level 4");
        EXPECT_EQ(w.Text(w.screen->korvanExperienceText), "301/400");
        const std::string t5 = std::to_string(w.player->korvanLevel[4].xpNextLevel);
        ASSERT_TRUE(w.engine->RunUntil([&] { return w.Text(w.screen->korvanLevelText) == "Level 5"; }, 2));
        EXPECT_LT(std::stoi(w.Text(w.screen->korvanExperienceText)), 10);
        w.engine->RunFor(2);
        EXPECT_EQ(w.Text(w.screen->korvanExperienceText), "50/" + t5);
    }
    {
        Screen w;  // 12 of 10 needed, 3 won
        auto card = CardDatabase::Instance()->FindByID(6);
        (*card->cardLevel)[static_cast<size_t>(card->currentLevel - 1)]->xpNeededForNextLevel = 10;
        w.r.actionCardsEarned = {w.Won(6, 3, 9)};
        w.Open();
        w.screen->varnelsRewardAnim->SetEnabled(false);  // its own sequence would start the credits' count
        EXPECT_EQ(w.Text(w.screen->cardQuantityText), "12 / 10");
        EXPECT_EQ(w.screen->cardQuantityBarFill->transform()->localScale.x, 1);
        w.screen->StartCountUpCoroutine(RewardsCountUpState::ActionCardCountUp);
        EXPECT_EQ(w.Text(w.screen->cardQuantityText), "10/10");
        w.engine->RunFor(2);
        EXPECT_EQ(w.Text(w.screen->cardQuantityText), "12/10");
        EXPECT_EQ(w.screen->cardQuantityBarFill->transform()->localScale.x, 1);
    }
}

// A count that has ended leaves nothing for a later tap to finish: the tap moves the sequence on and
// writes no values of its own, here or on a later screen. Experience held past what the level needs is
// drawn as a full bar, never beyond it.
TEST(VarnelsRewardsHandler, AnEndedCountIsNotFinishedAgainAndTheBarStaysWithinFull) {
    Screen w;
    w.player->credits = 1000;
    w.r.creditsEarned = 260;
    w.screen->StartCountUpCoroutine(RewardsCountUpState::CreditCountUp);
    w.engine->RunFor(2);
    EXPECT_EQ(w.Text(w.screen->creditsTotalText), "1000");
    EXPECT_FALSE(w.screen->countUpRoutine);
    w.player->credits = 1500;  // paid elsewhere since
    w.screen->UserInteracted();
    EXPECT_EQ(w.Text(w.screen->creditsTotalText), "1000");

    w.player->level = 1;
    w.player->xpNextLevel = 100;
    w.player->experience = 130;  // before the top bar has taken the level
    w.r.xpEarned = 30;
    w.screen->StartCountUpCoroutine(RewardsCountUpState::XpCountUp);
    w.screen->UserInteracted();
    EXPECT_EQ(w.Text(w.screen->korvanExperienceText), "130/100");
    EXPECT_FLOAT_EQ(w.screen->korvanExperienceBar->transform()->localScale.x, 1.0f);
}

// The shipped sequence: credits, experience, each card page, the reward card, the stars, then the
// screen and the tap catcher go; every step waits for a tap on the catcher.
TEST(VarnelsRewardsHandler, TheShippedScreenTapsThroughToItsEnd) {
    Screen w;
    w.r.creditsEarned = 40;
    w.r.xpEarned = 30;
    w.r.actionCardsEarned = {w.Won(0, 1), w.Won(3, 2)};
    auto reward = CardDatabase::Instance()->FindByID(11);
    reward->isUnlocked = false;
    w.r.newCardEarned = reward;
    w.Open();
    std::vector<std::string> states;
    for (int taps = 0; taps < 12 && Active(w.screen->varnelsRewardObj); ++taps) {
        w.engine->RunFor(0.3);
        states.push_back(w.screen->varnelsRewardAnim->GetCurrentStateName());
        if (!w.Tap()) break;
    }
    EXPECT_EQ(states, (std::vector<std::string>{"Credits", "Experience", "ActionCard", "ActionCard",
                                                "NewCard", "Stars"}));
    w.engine->RunFor(0.3);
    EXPECT_FALSE(Active(w.screen->varnelsRewardObj));
    EXPECT_FALSE(ScreenCollider::Current()->gameObject()->activeSelf());
    EXPECT_EQ(w.Parameter("ActionCardState"), 0);
}

}  // namespace
