#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace engine {

class Scene;

// A named node of a scene: active flag, tag, transform, components and children.
// Parents own their children; scenes own their root objects.
class GameObject final : public Object {
public:
    explicit GameObject(std::string objectName = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Path of names from the scene root, "Canvas/Panel/Button".
    std::string Path() const;
    // Whether its components receive lifecycle calls (it belongs to a loaded scene).
    bool IsLive() const { return live_; }
    // Destroy was called; it takes effect at the end of the frame.
    bool IsDestroyPending() const { return destroyQueued_; }
    bool IsRetiring() const { return retiring_; }

    template <class T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        AttachComponent(std::move(c), ComponentTypeOf<T>());
        return raw;
    }
    Component* AddComponent(const ComponentType& type);
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentIndex::As<T>(*c)) return t;
        return nullptr;
    }
    // The first T for which pred holds, without making a list (for what runs on every object each frame).
    template <class T, class Pred>
    T* FindComponent(Pred&& pred) const {
        for (auto& c : components_)
            if (auto* t = ComponentIndex::As<T>(*c); t && pred(*t)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentIndex::As<T>(*c)) out.push_back(t);
        return out;
    }
    // Depth first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Makes a detached tree this object's last child; it becomes live if this object is.
    void AdoptChild(std::unique_ptr<GameObject> child);

    // A new object in the active scene (or under parent), live at once.
    static GameObject* Create(std::string objectName, Transform* parent = nullptr);
    // A first active object with this name in the loaded scenes; null when none.
    static GameObject* Find(std::string_view objectName);

private:
    friend class Transform;
    friend class Lifecycle;
    friend class SceneManager;
    friend class Engine;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = ComponentIndex::As<T>(*c)) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren(out, includeInactive);
    }
    void AttachComponent(std::unique_ptr<Component> c, const ComponentType& type);
    void RefreshActiveInHierarchy();

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false;
    bool destroyQueued_ = false;
    bool retiring_ = false;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
