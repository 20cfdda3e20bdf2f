/*
 * Prepares the story results screen and steps through its card pages. StartVarnelResultVisuals
 * unlocks the reward card, sets the animator's star state, fills the goal texts and saves. The
 * page-advance methods then count actionCardCount and traitCardCount down, fill the next page in
 * the order action, trait, reward card, and hand the new counts to the animator as parameters. The
 * reward card is read from the EncounterManager's resultData throughout.
 */
#include "game/results/VarnelsRewardsHandler.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "game/core/CardDatabase.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/encounter/EncounterManager.h"

namespace game {

namespace {

using std::to_string;

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

const ResultData* Results() {
    const EncounterManager* manager = EncounterManager::Instance();
    return manager ? &manager->resultData : nullptr;
}

}  // namespace

void VarnelsRewardsHandler::StartVarnelResultVisuals(bool displayFirstEagle, bool displaySecondEagle,
                                                     bool displayThirdEagle, int scenarioId,
                                                     bool showFirstEagles, bool showSecondEagles,
                                                     bool showThirdEagles) {
    if (!OpenWith(traitCardState, true)) return;
    const ResultData* r = Results();
    const int actionCardTotal = actionCardCount;
    const int traitCardTotal = traitCardCount;
    // Cleared first, so that a 1 from an earlier opening does not remain when this chapter unlocks
    // no card.
    SetParameter(newActionCardState, 0);
    SetParameter(newTraitCardState, 0);
    // The card is shared, so these writes change the object that resultData also points to. Once
    // isUnlocked is set, opening the screen again skips the block and leaves the card's quantity
    // and experience as they are.
    if (const std::shared_ptr<BaseCard>& card = r->newCardEarned;
        card && !card->isUnlocked &&
        (card->cardType == CardType::Action || card->cardType == CardType::Trait)) {
        card->quantityInInventory = 1;
        card->isUnlocked = true;
        card->currentXpCount = 1;
        CardDatabase::NoteCardsChanged();
        SetParameter(card->cardType == CardType::Action ? newActionCardState : newTraitCardState, 1);
        // With duplicate pages to come, the reward card waits for the page-advance methods; with
        // none it must be filled here.
        if (actionCardTotal == 0 && traitCardTotal == 0) SetShownNewCard(card);
    }

    int stars = 0;
    // First alone gives 1, first and second 2, first and third 3, all three 4. Without the first
    // the state is 0, whatever the others are.
    if (displayFirstEagle)
        stars = displaySecondEagle ? (displayThirdEagle ? 4 : 2) : (displayThirdEagle ? 3 : 1);
    SetParameter(starState, stars);

    EncounterDatabase* database = EncounterDatabase::Instance();
    const std::shared_ptr<BaseEncounter> e = database ? database->FindByID(scenarioId) : nullptr;
    const Encounter* encounter = Encounter::instance.TryGet();
    if (!e) {
        engine::Log::Error("VarnelsRewardsHandler: no story chapter " + to_string(scenarioId) +
                           "; the star goals keep their texts");
    } else if (encounter) {
        // Easy is tested first, then medium, then hard; with none of them set the goal texts stay
        // unchanged.
        const EncounterRewards* rewards = encounter->playingOnEasy     ? &e->encounterRewards
                                          : encounter->playingOnMedium ? &e->mediumEncounterRewards
                                          : encounter->playingOnHard   ? &e->hardEncounterRewards
                                                                       : nullptr;
        if (rewards) {
            SetText(oneStarSummaryText, GetTextBasedOnEncounterRewardOption(rewards->firstRewardOption,
                                                                            rewards->firstRewardNumber));
            SetText(twoStarSummaryText, GetTextBasedOnEncounterRewardOption(rewards->secondRewardOption,
                                                                            rewards->secondRewardNumber));
            SetText(threeStarSummaryText, GetTextBasedOnEncounterRewardOption(rewards->thirdRewardOption,
                                                                              rewards->thirdRewardNumber));
        }
    }
    Show(oneStarEagleRewardObj, showFirstEagles);
    Show(twoStarEagleRewardObj, showSecondEagles);
    Show(threeStarEagleRewardObj, showThirdEagles);
    if (SaveAndLoadManager* save = SaveAndLoadManager::Instance()) save->SaveKorvanDeck();
}

// With 1 action and 2 trait cards, this call takes the action count to 0 and shows a trait card
// without lowering the trait count. ChangeShownTraitCard then goes from 2 to 1, another trait
// page, and from 1 to 0, the reward card. A call at 0 makes n -1, which is clamped so that the
// count stays 0.
void VarnelsRewardsHandler::ChangeShownActionCard() {
    const ResultData* r = Results();
    const int n = actionCardCount - 1;
    actionCardCount = std::max(n, 0);
    if (n >= 1)
        SetShownActionCard();
    else if (traitCardCount >= 1)
        SetShownTraitCard();
    else if (r && r->newCardEarned)
        SetShownNewCard(r->newCardEarned);
    SetParameter(actionCardState, actionCardCount);
}

void VarnelsRewardsHandler::ChangeShownTraitCard() {
    const ResultData* r = Results();
    const int n = traitCardCount - 1;
    traitCardCount = std::max(n, 0);
    if (n >= 1)
        SetShownTraitCard();
    else if (r && r->newCardEarned)
        SetShownNewCard(r->newCardEarned);
    SetParameter(traitCardState, traitCardCount);
}

void VarnelsRewardsHandler::ChangeShownNewCardState() {
    SetParameter(newActionCardState, 0);
    SetParameter(newTraitCardState, 0);
}

void VarnelsRewardsHandler::SetShownNewCard(const std::shared_ptr<BaseCard>& newCard) {
    if (newCard) ShowCardPage(*newCard, 1, newCard->currentXpCount);
}

std::string VarnelsRewardsHandler::GetTextBasedOnEncounterRewardOption(EncounterRewardOption rewardOption,
                                                                       int rewardNumber) {
    // The chapter and boss goals ignore the number; a move limit of 12 reads "Finish In Less Than
    // 12 Turns".
    switch (rewardOption) {
        case EncounterRewardOption::CompleteChapter:
            return "Complete Chapter";
        case EncounterRewardOption::FinishWithMoreThanXHealthAndArmour:
            return "Finish With More Than " + to_string(rewardNumber) + "% Health And Armour";
        case EncounterRewardOption::FinishInLessThanXMoves:
            return "Finish In Less Than " + to_string(rewardNumber) + " Turns";
        case EncounterRewardOption::ArrestBoss:
            return "Arrest Boss";
        default:
            return "";
    }
}

}  // namespace game
