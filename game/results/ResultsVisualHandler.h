#pragma once
#include <array>

#include "engine/anim/Animator.h"
#include "engine/anim/StateHook.h"
#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The older results panel: reward icons laid out in slots and buttons that leave the encounter for a
// menu screen. Nothing fills or shows it today; every story cutscene hides it as it starts.
class ResultsVisualHandler : public MonoSingleton<ResultsVisualHandler> {
public:
    static constexpr int kSlots = 5;
    static constexpr const char* kMakeRoomState = "ResultsScreen_make_room_4_cards";

    engine::Ref<engine::GameObject> resultsUI;
    engine::Ref<engine::GameObject> generalBooster;
    engine::Ref<engine::GameObject> armourBooster;
    engine::Ref<engine::GameObject> tekBooster;
    engine::Ref<engine::GameObject> mediBooster;
    engine::Ref<engine::GameObject> credits;
    engine::Ref<engine::GameObject> experience;
    engine::Ref<engine::GameObject> cardEarned;
    engine::Ref<engine::Animator> resultsAnimator;
    // Layout slots with a card won, then without one.
    std::array<engine::Ref<engine::RectTransform>, kSlots> pos;
    std::array<engine::Ref<engine::RectTransform>, kSlots> posNoCard;
    engine::Ref<engine::GameObject> firstStar;
    engine::Ref<engine::GameObject> secondStar;
    engine::Ref<engine::GameObject> thirdStar;
    bool isScenario = false;
    bool inResultIdle = false;  // the panel's animation has reached its idle state
    int generalEarned = 0;
    int techEarned = 0;
    int mediEarned = 0;
    int armourEarned = 0;
    bool wasCardRewarded = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("resultsUI", resultsUI);
        v("generalBooster", generalBooster);
        v("armourBooster", armourBooster);
        v("tekBooster", tekBooster);
        v("mediBooster", mediBooster);
        v("credits", credits);
        v("experience", experience);
        v("cardEarned", cardEarned);
        v("resultsAnimator", resultsAnimator);
        static constexpr const char* kPos[kSlots] = {"pos1", "pos2", "pos3", "pos4", "pos5"};
        static constexpr const char* kPosNoCard[kSlots] = {"pos1NoCard", "pos2NoCard", "pos3NoCard",
                                                           "pos4NoCard", "pos5NoCard"};
        for (int i = 0; i < kSlots; ++i) v(kPos[i], pos[static_cast<size_t>(i)]);
        for (int i = 0; i < kSlots; ++i) v(kPosNoCard[i], posNoCard[static_cast<size_t>(i)]);
        v("firstStar", firstStar);
        v("secondStar", secondStar);
        v("thirdStar", thirdStar);
        v("isScenario", isScenario);
        v("inResultIdle", inResultIdle);
        v("generalEarned", generalEarned);
        v("techEarned", techEarned);
        v("mediEarned", mediEarned);
        v("armourEarned", armourEarned);
        v("wasCardRewarded", wasCardRewarded);
    }

    void HideResultsScreen();
    // Credits and experience in the first two slots, then the boosters earned in the next free ones.
    void OrganiseRewardLayout();
    engine::Routine WaitBeforeCardRewardAnim();

    // Leave the encounter for a menu screen.
    void OnShopButtonPressed();
    void OnDeckButtonPressed();
    void OnKorvanButtonPressed();
    void OnStoryButtonPressed();
    void OnCodeAlertButtonPressed();

private:
    // Leaves the encounter's scene; the menu screen is the caller's.
    void LeaveEncounter();
};

// On the panel's idle state.
class ResultsInIdle : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace game
