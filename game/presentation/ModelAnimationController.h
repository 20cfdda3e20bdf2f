#pragma once
#include "engine/object/Behaviour.h"
#include "game/core/CardEnums.h"
#include "game/encounter/Move.h"

namespace game {

// One hero model's controller. When created it registers with the hero's manager, as the first-person
// model or the viewed one when its flag says so.
class ModelAnimationController : public engine::Behaviour {
public:
    bool isFpsKorvan = false;
    bool isViewedKorvan = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("isFpsKorvan", isFpsKorvan);
        v("isViewedKorvan", isViewedKorvan);
    }

    void Awake() override;
    // The animation variant of a move: the animator's integer "State".
    void SetAnimationState(ModelAnimationState state);
    // The ready stance of a played card; the stance's animation ends the encounter's wait for it.
    void SetReadyStance(KorvanReadyStance stance, EffectType effectType, AreaOfEffect areaOfEffect,
                        WeaponSelectionState weaponSelectionState, MovePtr move);
};

}  // namespace game
