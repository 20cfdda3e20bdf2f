#pragma once
#include "engine/anim/StateHook.h"

namespace game {

// On a card page of a results animation: leaving the state turns to the next page.
class ReduceActionCardsToDisplayBehaviour : public engine::StateHook {
public:
    bool isVarnel = false;  // the story results screen, else the code alert's
    bool isActionCard = false;
    bool isTraitCard = false;
    bool isNewCard = false;

    template <class V>
    void Reflect(V& v) {
        v("isVarnel", isVarnel);
        v("isActionCard", isActionCard);
        v("isTraitCard", isTraitCard);
        v("isNewCard", isNewCard);
    }

    void OnStateExit(engine::Animator& animator) override;
};

}  // namespace game
