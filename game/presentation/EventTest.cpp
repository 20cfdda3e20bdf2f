/*
 * Listens to the rig's animation events while enabled; an event with the chosen name shows the
 * object and sets a flag, and from then on Update places the object at the bone each frame.
 */
#include "game/presentation/EventTest.h"

#include "engine/object/GameObject.h"
#include "game/core/DebugManager.h"

namespace game {

void EventTest::OnEnable() {
    engine::SkeletonAnimation* rig = skeleton.TryGet();
    if (!rig || subscription_) return;
    // The handler holds a Ref instead of a raw this, so an event that comes after this component
    // is gone finds null and is ignored.
    engine::Ref<EventTest> self(this);
    subscription_ = rig->state().onEvent.Add([self](engine::TrackEntry&, const engine::RigEvent& event) {
        EventTest* test = self.TryGet();
        if (!test || event.name != test->eventName) return;
        DebugLog(test->eventName + " has triggered!");
        if (test->triggeredObject) test->triggeredObject->SetActive(true);
        test->moveTriggeredObj = true;
    });
}

void EventTest::OnDisable() {
    if (engine::SkeletonAnimation* rig = skeleton.TryGet(); rig && subscription_)
        rig->state().onEvent.Remove(subscription_);
    // Zero means not subscribed, which lets the next OnEnable subscribe again.
    subscription_ = 0;
}

void EventTest::Update() {
    engine::GameObject* follower = triggeredObject.TryGet();
    const engine::SkeletonAnimation* rig = skeleton.TryGet();
    const engine::Skeleton::Bone* bone = rig ? skeleton->skeleton().FindBone(myBone) : nullptr;
    if (!moveTriggeredObj || !follower || !bone) return;
    engine::Vector3 at = transform()->TransformPoint(bone->WorldPosition());
    at.z -= 1.0f;
    follower->transform()->SetPosition(at);
}

}  // namespace game
