#include "game/results/VarnelsRewardsHandler.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EnumNames.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/encounter/EncounterManager.h"
#include "game/presentation/AudioManager.h"
#include "game/results/ResultHandler.h"

namespace game {

namespace {

using std::to_string;

constexpr int kMostCardsShown = 4;  // the animation shows at most four clue or interrogation cards
constexpr int kFirstGrenadeCardID = 4;

// x over what is needed; a level that needs nothing counts as full, so no bar divides by zero.
float Fill(int have, int need) {
    return need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f;
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetBar(const engine::Ref<engine::GameObject>& bar, float fill) {
    if (bar) bar->transform()->localScale = {fill, 1, 1};
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// The experience needed to leave level `level`: row level - 1 of the level table.
int HeroExperienceNeeded(const Player& player, int level) {
    if (level < 1 || level > static_cast<int>(player.korvanLevel.size())) return 0;
    return player.korvanLevel[static_cast<size_t>(level - 1)].xpNextLevel;
}

const ResultData* Results() {
    const EncounterManager* manager = EncounterManager::Instance();
    return manager ? &manager->resultData : nullptr;
}

std::string Capitals(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

int CardExperienceNeeded(const BaseCard& card) {
    if (!card.cardLevel || card.currentLevel < 1 ||
        card.currentLevel > static_cast<int>(card.cardLevel->size()))
        return 0;
    const auto& row = (*card.cardLevel)[static_cast<size_t>(card.currentLevel - 1)];
    return row ? row->xpNeededForNextLevel : 0;
}

void VarnelsRewardsHandler::StartVarnelResultVisuals(bool displayFirstEagle, bool displaySecondEagle,
                                                     bool displayThirdEagle, int scenarioId,
                                                     bool showFirstEagles, bool showSecondEagles,
                                                     bool showThirdEagles) {
    const ResultData* r = Results();
    const Player* player = Player::Instance();
    if (!r || !player || !varnelsRewardAnim) {
        engine::Log::Error(
            "VarnelsRewardsHandler: no results, no Player or no animator; the screen stays shut");
        return;
    }
    Show(specialActionCardBadge, false);
    SetText(creditsValueText, "+" + to_string(r->creditsEarned));
    SetText(xpValueText, "+" + to_string(r->xpEarned));
    SetText(korvanLevelText, "Level " + to_string(player->level));
    Show(varnelsRewardObj, true);
    varnelsRewardAnim->ResetTrigger(animTriggerName);

    if (r->cluesEarned <= kMostCardsShown) {
        SetParameter(clueCardsState, r->cluesEarned);
        engine::Log::Error("You got " + to_string(r->cluesEarned) + " clue cards");
        engine::Log::Error("Clue cards state is set to: " +
                           to_string(varnelsRewardAnim->GetInteger(clueCardsState)));
    } else {
        SetParameter(clueCardsState, kMostCardsShown);
        DebugLog("You have more than 4 clue cards this encounter. Anim only supports 4");
    }
    const int interrogations = static_cast<int>(r->interrogationCardsEarned.size());
    if (interrogations > kMostCardsShown)
        DebugLog("You have more than 4 interrogation cards this encounter. Anim only supports 4");
    SetParameter(interrogationCardsState, std::min(interrogations, kMostCardsShown));

    actionCardCount = static_cast<int>(r->actionCardsEarned.size());
    SetParameter(actionCardState, actionCardCount);
    if (actionCardCount > 0) SetShownActionCard();
    traitCardCount = static_cast<int>(r->traitCardsEarned.size());
    SetParameter(traitCardState, traitCardCount);
    if (traitCardCount > 0 && actionCardCount == 0) SetShownTraitCard();

    SetParameter(newActionCardState, 0);
    SetParameter(newTraitCardState, 0);
    if (const std::shared_ptr<BaseCard>& card = r->newCardEarned;
        card && !card->isUnlocked &&
        (card->cardType == CardType::Action || card->cardType == CardType::Trait)) {
        card->quantityInInventory = 1;
        card->isUnlocked = true;
        card->currentXpCount = 1;
        SetParameter(card->cardType == CardType::Action ? newActionCardState : newTraitCardState, 1);
        if (actionCardCount == 0 && traitCardCount == 0) SetShownNewCard(card);
    }

    SetParameter(consumableState, (r->armourPack.empty() ? 0 : 2) + (r->medPack.empty() ? 0 : 1));
    SetParameter(grenadeState, r->grenadeEarned.empty()
                                   ? 0
                                   : (r->grenadeEarned.front()->id == kFirstGrenadeCardID ? 1 : 2));
    int stars = 0;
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
    if (ResultHandler* results = ResultHandler::Instance()) results->hasWatchedAdvert = false;
    if (SaveAndLoadManager* save = SaveAndLoadManager::Instance()) save->SaveKorvanDeck();
}

void VarnelsRewardsHandler::UserInteracted() {
    if (varnelsRewardAnim) varnelsRewardAnim->SetTrigger(animTriggerName);
    if (!countUpRoutine) return;
    StopCoroutine(countUpRoutine);
    if (AudioManager* audio = AudioManager::Instance()) audio->StopCounter();
    ShowFinalValues(currentState, true);
}

void VarnelsRewardsHandler::StartCountUpCoroutine(RewardsCountUpState rewardsCountUpState) {
    currentState = rewardsCountUpState;
    if (countUpRoutine) StopCoroutine(countUpRoutine);
    countUpRoutine = StartCoroutine(CountUpCoroutine(rewardsCountUpState));
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayCounter();
}

engine::Routine VarnelsRewardsHandler::CountUpCoroutine(RewardsCountUpState rewardsCountUpState) {
    const ResultData* r = Results();
    const Player* player = Player::Instance();
    if (!r || !player) co_return;
    endInt_ = 0;
    currentKorvanXp_ = 0;
    tempCard_.reset();
    switch (rewardsCountUpState) {
        case RewardsCountUpState::XpCountUp: {
            endInt_ = r->xpEarned;
            const int level = player->level;
            if (player->experience <= r->xpEarned && level >= 2) {
                currentKorvanXp_ =
                    HeroExperienceNeeded(*player, level - 1) + player->experience - r->xpEarned;
                ShowHeroExperience(level - 1, currentKorvanXp_, HeroExperienceNeeded(*player, level - 1));
            } else {
                currentKorvanXp_ = player->experience - r->xpEarned;
                ShowHeroExperience(level, currentKorvanXp_, HeroExperienceNeeded(*player, level));
            }
            break;
        }
        case RewardsCountUpState::CreditCountUp:
            endInt_ = r->creditsEarned;
            SetText(creditsTotalText, to_string(player->credits - r->creditsEarned));
            break;
        case RewardsCountUpState::ActionCardCountUp:
        case RewardsCountUpState::TraitCardCountUp: {
            const bool action = rewardsCountUpState == RewardsCountUpState::ActionCardCountUp;
            const auto& list = action ? r->actionCardsEarned : r->traitCardsEarned;
            const int shown = (action ? actionCardCount : traitCardCount) - 1;
            // The animation starts a card count only while a card page is on display.
            if (shown < 0 || shown >= static_cast<int>(list.size()) ||
                !list[static_cast<size_t>(shown)].duplicateSelected)
                co_return;
            const CardDuplicates& entry = list[static_cast<size_t>(shown)];
            tempCard_ = entry.duplicateSelected;
            endInt_ = entry.amountOfDuplicatesGiven;
            currentKorvanXp_ = tempCard_->currentXpCount - endInt_;
            ShowCardExperience(*tempCard_, currentKorvanXp_);
            break;
        }
    }
    duration_ = kCountUpSeconds;
    startTIme_ = engine::Time::time();
    while (CountUpStep()) co_await engine::EndOfFrame{};
}

bool VarnelsRewardsHandler::CountUpStep() {
    const ResultData* r = Results();
    const Player* player = Player::Instance();
    if (!r || !player) return false;
    const float now = engine::Time::time();
    if (now >= startTIme_ + duration_) {
        if (AudioManager* audio = AudioManager::Instance()) audio->StopCounter();
        ShowFinalValues(currentState, false);
        return false;
    }
    const float t = (now - startTIme_) / duration_;
    const int m = static_cast<int>(std::floor(1.0f + static_cast<float>(endInt_ - 1) * t));
    switch (currentState) {
        case RewardsCountUpState::ActionCardCountUp:
        case RewardsCountUpState::TraitCardCountUp:
            if (tempCard_) ShowCardExperience(*tempCard_, currentKorvanXp_ + m);
            break;
        case RewardsCountUpState::CreditCountUp:
            SetText(creditsTotalText, to_string(player->credits + m - r->creditsEarned));
            break;
        case RewardsCountUpState::XpCountUp: {
            const int level = player->level;
            const int counted = currentKorvanXp_ + m;
            if (player->experience <= r->xpEarned && level >= 2) {
                const int below = HeroExperienceNeeded(*player, level - 1);
                if (counted < below)
                    ShowHeroExperience(level - 1, counted, below);
                else
                    ShowHeroExperience(level, counted - below, HeroExperienceNeeded(*player, level));
            } else {
                ShowHeroExperience(level, counted, HeroExperienceNeeded(*player, level));
            }
            break;
        }
    }
    return true;
}

void VarnelsRewardsHandler::ShowFinalValues(RewardsCountUpState state, bool fromTap) {
    const ResultData* r = Results();
    const Player* player = Player::Instance();
    if (!r || !player) return;
    switch (state) {
        case RewardsCountUpState::XpCountUp:
            SetText(korvanLevelText, "Level " + to_string(player->level));
            if (fromTap) {
                SetText(korvanExperienceText,
                        to_string(player->experience) + "/" + to_string(player->xpNextLevel));
                SetBar(korvanExperienceBar, Fill(player->experience, player->xpNextLevel));
            } else {
                SetText(korvanExperienceText, to_string(player->experience) + "/" +
                                                  to_string(HeroExperienceNeeded(*player, player->level)));
            }
            break;
        case RewardsCountUpState::CreditCountUp:
            SetText(creditsTotalText, to_string(player->credits));
            break;
        case RewardsCountUpState::ActionCardCountUp:
        case RewardsCountUpState::TraitCardCountUp: {
            if (!fromTap) {
                if (tempCard_) ShowCardExperience(*tempCard_, tempCard_->currentXpCount);
                break;
            }
            const bool action = state == RewardsCountUpState::ActionCardCountUp;
            const auto& list = action ? r->actionCardsEarned : r->traitCardsEarned;
            const int shown = (action ? actionCardCount : traitCardCount) - 1;
            if (shown >= 0 && shown < static_cast<int>(list.size()) &&
                list[static_cast<size_t>(shown)].duplicateSelected) {
                const BaseCard& card = *list[static_cast<size_t>(shown)].duplicateSelected;
                ShowCardExperience(card, card.currentXpCount);
            }
            break;
        }
    }
}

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

void VarnelsRewardsHandler::SetShownActionCard() {
    const ResultData* r = Results();
    const int shown = actionCardCount - 1;
    if (!r || shown < 0 || shown >= static_cast<int>(r->actionCardsEarned.size())) return;
    const CardDuplicates& entry = r->actionCardsEarned[static_cast<size_t>(shown)];
    if (entry.duplicateSelected) ShowCardPage(*entry.duplicateSelected, entry.amountOfDuplicatesGiven);
}

void VarnelsRewardsHandler::SetShownTraitCard() {
    const ResultData* r = Results();
    const int shown = traitCardCount - 1;
    if (!r || shown < 0 || shown >= static_cast<int>(r->traitCardsEarned.size())) return;
    const CardDuplicates& entry = r->traitCardsEarned[static_cast<size_t>(shown)];
    if (entry.duplicateSelected) ShowCardPage(*entry.duplicateSelected, entry.amountOfDuplicatesGiven);
}

void VarnelsRewardsHandler::SetShownNewCard(const std::shared_ptr<BaseCard>& newCard) {
    if (newCard) ShowCardPage(*newCard, 1);
}

std::string VarnelsRewardsHandler::GetTextBasedOnEncounterRewardOption(EncounterRewardOption rewardOption,
                                                                       int rewardNumber) {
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

void VarnelsRewardsHandler::ShowCardPage(const BaseCard& card, int copies) {
    SetText(actionCardNameText, card.cardName);
    SetText(actionCardDuplicateCountText, "x" + to_string(copies));
    if (actionCardImage) actionCardImage->SetSprite(card.artwork);
    SetText(rarityValueText, Capitals(engine::EnumName(card.cardRarity)));
    const int need = CardExperienceNeeded(card);
    SetText(cardQuantityText, to_string(card.currentXpCount) + " / " + to_string(need));
    SetBar(cardQuantityBarFill, std::min(1.0f, Fill(card.currentXpCount, need)));
}

void VarnelsRewardsHandler::ShowCardExperience(const BaseCard& card, int experience) {
    const int need = CardExperienceNeeded(card);
    SetText(cardQuantityText, to_string(experience) + "/" + to_string(need));
    SetBar(cardQuantityBarFill, std::min(1.0f, Fill(experience, need)));
}

void VarnelsRewardsHandler::ShowHeroExperience(int level, int experience, int needed) {
    SetText(korvanLevelText, "Level " + to_string(level));
    SetText(korvanExperienceText, to_string(experience) + "/" + to_string(needed));
    SetBar(korvanExperienceBar, Fill(experience, needed));
}

void VarnelsRewardsHandler::SetParameter(const char* name, int value) {
    if (varnelsRewardAnim) varnelsRewardAnim->SetInteger(name, value);
}

}  // namespace game
