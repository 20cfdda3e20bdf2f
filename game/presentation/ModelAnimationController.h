#pragma once
#include "engine/object/Behaviour.h"
#include "game/core/CardEnums.h"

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
};

}  // namespace game
