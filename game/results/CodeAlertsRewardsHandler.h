#pragma once
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/results/RewardsScreen.h"

namespace game {

// The code-alert results screen, an overlay above the patrol map: credits and experience with their
// count-ups, the clue, interrogation and consumable cards won, and one page per duplicate card, showing
// the card's experience before this alert's copies. The results were saved when they were paid.
class CodeAlertsRewardsHandler : public RewardsScreen<CodeAlertsRewardsHandler> {
public:
    static constexpr bool kPageShowsExperienceBeforeGain = true;
    static constexpr const char* traitCardState = "SpecialCardState";

    engine::Ref<engine::GameObject> codeAlertsRewardObj;  // the screen's root
    engine::Ref<engine::Animator> codeAlertsRewardAnim;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("codeAlertsRewardObj", codeAlertsRewardObj);
        v("codeAlertsRewardAnim", codeAlertsRewardAnim);
        ReflectLabels(v);
    }
    const engine::Ref<engine::GameObject>& RewardObj() const { return codeAlertsRewardObj; }
    const engine::Ref<engine::Animator>& RewardAnim() const { return codeAlertsRewardAnim; }

    // Opens the screen from EncounterManager.resultData.
    void StartCodeAlertResultVisuals();
    // Page advance: action pages, then trait pages, each from the last entry to the first.
    void ChangeShownActionCard();
    void ChangeShownTraitCard();
};

}  // namespace game
