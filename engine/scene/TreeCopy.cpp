/*
 * Copies detached object trees in two phases. Copy builds each tree and appends every object and
 * component it makes, beside its original, to pairs_; Finish then sorts an index over that table
 * and redirects each reference whose target is in it. The places found can be written out as a
 * plan, which FinishAsPlanned applies without sorting or searching. Order matters: trees that
 * refer to one another must all be copied before finishing, and a plan fits only the same
 * originals copied in the same sequence.
 */
#include "engine/scene/TreeCopy.h"

#include <algorithm>
#include <functional>

namespace engine {

size_t TreeCopy::EntriesOf(const GameObject& o) {
    // The transform is among the components: an object with two more, and one child with only a
    // transform, count (1 + 3) + (1 + 1) = 6.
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
    // Starts at 1 because the transform, at 0, comes with the new object and was copied above.
    for (size_t i = 1; i < src.components().size(); ++i) {
        const Component& c = *src.components()[i];
        Component* made = copy.AddComponent(c.Type());
        // Without a pair, references to this component keep their old target.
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

template <class Fn>
void TreeCopy::ForEachRef(std::span<GameObject* const> copies, Fn&& fn) {
    const std::function<void(RefBase&)> each = fn;
    const auto walk = [&each](const auto& self, GameObject& go) -> void {
        for (auto& c : go.components()) c->Type().walkRefs(*c, each);
        for (auto& child : go.children()) self(self, *child);
    };
    for (GameObject* copy : copies) walk(walk, *copy);
}

void TreeCopy::Finish(std::span<GameObject* const> copies, RefPlan* plan) {
    byOriginal_.resize(pairs_.size());
    for (uint32_t i = 0; i < byOriginal_.size(); ++i) byOriginal_[i] = i;
    // Sorts places, not the pairs, since a plan stores places in creation order. Originals at
    // addresses 30, 10, 20 give 1, 2, 0.
    std::sort(byOriginal_.begin(), byOriginal_.end(),
              [this](uint32_t a, uint32_t b) { return pairs_[a].first < pairs_[b].first; });
    ForEachRef(copies, [this, plan](RefBase& ref) {
        const Object* target = ref.GetObject();
        // A null or outside target is recorded as kKeep too, so the plan has one entry for each
        // reference met.
        const uint32_t at = target ? Find(target) : kKeep;
        if (at != kKeep) RefAccess::Rebind(ref, pairs_[at].second->Handle());
        if (plan) plan->push_back(at);
    });
}

void TreeCopy::FinishAsPlanned(std::span<GameObject* const> copies, const RefPlan& plan) {
    size_t next = 0;
    ForEachRef(copies, [this, &plan, &next](RefBase& ref) {
        const uint32_t at = next < plan.size() ? plan[next] : kKeep;
        ++next;
        if (at != kKeep) RefAccess::Rebind(ref, pairs_[at].second->Handle());
    });
}

uint32_t TreeCopy::Find(const Object* original) const {
    auto it = std::lower_bound(byOriginal_.begin(), byOriginal_.end(), original,
                               [this](uint32_t i, const Object* o) { return pairs_[i].first < o; });
    // lower_bound may stop at the next larger address, so the match is checked.
    return it != byOriginal_.end() && pairs_[*it].first == original ? *it : kKeep;
}

}  // namespace engine
