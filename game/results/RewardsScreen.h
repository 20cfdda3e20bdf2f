#pragma once
#include <cstdint>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"
#include "game/results/LevelProgress.h"
#include "game/results/RewardsCountUpState.h"

namespace game {

class ScreenCollider;
enum class ScreenColliderState : int32_t;
struct CardDuplicates;

// What the story and code-alert results screens share: the labels of what was won, the card pages
// (from the last list entry to the first, action cards before trait cards), the count-ups of the
// player's totals on the game clock and the tap that ends them. Screen names its root, its animator
// and whether a card page shows the card's experience before this encounter's copies.
template <class Screen>
class RewardsScreen : public MonoSingleton<Screen> {
public:
    static constexpr const char* clueCardsState = "ClueCards";
    static constexpr const char* animTriggerName = "UserInteracted";
    static constexpr const char* interrogationCardsState = "InterrogationCards";
    static constexpr const char* actionCardState = "ActionCardState";
    static constexpr const char* consumableState = "ConsumableState";
    static constexpr const char* grenadeState = "GrenadeState";
    static constexpr float kCountUpSeconds = 1.5f;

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
    engine::Coroutine countUpRoutine;  // the running count-up; none once it has ended
    RewardsCountUpState currentState = RewardsCountUpState::CreditCountUp;
    int actionCardCount = 0;  // action pages still to show; entry actionCardCount - 1 is on display
    int traitCardCount = 0;

    template <class V>
    void ReflectLabels(V& v) {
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
    }

    // One tap: the sequence moves on; a count-up jumps to its final values.
    void UserInteracted();
    void StartCountUpCoroutine(RewardsCountUpState rewardsCountUpState);
    engine::Routine CountUpCoroutine(RewardsCountUpState rewardsCountUpState);
    void SetShownActionCard();
    void SetShownTraitCard();
    // A state of the screen's animation that waits for a tap arms the tap catcher as `waiting`; the
    // closing state shuts the screen, takes the catcher away and lets the menu announce a level-up.
    static void EnterInteractionState(bool isFinalAnim, ScreenColliderState waiting);

protected:
    // What every screen sets on opening; false (and nothing shown) without results or an animator.
    // traitCardParameter counts the trait pages.
    bool OpenWith(const char* traitCardParameter, bool logClueCards);
    void ShowCardPage(const BaseCard& card, int copies, int experience);
    void SetParameter(const char* name, int value);
    static void Show(const engine::Ref<engine::GameObject>& object, bool show);

private:
    void ShowEntry(const CardDuplicates& entry);
    // The card's experience over what its level needs, as the count-up writes it.
    void ShowCardExperience(const BaseCard& card, int experience);
    void ShowHeroExperience(int level, int experience, int needed);
    // The final values of the count-up of `state`.
    void ShowFinalValues(RewardsCountUpState state, bool fromTap);
    // One step of the running count-up; false once it has reached its end.
    bool CountUpStep();
    engine::Animator* Anim() { return static_cast<Screen*>(this)->RewardAnim().TryGet(); }

    // The running count-up.
    int endInt_ = 0;
    int currentKorvanXp_ = 0;
    std::shared_ptr<BaseCard> tempCard_;
    float duration_ = kCountUpSeconds;
    float startTIme_ = 0;
};

}  // namespace game
