#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The story hints after the tutorial: a new case waits on the gold story button, and, for a player
// without clue cards, how to get them; shown at each creation until the first chapter after the
// tutorial is played ("PostTutorial" 1, written by the city map, which also hides the clue-card hint).
class PostTutorialManager : public MonoSingleton<PostTutorialManager> {
public:
    engine::Ref<engine::GameObject> newVarnelObj;
    engine::Ref<engine::GameObject> missionsGoldButton;
    engine::Ref<engine::GameObject> clueCardsObj;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("newVarnelObj", newVarnelObj);
        v("missionsGoldButton", missionsGoldButton);
        v("clueCardsObj", clueCardsObj);
    }

    void Awake() override;
    // Gives nothing: shows how clue cards are earned to a player who holds none.
    void GiveClueCards();
    void TurnOffVarnelMessage();
};

}  // namespace game
