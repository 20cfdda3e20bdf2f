#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"
#include "game/encounter/EncounterEnums.h"
#include "game/results/RewardsCountUpState.h"

namespace game {

struct ResultData;
class ScreenCollider;

// The story results screen, an overlay above the main menu: credits and experience with count-ups of
// the player's totals, one page per duplicate card won, the chapter's reward card (unlocked here) and
// the three star goals. Its sequence is an animator whose state hooks call back in here; taps reach it
// through the tap catcher. It outlives the scene "Encounter".
class VarnelsRewardsHandler : public MonoSingleton<VarnelsRewardsHandler> {
public:
    static constexpr const char* clueCardsState = "ClueCards";
    static constexpr const char* animTriggerName = "UserInteracted";
    static constexpr const char* interrogationCardsState = "InterrogationCards";
    static constexpr const char* actionCardState = "ActionCardState";
    static constexpr const char* consumableState = "ConsumableState";
    static constexpr const char* grenadeState = "GrenadeState";
    static constexpr const char* traitCardState = "TraitCardState";
    static constexpr const char* starState = "StarState";
    static constexpr const char* newTraitCardState = "NewTraitCardState";
    static constexpr const char* newActionCardState = "NewActionCardState";
    static constexpr float kCountUpSeconds = 1.5f;

    engine::Ref<engine::GameObject> varnelsRewardObj;  // the screen's root
    engine::Ref<engine::Animator> varnelsRewardAnim;
    engine::Ref<engine::Text> creditsValueText;
    engine::Ref<engine::Text> xpValueText;
    engine::Ref<engine::Text> actionCardNameText;
    engine::Ref<engine::Text> actionCardDuplicateCountText;
    engine::Ref<engine::Image> actionCardImage;
    engine::Ref<engine::GameObject> specialActionCardBadge;  // hidden on open, never shown
    engine::Ref<engine::Text> rarityValueText;
    engine::Ref<engine::Text> cardQuantityText;
    engine::Ref<engine::GameObject> cardQuantityBarFill;  // its horizontal scale is the fill
    engine::Ref<engine::Text> korvanLevelText;
    engine::Ref<engine::Text> korvanExperienceText;
    engine::Ref<engine::GameObject> korvanExperienceBar;
    engine::Ref<engine::Text> creditsTotalText;
    engine::Ref<engine::Text> oneStarSummaryText;
    engine::Ref<engine::Text> twoStarSummaryText;
    engine::Ref<engine::Text> threeStarSummaryText;
    engine::Ref<engine::GameObject> oneStarEagleRewardObj;
    engine::Ref<engine::GameObject> twoStarEagleRewardObj;
    engine::Ref<engine::GameObject> threeStarEagleRewardObj;
    // The tap catcher the screen arms when no camera handler names one: the screen outlives the fight's
    // scene and with it the encounter camera.
    engine::Ref<ScreenCollider> tapCatcher;
    engine::Coroutine countUpRoutine;  // the last count-up started
    RewardsCountUpState currentState = RewardsCountUpState::CreditCountUp;
    int actionCardCount = 0;  // action pages still to show; entry actionCardCount - 1 is on display
    int traitCardCount = 0;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("varnelsRewardObj", varnelsRewardObj);
        v("varnelsRewardAnim", varnelsRewardAnim);
        v("creditsValueText", creditsValueText);
        v("xpValueText", xpValueText);
        v("actionCardNameText", actionCardNameText);
        v("actionCardDuplicateCountText", actionCardDuplicateCountText);
        v("actionCardImage", actionCardImage);
        v("specialActionCardBadge", specialActionCardBadge);
        v("rarityValueText", rarityValueText);
        v("cardQuantityText", cardQuantityText);
        v("cardQuantityBarFill", cardQuantityBarFill);
        v("korvanLevelText", korvanLevelText);
        v("korvanExperienceText", korvanExperienceText);
        v("korvanExperienceBar", korvanExperienceBar);
        v("creditsTotalText", creditsTotalText);
        v("oneStarSummaryText", oneStarSummaryText);
        v("twoStarSummaryText", twoStarSummaryText);
        v("threeStarSummaryText", threeStarSummaryText);
        v("oneStarEagleRewardObj", oneStarEagleRewardObj);
        v("twoStarEagleRewardObj", twoStarEagleRewardObj);
        v("threeStarEagleRewardObj", threeStarEagleRewardObj);
        v("tapCatcher", tapCatcher);
    }

    // Opens the screen from EncounterManager.resultData. display: the goal stands met (now or before);
    // show: met for the first time now, so its Eagle badge shows.
    void StartVarnelResultVisuals(bool displayFirstEagle, bool displaySecondEagle, bool displayThirdEagle,
                                  int scenarioId, bool showFirstEagles, bool showSecondEagles,
                                  bool showThirdEagles);
    // One tap: the sequence moves on; a count-up jumps to its final values.
    void UserInteracted();
    void StartCountUpCoroutine(RewardsCountUpState rewardsCountUpState);
    // Page advance: pages run from the last list entry to the first, action cards, then trait cards,
    // then the reward card.
    void ChangeShownActionCard();
    void ChangeShownTraitCard();
    void ChangeShownNewCardState();
    void SetShownActionCard();
    void SetShownTraitCard();
    void SetShownNewCard(const std::shared_ptr<BaseCard>& newCard);
    static std::string GetTextBasedOnEncounterRewardOption(EncounterRewardOption rewardOption,
                                                           int rewardNumber);
    engine::Routine CountUpCoroutine(RewardsCountUpState rewardsCountUpState);

private:
    // A card page: the card, the copies won.
    void ShowCardPage(const BaseCard& card, int copies);
    // The card's experience over what its level needs, as the count-up writes it.
    void ShowCardExperience(const BaseCard& card, int experience);
    void ShowHeroExperience(int level, int experience, int needed);
    // The final values of the count-up of `state`.
    void ShowFinalValues(RewardsCountUpState state, bool fromTap);
    void SetParameter(const char* name, int value);
    // One step of the running count-up; false once it has reached its end.
    bool CountUpStep();

    // The running count-up.
    int endInt_ = 0;
    int currentKorvanXp_ = 0;
    std::shared_ptr<BaseCard> tempCard_;
    float duration_ = kCountUpSeconds;
    float startTIme_ = 0;
};

// The experience a card needs to leave its current level; 0 when its rows do not say.
int CardExperienceNeeded(const BaseCard& card);

}  // namespace game
