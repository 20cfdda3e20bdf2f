#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace game {

// Developer tool: while the key F is held the rig plays the new animation, then the old one again.
class RigAnimationSwitching : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    std::string oldAnimation;
    std::string newAnimation;
    bool returnToOld = true;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("skeleton", skeleton);
        v("oldAnimation", oldAnimation);
        v("newAnimation", newAnimation);
        v("returnToOld", returnToOld);
    }

    void Update() override;
};

}  // namespace game
