#pragma once
#include "engine/anim/Animator.h"
#include "engine/input/Collider2D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace game {

class PerpManager;

// The clue icon over a downed perp that carries a clue card: once the fight is over it pulses, and a tap
// on it starts the perp's interrogation.
class PerpClueIcon : public engine::Behaviour {
public:
    engine::Ref<PerpManager> assignedPerp;
    engine::Ref<engine::Collider2D> coll;
    engine::Ref<engine::Animator> pulseAnimator;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("assignedPerp", assignedPerp);
        v("coll", coll);
        v("pulseAnimator", pulseAnimator);
    }

    void OnPointerTapped() override;
    // Tappable only while no fight runs; a dead perp's icon keeps its last state.
    void LateUpdate() override;
};

}  // namespace game
