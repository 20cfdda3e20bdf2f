/*
 * Builds bones and slots from shared rig data, then changes what each slot shows. Bones come
 * first, because slots and child bones keep raw pointers into the bone list. SetAttachment and
 * SetSkin look names up by linear search and go through Show, while the setup pose tries a stored
 * index before the name. Without rig data both lists stay empty and lookups by name fail.
 */
#include "engine/anim/Skeleton.h"

#include "engine/platform/Log.h"

namespace engine {

Vector3 Skeleton::Bone::WorldPosition() const {
    Vector3 p = localPosition;
    // Positions are only added, with no rotation or scale: a bone at (0,1,0) under a root at
    // (2,0,0) gives (2,1,0).
    for (const Bone* b = parent; b; b = b->parent) p = p + b->localPosition;
    return p;
}

Skeleton::Skeleton(std::shared_ptr<const RigData> data, std::string label)
    : data_(std::move(data)), label_(std::move(label)) {
    if (!data_) return;
    // Reserved before filling, because a reallocation would leave the parent pointers taken below
    // dangling.
    bones_.reserve(data_->bones.size());
    // FindBone sees only the bones added so far, so a parent has to precede its children in the
    // rig. A name not found gives a null parent, which makes the bone a root.
    for (const RigBone& b : data_->bones) bones_.push_back({b.name, FindBone(b.parent), b.position});
    slots_.reserve(data_->slots.size());
    for (const RigSlot& s : data_->slots) slots_.push_back({s.name, FindBone(s.bone), {}, {}, {}});
    SetSlotsToSetupPose();
}

Skeleton::Bone* Skeleton::FindBone(std::string_view name) {
    for (Bone& b : bones_)
        if (b.name == name) return &b;
    return nullptr;
}

Skeleton::Slot* Skeleton::FindSlot(std::string_view name) {
    for (Slot& s : slots_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    Slot* s = FindSlot(slot);
    if (!s) {
        Log::Error(label_ + ": no slot '" + std::string(slot) + "'");
        return false;
    }
    return Show(*s, attachment);
}

bool Skeleton::Show(Slot& s, std::string_view attachment) {
    if (attachment.empty()) {
        s.attachment.clear();
        s.region.clear();
        return true;
    }
    // The slot is written only after the lookup succeeds, so an unknown name leaves it showing
    // what it had.
    const RigAttachment* a = data_ ? data_->FindAttachment(attachment) : nullptr;
    if (!a) {
        Log::Error(label_ + ": no attachment '" + std::string(attachment) + "' for slot '" + s.name + "'");
        return false;
    }
    s.attachment = a->name;
    s.region = a->region;
    return true;
}

bool Skeleton::SetSkin(std::string_view skin) {
    const RigSkin* found = data_ ? data_->FindSkin(skin) : nullptr;
    if (!found) {
        Log::Error(label_ + ": no skin '" + std::string(skin) + "'");
        return false;
    }
    skin_ = found->name;
    // An entry with no attachments hides its slot. A failed entry is logged and the rest still
    // apply, with the result staying true.
    for (const RigSkinSlot& entry : found->slots)
        SetAttachment(entry.slot, entry.attachments.empty() ? std::string_view() : entry.attachments.front());
    return true;
}

void Skeleton::SetSlotsToSetupPose() {
    if (!data_) return;
    // The slots are the rig's, in its order, and their names are unique: slot i is the one named.
    for (size_t i = 0; i < slots_.size(); ++i) {
        const RigSlot& setup = data_->slots[i];
        slots_[i].color = setup.color;
        ShowSetup(slots_[i], setup);
    }
}

void Skeleton::ShowSetup(Slot& s, const RigSlot& setup) {
    const auto& attachments = data_->attachments;
    const size_t at = static_cast<size_t>(setup.attachmentIndex);
    // The index is only a shortcut and must be in range and agree with the name. With 5
    // attachments, index 5 or -1 falls back to the search by name, where an empty name clears the
    // slot.
    if (setup.attachmentIndex < 0 || at >= attachments.size() || attachments[at].name != setup.attachment) {
        Show(s, setup.attachment);
        return;
    }
    s.attachment = attachments[at].name;
    s.region = attachments[at].region;
}

}  // namespace engine
