#pragma once
// The calls game code uses to find, make and remove objects in the loaded scenes.
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// The first component of type T on an active object of the loaded scenes, in load order, depth first.
template <class T>
T* FindObjectOfType() {
    for (const auto& f : Engine::Current().Scenes().ComponentsOfType<T>())
        if (f.object->activeInHierarchy()) return f.component;
    return nullptr;
}

// All of them, in that order.
template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (const auto& f : Engine::Current().Scenes().ComponentsOfType<T>())
        if (f.object->activeInHierarchy()) out.push_back(f.component);
    return out;
}

// Takes effect at the end of the frame (or after `delay` seconds of game time).
inline void Destroy(Object* object, float delay = 0) {
    Engine::Current().QueueDestroy(object, delay);
}

inline void DontDestroyOnLoad(GameObject* object) {
    Engine::Current().Scenes().DontDestroyOnLoad(object);
}

// A deep copy of the tree under `parent` (a root of the active scene when null). References inside the
// copied tree point at the copies; those outside keep their targets. The copy is live at once: every
// component of it runs Awake before this returns, also under an inactive parent or when the copy is
// inactive itself (an engine that creates objects on their first activation would wake them later);
// OnEnable, Start and routines wait until it is active.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

// Copies the template's whole object and returns the copy's matching component.
template <class T>
T* Instantiate(const T* componentOfTemplate, Transform* parent = nullptr) {
    if (!componentOfTemplate) return nullptr;
    const GameObject* src = componentOfTemplate->gameObject();
    size_t index = 0;
    for (; index < src->components().size(); ++index)
        if (src->components()[index].get() == componentOfTemplate) break;
    GameObject* copy = Instantiate(src, parent);
    if (!copy || index >= copy->components().size()) return nullptr;
    return dynamic_cast<T*>(copy->components()[index].get());
}

}  // namespace engine
