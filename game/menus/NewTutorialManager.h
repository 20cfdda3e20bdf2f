#pragma once
#include <memory>

#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"
#include "game/menus/TutorialProgress.h"

namespace game {

// The tutorial scene's state and the fixed hands of its lessons. Only what the hero's hand uses is
// here so far.
class NewTutorialManager : public MonoSingleton<NewTutorialManager> {
public:
    TutorialProgress progress = TutorialProgress::Part1;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("progress", progress);
    }

    // The lesson's card in hand slot 0; every other slot locked.
    void LockAndSetCard(std::shared_ptr<BaseCard> card);
    // The dodge lesson's hand: the dodge card locked in slot 0, three attacks beside it.
    void GetDodgeEncounterCards();
    // Every hand slot playable again.
    void UnlockCards();
    // Every hand slot but slot 0 locked.
    void UseDodgeEncounterCard();
};

}  // namespace game
