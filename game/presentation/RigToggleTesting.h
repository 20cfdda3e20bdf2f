#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace game {

// Developer tool: when enabled it empties the rig's slots (if asked) and shows one attachment in one slot.
class RigToggleTesting : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> perpSkeleAnim;
    bool turnOffAllAttachments = false;
    std::string slotName;
    std::string attachmentName;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("perpSkeleAnim", perpSkeleAnim);
        v("turnOffAllAttachments", turnOffAllAttachments);
        v("slotName", slotName);
        v("attachmentName", attachmentName);
    }

    void OnEnable() override;
};

}  // namespace game
