/*
 * Each frame with F down restarts the new animation on track 0 and queues the old one, looping,
 * behind it.
 */
#include "game/presentation/RigAnimationSwitching.h"

#include "engine/input/Input.h"

namespace game {

void RigAnimationSwitching::Update() {
    engine::SkeletonAnimation* rig = skeleton.TryGet();
    if (!rig || !engine::Input::GetKey("f")) return;
    rig->state().SetAnimation(0, newAnimation, false);
    if (returnToOld) rig->state().AddAnimation(0, oldAnimation, true, 0);
}

}  // namespace game
