/*
 * Clears the slots before setting the one attachment, since clearing afterwards would wipe it; an
 * empty slotName sets nothing.
 */
#include "game/presentation/RigToggleTesting.h"

#include "engine/object/GameObject.h"

namespace game {

void RigToggleTesting::OnEnable() {
    engine::SkeletonAnimation* rig = perpSkeleAnim.TryGet();
    if (!rig) return;
    if (turnOffAllAttachments)
        for (engine::Skeleton::Slot& slot : rig->skeleton().slots()) slot.attachment.clear();
    if (!slotName.empty()) rig->skeleton().SetAttachment(slotName, attachmentName);
}

}  // namespace game
