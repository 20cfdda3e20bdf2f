#pragma once
#include <memory>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"
#include "game/menus/TutorialProgress.h"

namespace game {

// The tutorial's director, in the tutorial scene: each of its parts is a fight with a fixed deck and a
// forced first hand; its end (or the skip) marks the tutorial done and hands over to the main menu.
// The progress lives in memory only: a tutorial left unfinished starts again from its first part.
class NewTutorialManager : public MonoSingleton<NewTutorialManager> {
public:
    TutorialProgress progress = TutorialProgress::Part1;
    std::vector<std::shared_ptr<BaseCard>> tutorialDeck;
    bool finalEncounter = false;
    std::shared_ptr<engine::AsyncOperation> operation;  // the load of "MainMenu" at the end
    engine::Ref<engine::GameObject> introductionToPatrolObj;
    engine::Ref<engine::GameObject> introductionToPatrolTextP1;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("progress", progress);
        v("introductionToPatrolObj", introductionToPatrolObj);
        v("introductionToPatrolTextP1", introductionToPatrolTextP1);
    }

    void Awake() override;

    // Sets the hero up for the current part: its deck in every preset, its new card, the save, the hand.
    void GetTutorialProgress();
    // After the fourth fight: the introduction to patrols.
    void GetTutorialMainMenuProgress();
    // The lesson's card in hand slot 0; every other slot locked.
    void LockAndSetCard(std::shared_ptr<BaseCard> card);
    // The dodge lesson's hand: the dodge card locked in slot 0, three attacks beside it.
    void GetDodgeEncounterCards();
    // Every hand slot playable again.
    void UnlockCards();
    // Every hand slot but slot 0 locked.
    void UseDodgeEncounterCard();
    // Ends the tutorial after its last fight.
    void LoadMainMenu();
    void OnButtonSkipTutorialPressed();

private:
    engine::Routine LoadMainMenuRoutine();
    // The part's cards, looked up in the card table; a missing id is logged and left out.
    void SetTutorialDeck(const std::vector<int>& ids);
    // Every preset's support and interrogation hands from the core cards, and the trait card.
    void GiveCoreHandsAndTrait();
    void ShowHandExtras(bool show);

    bool ending_ = false;
};

}  // namespace game
