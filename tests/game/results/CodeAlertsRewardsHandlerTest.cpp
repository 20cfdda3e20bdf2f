// The code-alert results screen of the shipped data scene: what it sets on opening, its card pages
// with the experience before the alert's copies, and the whole sequence through its tap catcher.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "game/core/CardDatabase.h"
#include "game/menus/ScreenCollider.h"
#include "game/results/CodeAlertsRewardsHandler.h"
#include "tests/game/encounter/EncounterTestWorld.h"

using namespace engine;
using namespace game;
using encountertest::Active;
using encountertest::EncounterWorld;

namespace {

struct Screen : EncounterWorld {
    CodeAlertsRewardsHandler* screen = CodeAlertsRewardsHandler::Instance();
    ResultData& r = manager->resultData;

    // A shipped card as won with copies; its experience already counts them, as after the draw.
    CardDuplicates Won(int id, int copies, int experienceBefore = 0) {
        auto card = CardDatabase::Instance()->FindByID(id);
        card->currentXpCount = experienceBefore + copies;
        return {card, copies};
    }
    int Parameter(const char* name) const { return screen->codeAlertsRewardAnim->GetInteger(name); }
    bool Tap() {
        ScreenCollider* catcher = ScreenCollider::Current();
        if (!catcher || !catcher->gameObject()->activeInHierarchy()) return false;
        catcher->GetComponent<Button>()->Press();
        engine->RunFrame();
        return true;
    }
};

}  // namespace

// A medipack bonus of two shows the medipack state, a second grenade card the second grenade state;
// no trait card leaves the trait pages at 0; opening writes no save.
TEST(CodeAlertsRewardsHandler, OpeningSetsTheSequenceWithoutSaving) {
    Screen w;
    auto medipack = CardDatabase::Instance()->FindByID(88);
    w.r.medPack = {medipack, medipack};
    w.r.grenadeEarned = {CardDatabase::Instance()->FindByID(36)};
    w.r.cluesEarned = 6;
    const auto save = std::filesystem::path(w.folder.Path()) / "savedData.qvd";
    std::filesystem::remove(save);
    w.screen->StartCodeAlertResultVisuals();
    EXPECT_TRUE(Active(w.screen->codeAlertsRewardObj));
    EXPECT_EQ(w.Parameter("ConsumableState"), 1);
    EXPECT_EQ(w.Parameter("GrenadeState"), 2);
    EXPECT_EQ(w.Parameter("SpecialCardState"), 0);
    EXPECT_EQ(w.Parameter("ClueCards"), 4);
    EXPECT_FALSE(std::filesystem::exists(save));
}

// Two action cards and a trait card: action entries 1 and 0, then the trait entry, each page showing
// the card's experience before the alert's copies: 12 of 10 with 3 won reads 9 / 10 at 0.9.
TEST(CodeAlertsRewardsHandler, CardPagesShowTheExperienceBeforeTheCopies) {
    Screen w;
    auto card = CardDatabase::Instance()->FindByID(6);
    (*card->cardLevel)[static_cast<size_t>(card->currentLevel - 1)]->xpNeededForNextLevel = 10;
    w.r.actionCardsEarned = {w.Won(0, 1), w.Won(6, 3, 9)};
    w.r.traitCardsEarned = {w.Won(64, 1)};
    w.screen->StartCodeAlertResultVisuals();
    w.screen->codeAlertsRewardAnim->SetEnabled(false);  // the pages are turned here, not by the sequence
    EXPECT_EQ(w.screen->actionCardNameText->text, card->cardName);
    EXPECT_EQ(w.screen->cardQuantityText->text, "9 / 10");
    EXPECT_FLOAT_EQ(w.screen->cardQuantityBarFill->transform()->localScale.x, 0.9f);
    EXPECT_EQ(w.Parameter("ActionCardState"), 2);
    EXPECT_EQ(w.Parameter("SpecialCardState"), 1);
    w.screen->ChangeShownActionCard();
    EXPECT_EQ(w.screen->actionCardNameText->text, w.r.actionCardsEarned[0].duplicateSelected->cardName);
    EXPECT_EQ(w.Parameter("ActionCardState"), 1);
    w.screen->ChangeShownActionCard();
    EXPECT_EQ(w.screen->actionCardNameText->text, w.r.traitCardsEarned[0].duplicateSelected->cardName);
    EXPECT_EQ(w.Parameter("ActionCardState"), 0);
    w.screen->ChangeShownTraitCard();
    EXPECT_EQ(w.Parameter("SpecialCardState"), 0);
}

// The shipped sequence: credits, experience, each card page, then the screen and the tap catcher go.
TEST(CodeAlertsRewardsHandler, TheShippedScreenTapsThroughToItsEnd) {
    Screen w;
    w.r.creditsEarned = 40;
    w.r.xpEarned = 30;
    w.r.actionCardsEarned = {w.Won(0, 1)};
    w.r.traitCardsEarned = {w.Won(64, 1)};
    w.screen->StartCodeAlertResultVisuals();
    std::vector<std::string> states;
    for (int taps = 0; taps < 10 && Active(w.screen->codeAlertsRewardObj); ++taps) {
        w.engine->RunFor(0.3);
        states.push_back(w.screen->codeAlertsRewardAnim->GetCurrentStateName());
        if (!w.Tap()) break;
    }
    EXPECT_EQ(states,
              (std::vector<std::string>{"Credits", "Experience", "ActionCard", "TraitCard", "Close"}));
    w.engine->RunFor(0.3);
    EXPECT_FALSE(Active(w.screen->codeAlertsRewardObj));
    EXPECT_FALSE(ScreenCollider::Current()->gameObject()->activeSelf());
}
