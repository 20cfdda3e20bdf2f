/*
 * Turns rig JSON into a checked RigData and looks up its entries by name. Parse reads the text,
 * lets Check refuse bad names, references and times, and only then fills in default regions,
 * attachment indexes and event order, which rely on the checked names. Lookups scan a list from
 * the front and return pointers into the rig's own vectors, so these hold only while the rig lives
 * and its lists are not resized.
 */
#include "engine/anim/RigData.h"

#include <algorithm>

#include "engine/reflect/Json.h"

namespace engine {

namespace {
std::string At(std::string_view list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    for (const T& item : items)
        if (item.name == name) return &item;
    return nullptr;
}

// Names must be present and unique within their list.
template <class T>
bool CheckNames(const std::vector<T>& items, std::string_view list, std::string& error) {
    for (size_t i = 0; i < items.size(); ++i) {
        // The comma operator stores the message and then returns false; Check reports its problems
        // the same way.
        if (items[i].name.empty()) return error = At(list, i) + ".name: missing", false;
        // FindNamed returns the first match, so a different address means that an earlier entry
        // already has this name.
        if (FindNamed(items, items[i].name) != &items[i])
            return error = At(list, i) + ".name: a second entry '" + items[i].name + "'", false;
    }
    return true;
}
}  // namespace

std::shared_ptr<RigData> RigData::Parse(std::string_view text, std::string& error) {
    auto rig = std::make_shared<RigData>();
    JsonReadContext ctx;
    ctx.strict = true;
    if (!FromJson(text, *rig, &ctx)) {
        // Only the first problem is passed on; the fixed text covers a failure that left no
        // message.
        error = ctx.errors.empty() ? "not readable" : ctx.errors.front();
        return nullptr;
    }
    if (!rig->Check(error)) return nullptr;
    for (RigAttachment& a : rig->attachments)
        if (a.region.empty()) a.region = a.name;
    // A slot without an attachment keeps -1, since CheckNames has refused empty attachment names
    // and the lookup finds nothing. The pointer difference is the list position, so attachments
    // must not be reordered afterwards.
    for (RigSlot& s : rig->slots)
        if (const RigAttachment* a = rig->FindAttachment(s.attachment))
            s.attachmentIndex = static_cast<int>(a - rig->attachments.data());
    // A stable sort keeps events with equal times in file order.
    for (RigAnimation& a : rig->animations)
        std::stable_sort(a.events.begin(), a.events.end(),
                         [](const RigEvent& x, const RigEvent& y) { return x.time < y.time; });
    return rig;
}

bool RigData::Check(std::string& error) {
    // Runs first because the reference checks below look entries up by name, and stops at the
    // first list that fails, so its message is kept.
    if (!CheckNames(bones, "bones", error) || !CheckNames(attachments, "attachments", error) ||
        !CheckNames(slots, "slots", error) || !CheckNames(skins, "skins", error) ||
        !CheckNames(animations, "animations", error))
        return false;
    for (size_t i = 0; i < bones.size(); ++i) {
        const std::string& parent = bones[i].parent;
        // Parents come first, so a chain of parents always ends.
        auto earlier = std::find_if(bones.begin(), bones.begin() + i,
                                    [&](const RigBone& b) { return b.name == parent; });
        // Only the entries before i are searched, so a bone that names itself or a later bone is
        // refused too. For the first bone that range is empty and only an empty parent passes.
        if (!parent.empty() && earlier == bones.begin() + i)
            return error = At("bones", i) + ".parent: no bone '" + parent + "' listed before it", false;
    }
    auto knownAttachment = [this](const std::string& name) { return name.empty() || FindAttachment(name); };
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!FindBone(slots[i].bone))
            return error = At("slots", i) + ".bone: no bone '" + slots[i].bone + "'", false;
        if (!knownAttachment(slots[i].attachment))
            return error = At("slots", i) + ".attachment: no attachment '" + slots[i].attachment + "'", false;
    }
    for (size_t i = 0; i < skins.size(); ++i) {
        for (size_t k = 0; k < skins[i].slots.size(); ++k) {
            const RigSkinSlot& entry = skins[i].slots[k];
            const std::string at = At("skins", i) + "." + At("slots", k);
            if (!FindSlot(entry.slot)) return error = at + ".slot: no slot '" + entry.slot + "'", false;
            // Unlike a slot's own attachment, an empty name is refused here.
            for (size_t n = 0; n < entry.attachments.size(); ++n)
                if (!FindAttachment(entry.attachments[n]))
                    return error = at + "." + At("attachments", n) + ": no attachment '" +
                                   entry.attachments[n] + "'",
                           false;
        }
    }
    for (size_t i = 0; i < animations.size(); ++i) {
        const RigAnimation& a = animations[i];
        // Written as a negated comparison so that NaN fails as well; the event time test below
        // does the same.
        if (!(a.duration >= 0)) return error = At("animations", i) + ".duration: must not be negative", false;
        for (size_t k = 0; k < a.events.size(); ++k) {
            const std::string at = At("animations", i) + "." + At("events", k);
            if (a.events[k].name.empty()) return error = at + ".name: missing", false;
            // Both ends are allowed: with duration 0.8 an event at 0.8 passes, and with duration 0
            // only time 0 does.
            if (!(a.events[k].time >= 0 && a.events[k].time <= a.duration))
                return error = at + ".time: outside the animation", false;
        }
    }
    return true;
}

const RigAnimation* RigData::FindAnimation(std::string_view name) const {
    return FindNamed(animations, name);
}
const RigBone* RigData::FindBone(std::string_view name) const {
    return FindNamed(bones, name);
}
const RigSlot* RigData::FindSlot(std::string_view name) const {
    return FindNamed(slots, name);
}
const RigSkin* RigData::FindSkin(std::string_view name) const {
    return FindNamed(skins, name);
}
const RigAttachment* RigData::FindAttachment(std::string_view name) const {
    return FindNamed(attachments, name);
}

}  // namespace engine
