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
#include "game/encounter/EncounterEnums.h"
#include "game/results/RewardsScreen.h"

namespace game {

// The story results screen, an overlay above the main menu: credits and experience with count-ups of
// the player's totals, one page per duplicate card won, the chapter's reward card (unlocked here) and
// the three star goals. Its sequence is an animator whose state hooks call back in here; taps reach it
// through the tap catcher. It outlives the scene "Encounter".
class VarnelsRewardsHandler : public RewardsScreen<VarnelsRewardsHandler> {
public:
    static constexpr bool kPageShowsExperienceBeforeGain = false;
    static constexpr const char* traitCardState = "TraitCardState";
    static constexpr const char* starState = "StarState";
    static constexpr const char* newTraitCardState = "NewTraitCardState";
    static constexpr const char* newActionCardState = "NewActionCardState";

    engine::Ref<engine::GameObject> varnelsRewardObj;  // the screen's root
    engine::Ref<engine::Animator> varnelsRewardAnim;
    engine::Ref<engine::Text> oneStarSummaryText;
    engine::Ref<engine::Text> twoStarSummaryText;
    engine::Ref<engine::Text> threeStarSummaryText;
    engine::Ref<engine::GameObject> oneStarEagleRewardObj;
    engine::Ref<engine::GameObject> twoStarEagleRewardObj;
    engine::Ref<engine::GameObject> threeStarEagleRewardObj;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("varnelsRewardObj", varnelsRewardObj);
        v("varnelsRewardAnim", varnelsRewardAnim);
        ReflectLabels(v);
        v("oneStarSummaryText", oneStarSummaryText);
        v("twoStarSummaryText", twoStarSummaryText);
        v("threeStarSummaryText", threeStarSummaryText);
        v("oneStarEagleRewardObj", oneStarEagleRewardObj);
        v("twoStarEagleRewardObj", twoStarEagleRewardObj);
        v("threeStarEagleRewardObj", threeStarEagleRewardObj);
    }
    const engine::Ref<engine::GameObject>& RewardObj() const { return varnelsRewardObj; }
    const engine::Ref<engine::Animator>& RewardAnim() const { return varnelsRewardAnim; }

    // Opens the screen from EncounterManager.resultData. display: the goal stands met (now or before);
    // show: met for the first time now, so its Eagle badge shows.
    void StartVarnelResultVisuals(bool displayFirstEagle, bool displaySecondEagle, bool displayThirdEagle,
                                  int scenarioId, bool showFirstEagles, bool showSecondEagles,
                                  bool showThirdEagles);
    // Page advance: after the action and trait pages comes the reward card.
    void ChangeShownActionCard();
    void ChangeShownTraitCard();
    void ChangeShownNewCardState();
    void SetShownNewCard(const std::shared_ptr<BaseCard>& newCard);
    static std::string GetTextBasedOnEncounterRewardOption(EncounterRewardOption rewardOption,
                                                           int rewardNumber);
};

}  // namespace game
