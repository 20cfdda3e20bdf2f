#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine {

// Deep copies of detached object trees, made one after another: once all are made, references among
// the originals point at the copies, and those outside keep their targets.
class TreeCopy {
public:
    // Where each reference of a copy points, in the order they are met: the place of its target among
    // the copied entries, or kKeep. The same originals copied again are finished by it without a search.
    using RefPlan = std::vector<uint32_t>;
    static constexpr uint32_t kKeep = UINT32_MAX;

    // Room for the copies' entries at once: growing the table step by step costs more than its search.
    explicit TreeCopy(size_t objectsAndComponents) { pairs_.reserve(objectsAndComponents); }

    static size_t EntriesOf(const GameObject& o);
    // A detached copy: the object, its transform and components, then each child, depth first, so that
    // ids come in the order the original's build took them.
    std::unique_ptr<GameObject> Copy(const GameObject& original);
    // Points references at the copies; the copies are then complete. Fills `plan` when given.
    void Finish(std::span<GameObject* const> copies, RefPlan* plan = nullptr);
    // The same, for copies of the originals the plan was made from.
    void FinishAsPlanned(std::span<GameObject* const> copies, const RefPlan& plan);

private:
    void CopyInto(GameObject& copy, const GameObject& src);
    template <class Fn>
    static void ForEachRef(std::span<GameObject* const> copies, Fn&& fn);
    uint32_t Find(const Object* original) const;

    // Each original beside its copy, in the order of creation; `byOriginal_` holds their places sorted by
    // original once the trees are copied: a template of a few dozen objects is remapped by binary search,
    // without a heap node per entry.
    using Pair = std::pair<const Object*, const Object*>;
    std::vector<Pair> pairs_;
    std::vector<uint32_t> byOriginal_;
};

}  // namespace engine
