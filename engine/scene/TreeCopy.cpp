#include "engine/scene/TreeCopy.h"

#include <algorithm>

namespace engine {

size_t TreeCopy::EntriesOf(const GameObject& o) {
    size_t n = 1 + o.components().size();
    for (auto& child : o.children()) n += EntriesOf(*child);
    return n;
}

std::unique_ptr<GameObject> TreeCopy::Copy(const GameObject& original) {
    auto copy = std::make_unique<GameObject>(original.name);
    CopyInto(*copy, original);
    return copy;
}

// A child joins its parent while it is still empty, so no subtree is walked again each time it is
// attached.
void TreeCopy::CopyInto(GameObject& copy, const GameObject& src) {
    copy.tag = src.tag;
    copy.SetActive(src.activeSelf());
    pairs_.emplace_back(&src, &copy);
    CopyReflected(*copy.transform(), *src.transform());
    pairs_.emplace_back(src.transform(), copy.transform());
    for (size_t i = 1; i < src.components().size(); ++i) {
        const Component& c = *src.components()[i];
        Component* made = copy.AddComponent(c.Type());
        if (!made) continue;
        c.Type().copyFields(*made, c);
        pairs_.emplace_back(&c, made);
    }
    for (auto& child : src.children()) {
        auto made = std::make_unique<GameObject>(child->name);
        GameObject& raw = *made;
        copy.AdoptChild(std::move(made));
        CopyInto(raw, *child);
    }
}

void TreeCopy::Finish(std::span<GameObject* const> copies) {
    std::sort(pairs_.begin(), pairs_.end(), [](const Pair& a, const Pair& b) { return a.first < b.first; });
    for (GameObject* copy : copies) RemapRefs(*copy);
}

const Object* TreeCopy::Find(const Object* original) const {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), original,
                               [](const Pair& p, const Object* o) { return p.first < o; });
    return it != pairs_.end() && it->first == original ? it->second : nullptr;
}

void TreeCopy::RemapRefs(GameObject& go) const {
    for (auto& c : go.components()) {
        c->Type().walkRefs(*c, [this](RefBase& ref) {
            const Object* target = ref.GetObject();
            if (!target) return;
            if (const Object* copy = Find(target)) RefAccess::Rebind(ref, copy->Handle());
        });
    }
    for (auto& child : go.children()) RemapRefs(*child);
}

}  // namespace engine
