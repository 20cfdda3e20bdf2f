#include <unordered_map>

#include "engine/object/Lifecycle.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
using RemapTable = std::unordered_map<const Object*, const Object*>;

std::unique_ptr<GameObject> CopyTree(const GameObject& src, RemapTable& map) {
    auto copy = std::make_unique<GameObject>(src.name);
    copy->tag = src.tag;
    copy->SetActive(src.activeSelf());
    map[&src] = copy.get();
    CopyReflected(*copy->transform(), *src.transform());
    map[src.transform()] = copy->transform();
    for (size_t i = 1; i < src.components().size(); ++i) {
        const Component& c = *src.components()[i];
        Component* made = copy->AddComponent(c.Type());
        if (!made) continue;
        c.Type().copyFields(*made, c);
        map[&c] = made;
    }
    for (auto& child : src.children()) {
        copy->AdoptChild(CopyTree(*child, map));
    }
    return copy;
}

void RemapRefs(GameObject& go, const RemapTable& map) {
    for (auto& c : go.components()) {
        c->Type().walkRefs(*c, [&map](RefBase& ref) {
            auto it = map.find(ref.GetObject());
            if (it != map.end()) RefAccess::Rebind(ref, it->second->Handle());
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
    RemapTable map;
    auto copy = CopyTree(*original, map);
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
