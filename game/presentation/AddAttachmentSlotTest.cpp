#include "game/presentation/AddAttachmentSlotTest.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"

namespace game {

// The stand-in's slots draw a region by name: the sprite takes the place of the attachment's region,
// drawn with the material that drew it.
void AddAttachmentSlotTest::OnEnable() {
    auto* rig = GetComponent<engine::SkeletonAnimation>();
    engine::Skeleton::Slot* slot = rig ? rig->skeleton().FindSlot(slotName) : nullptr;
    if (!slot || slot->attachment.empty()) return;
    slot->region = originalMaterial.empty() ? sprite : originalMaterial + "/" + sprite;
}

}  // namespace game
