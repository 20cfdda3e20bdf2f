#pragma once
// A skeletal rig as read from content/rigs/<name>.json:
//   {"bones": [{"name": "root"}, {"name": "Locator", "parent": "root", "position": {"x": 0, "y": 4.5}}],
//    "attachments": [{"name": "head_a", "region": "perps/head_a"}, {"name": "gun"}],
//    "slots": [{"name": "head", "bone": "root", "attachment": "head_a"}, {"name": "weapon", "bone": "root"}],
//    "skins": [{"name": "armed", "slots": [{"slot": "weapon", "attachments": ["gun"]}]}],
//    "animations": [{"name": "Knife_Attack", "duration": 0.8, "events": [{"name": "Knife", "time": 0.4}]}]}
// A bone's parent is listed before it. An attachment shows an atlas region, its own name when none is given.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Math.h"

namespace engine {

struct RigBone {
    std::string name;
    std::string parent;  // empty for a root bone
    Vector3 position;    // relative to the parent bone

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("parent", parent);
        v("position", position);
    }
};

struct RigAttachment {
    std::string name;
    std::string region;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("region", region);
    }
};

struct RigSlot {
    std::string name;
    std::string bone;
    std::string attachment;  // shown in the setup pose; may be empty
    Color color;
    // Where that attachment is in the rig's list, found once it is read: each rig object shows every
    // slot's on creation. -1 when not known.
    int attachmentIndex = -1;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("bone", bone);
        v("attachment", attachment);
        v("color", color);
    }
};

// The attachments a skin offers for one slot; the first is the one it shows.
struct RigSkinSlot {
    std::string slot;
    std::vector<std::string> attachments;

    template <class V>
    void Reflect(V& v) {
        v("slot", slot);
        v("attachments", attachments);
    }
};

struct RigSkin {
    std::string name;
    std::vector<RigSkinSlot> slots;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("slots", slots);
    }
};

// A named moment of an animation, as authored and as delivered to event handlers.
struct RigEvent {
    std::string name;
    float time = 0;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("time", time);
    }
};

struct RigAnimation {
    std::string name;
    float duration = 0;
    std::vector<RigEvent> events;  // in time order after loading

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("duration", duration);
        v("events", events);
    }
};

class RigData {
public:
    std::vector<RigBone> bones;
    std::vector<RigAttachment> attachments;
    std::vector<RigSlot> slots;
    std::vector<RigSkin> skins;
    std::vector<RigAnimation> animations;

    template <class V>
    void Reflect(V& v) {
        v("bones", bones);
        v("attachments", attachments);
        v("slots", slots);
        v("skins", skins);
        v("animations", animations);
    }

    // Reads and checks a rig. On failure: null, and one message "field: problem" in error.
    static std::shared_ptr<RigData> Parse(std::string_view text, std::string& error);

    const RigAnimation* FindAnimation(std::string_view name) const;
    const RigBone* FindBone(std::string_view name) const;
    const RigSlot* FindSlot(std::string_view name) const;
    const RigSkin* FindSkin(std::string_view name) const;
    const RigAttachment* FindAttachment(std::string_view name) const;

private:
    bool Check(std::string& error);
};

}  // namespace engine
