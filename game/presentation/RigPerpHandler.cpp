/*
 * Empties the rig's slots on enable and records their names in order, so that slotIndex can be
 * turned into a name.
 */
#include "game/presentation/RigPerpHandler.h"

#include "engine/object/GameObject.h"

namespace game {

void RigPerpHandler::OnEnable() {
    engine::SkeletonAnimation* rig = perpSkeleAnim.TryGet();
    if (!rig) return;
    slotNames.clear();
    for (engine::Skeleton::Slot& slot : rig->skeleton().slots()) {
        slotNames.push_back(slot.name);
        slot.attachment.clear();
    }
    // With 5 slots, 0 to 4 pass; -1 or 5 leaves the rig empty.
    if (checkAttachment && slotIndex >= 0 && slotIndex < static_cast<int>(slotNames.size()))
        rig->skeleton().SetAttachment(slotNames[static_cast<size_t>(slotIndex)],
                                      "hand-right_knife_attack_01");
}

}  // namespace game
