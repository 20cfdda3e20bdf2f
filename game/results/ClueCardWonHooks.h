#pragma once
// Hooks on the states of the clue-card-won animation an interrogation plays when it wins a clue card:
// the waiting state arms the tap catcher, the reveal plays its sound, and leaving the last state lets
// the interrogation go on.
#include "engine/anim/StateHook.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

class ClueCardWonAnimBehaviour : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator) override;
    void OnStateExit(engine::Animator& animator) override;
};

class ClueCardWonInteractionBehaviour : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator) override;
};

class ClueCardWonSfxOnEnable : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator) override;
};

// A reference to the gold patrol button; it does nothing of its own.
class TurnOnGoldPatrol : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> patrolGoldButtonObj;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("patrolGoldButtonObj", patrolGoldButtonObj);
    }
};

}  // namespace game
