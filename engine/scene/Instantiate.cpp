#include <algorithm>
#include <utility>
#include <vector>

#include "engine/object/Lifecycle.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Each original object and component beside its copy. Filled in the order of creation and sorted once
// the tree is copied: a template of a few dozen objects is remapped by binary search, without a heap
// node per entry.
class RemapTable {
public:
    // Room for the whole tree at once: growing the table step by step costs more than the copy's search.
    explicit RemapTable(const GameObject& original) { pairs_.reserve(EntriesOf(original)); }
    void Add(const Object* original, const Object* copy) { pairs_.emplace_back(original, copy); }
    void Seal() {
        std::sort(pairs_.begin(), pairs_.end(), [](const Pair& a, const Pair& b) { return a.first < b.first; });
    }
    const Object* Find(const Object* original) const {
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), original,
                                   [](const Pair& p, const Object* o) { return p.first < o; });
        return it != pairs_.end() && it->first == original ? it->second : nullptr;
    }

private:
    using Pair = std::pair<const Object*, const Object*>;
    static size_t EntriesOf(const GameObject& o) {
        size_t n = 1 + o.components().size();
        for (auto& child : o.children()) n += EntriesOf(*child);
        return n;
    }
    std::vector<Pair> pairs_;
};

// Fills a copy made from src's name, depth first: the object, its transform and components, then each
// child, so that ids come in the order a copy made bottom-up would take them. A child joins its
// parent while it is still empty, so no subtree is walked again each time it is attached.
void CopyInto(GameObject& copy, const GameObject& src, RemapTable& map) {
    copy.tag = src.tag;
    copy.SetActive(src.activeSelf());
    map.Add(&src, &copy);
    CopyReflected(*copy.transform(), *src.transform());
    map.Add(src.transform(), copy.transform());
    for (size_t i = 1; i < src.components().size(); ++i) {
        const Component& c = *src.components()[i];
        Component* made = copy.AddComponent(c.Type());
        if (!made) continue;
        c.Type().copyFields(*made, c);
        map.Add(&c, made);
    }
    for (auto& child : src.children()) {
        auto made = std::make_unique<GameObject>(child->name);
        GameObject& raw = *made;
        copy.AdoptChild(std::move(made));
        CopyInto(raw, *child, map);
    }
}

void RemapRefs(GameObject& go, const RemapTable& map) {
    for (auto& c : go.components()) {
        c->Type().walkRefs(*c, [&map](RefBase& ref) {
            const Object* target = ref.GetObject();
            if (!target) return;
            if (const Object* copy = map.Find(target)) RefAccess::Rebind(ref, copy->Handle());
        });
    }
    for (auto& child : go.children()) RemapRefs(*child, map);
}

// The copy is placed before it becomes live, so its Awake already sees where it stands.
GameObject* Place(const GameObject* original, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    if (!original) {
        Log::Error("The object to instantiate is null");
        return nullptr;
    }
    RemapTable map(*original);
    auto copy = std::make_unique<GameObject>(original->name);
    CopyInto(*copy, *original, map);
    map.Seal();
    RemapRefs(*copy, map);
    Transform* t = copy->transform();
    if (position) t->localPosition = parent ? parent->InverseTransformPoint(*position) : *position;
    if (rotation) t->SetLocalRotation(parent ? parent->rotation().Inverse() * *rotation : *rotation);
    GameObject* raw = copy.get();
    if (parent)
        parent->gameObject()->AdoptChild(std::move(copy));
    else
        Engine::Current().Scenes().AddRoot(std::move(copy), nullptr);
    return raw;
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return Place(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    return Place(original, parent, &position, &rotation);
}

}  // namespace engine
