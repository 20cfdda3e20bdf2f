#pragma once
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
    // Room for the copies' entries at once: growing the table step by step costs more than its search.
    explicit TreeCopy(size_t objectsAndComponents) { pairs_.reserve(objectsAndComponents); }

    static size_t EntriesOf(const GameObject& o);
    // A detached copy: the object, its transform and components, then each child, depth first, so that
    // ids come in the order the original's build took them.
    std::unique_ptr<GameObject> Copy(const GameObject& original);
    // Points references at the copies; the copies are then complete.
    void Finish(std::span<GameObject* const> copies);

private:
    void CopyInto(GameObject& copy, const GameObject& src);
    void RemapRefs(GameObject& go) const;
    const Object* Find(const Object* original) const;

    // Each original beside its copy, in the order of creation and sorted once the trees are copied: a
    // template of a few dozen objects is remapped by binary search, without a heap node per entry.
    using Pair = std::pair<const Object*, const Object*>;
    std::vector<Pair> pairs_;
};

}  // namespace engine
