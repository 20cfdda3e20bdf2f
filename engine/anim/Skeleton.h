#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/RigData.h"
#include "engine/object/Math.h"

namespace engine {

// The posable part of a rig: bones with positions and slots showing attachments. The stand-in keeps
// the setup pose; animations do not move bones.
class Skeleton {
public:
    struct Bone {
        std::string name;
        const Bone* parent = nullptr;
        Vector3 localPosition;  // relative to the parent bone
        // Relative to the rig's object: the sum of the positions up the chain of parents.
        Vector3 WorldPosition() const;
    };
    struct Slot {
        std::string name;
        const Bone* bone = nullptr;
        std::string attachment;  // empty when nothing is shown
        std::string region;      // the atlas region shown; the game may point it at another region
        Color color;
    };

    // An empty skeleton: no rig loaded.
    Skeleton() = default;
    // label names the rig and its object in messages.
    Skeleton(std::shared_ptr<const RigData> data, std::string label);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    // Shows a rig attachment in the slot (empty name: nothing). False, logged, for an unknown slot or
    // attachment.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    // Shows the skin's first attachment in each slot it lists; other slots keep theirs.
    bool SetSkin(std::string_view skin);
    const std::string& skin() const { return skin_; }
    // Attachments, regions and colours back to the rig's setup pose.
    void SetSlotsToSetupPose();

    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const RigData* Data() const { return data_.get(); }

private:
    bool Show(Slot& slot, std::string_view attachment);
    // As Show with the setup pose's attachment, found by the index the rig keeps.
    void ShowSetup(Slot& slot, const RigSlot& setup);

    std::shared_ptr<const RigData> data_;
    std::string label_;
    std::vector<Bone> bones_;  // never resized after construction: slots and bones point into it
    std::vector<Slot> slots_;
    std::string skin_;
};

}  // namespace engine
