/*
 * Links objects and components into a tree and keeps their activity flags in step. Owner, type,
 * scene and flags are filled in first; only then, if the object is live, does Lifecycle get the
 * change, because its callbacks may read that state. An object that is not live changes without
 * any callback, and its components wake when its tree is attached.
 */
#include "engine/object/GameObject.h"

#include "engine/loop/Engine.h"
#include "engine/object/Lifecycle.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
    // The transform goes in as the first component. It gets no Awake here, as a new object is not
    // live.
    auto t = std::unique_ptr<Transform>(new Transform());
    transform_ = t.get();
    t->gameObject_ = this;
    t->type_ = &ComponentTypeOf<Transform>();
    components_.push_back(std::move(t));
    ComponentIndex::Add(*transform_);
}

GameObject::~GameObject() {
    // Children first, then this object's components, so that no component outlives its object.
    children_.clear();
    components_.clear();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // The flags of the whole subtree must be right before Refresh, which decides from them. Under
    // an inactive parent, SetActive(true) leaves activeInHierarchy_ false, so no OnEnable follows.
    RefreshActiveInHierarchy();
    if (live_) Lifecycle::Refresh(*this);
}

void GameObject::RefreshActiveInHierarchy() {
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto& child : children_) child->RefreshActiveInHierarchy();
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, const ComponentType& type) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->type_ = &type;
    components_.push_back(std::move(c));
    // Indexed before Awake, so that a search by type made from Awake already finds the component.
    ComponentIndex::Add(*raw);
    if (live_) Lifecycle::Awake(*raw);
}

Component* GameObject::AddComponent(const ComponentType& type) {
    if (!type.create) {
        Log::Error("Cannot add a component of type '" + type.name + "' to '" + Path() + "'");
        return nullptr;
    }
    auto c = type.create();
    Component* raw = c.get();
    AttachComponent(std::move(c), type);
    return raw;
}

GameObject* GameObject::Create(std::string objectName, Transform* parent) {
    auto obj = std::make_unique<GameObject>(std::move(objectName));
    GameObject* raw = obj.get();
    if (parent) {
        parent->gameObject()->AdoptChild(std::move(obj));
    } else {
        Engine::Current().Scenes().AddRoot(std::move(obj), nullptr);
    }
    return raw;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    const auto setScene = [this](const auto& self, GameObject& o) -> void {
        o.scene_ = scene_;
        for (auto& c : o.children_) self(self, *c);
    };
    // The subtree gets its scene and active flags before Attach, since Awake and OnEnable may read
    // both.
    setScene(setScene, *raw);
    children_.push_back(std::move(child));
    ComponentIndex::Changed();
    raw->RefreshActiveInHierarchy();
    if (live_) Lifecycle::Attach(*raw);
}

GameObject* GameObject::Find(std::string_view objectName) {
    GameObject* found = nullptr;
    Engine::Current().Scenes().ForEachActiveObject([&](GameObject& o) {
        if (!found && o.name == objectName) found = &o;
        return found == nullptr;
    });
    return found;
}

}  // namespace engine
