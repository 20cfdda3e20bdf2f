#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// Developer tool: an animation event of the chosen name shows an object, which then follows a bone of
// the rig.
class EventTest : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::GameObject> triggeredObject;
    std::string eventName;
    std::string myBone;
    bool moveTriggeredObj = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("skeleton", skeleton);
        v("triggeredObject", triggeredObject);
        v("eventName", eventName);
        v("myBone", myBone);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int subscription_ = 0;
};

}  // namespace game
