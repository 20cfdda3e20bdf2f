#pragma once
// The reward overlay a collected commendation or daily task plays on the main menu: hooks on its
// animation's states count its loop down and take it away; a tap on it cuts it short.
#include "engine/anim/StateHook.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/PointerClickHandler.h"

namespace game {

// On the loop state: each entry counts the loop down by one.
class CommendationLoopBehaviour : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator& animator) override;
};

// On the turn-off state: leaving it ends the reward and takes the overlay away.
class CommendationTurnOffBehaviour : public engine::StateHook {
public:
    void OnStateExit(engine::Animator& animator) override;
};

// On the overlay: a tap skips the rest of the reward's animation.
class SkipCommendationAnim : public engine::Behaviour, public engine::PointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace game
