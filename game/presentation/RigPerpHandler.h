#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace game {

// Developer tool: when enabled every slot of the rig is emptied, then one chosen slot shows the knife
// attack hand.
class RigPerpHandler : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> perpSkeleAnim;
    int slotIndex = 0;
    std::vector<std::string> slotNames;
    std::vector<int> slotIndexes;
    bool checkAttachment = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("perpSkeleAnim", perpSkeleAnim);
        v("slotIndex", slotIndex);
        v("slotIndexes", slotIndexes);
        v("checkAttachment", checkAttachment);
    }

    void OnEnable() override;
};

}  // namespace game
