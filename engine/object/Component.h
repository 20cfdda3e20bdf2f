#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/object/ComponentIndex.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"

namespace engine {

class GameObject;
class Transform;

// Anything attached to a game object. The lifecycle calls are delivered to every component;
// Behaviour adds the enabled flag and routines.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const { return tag() == t; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const ComponentType& Type() const { return *type_; }
    // A behaviour may be switched off; other components always count as enabled.
    virtual bool IsEnabled() const { return true; }
    // Destroy took effect: its OnDisable and OnDestroy are running or done.
    bool IsRetiring() const { return retiring_; }

    template <class V>
    void Reflect(V&) {}

    // Lifecycle, in order: Awake, OnEnable, Start (before the first Update), per-frame calls, OnDisable,
    // OnDestroy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    ~Component() override;

protected:
    Component() = default;

private:
    friend class ComponentIndex;
    friend class GameObject;
    friend class Lifecycle;
    friend class Engine;
    static constexpr size_t kNoCall = static_cast<size_t>(-1);
    // Its place in each of the engine's call lists (see Engine::CallList).
    std::array<size_t, 4> callIndex_{kNoCall, kNoCall, kNoCall, kNoCall};
    ComponentIndex::Bucket* bucket_ = nullptr;
    size_t bucketIndex_ = 0;
    GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledInEngine_ = false;  // OnEnable delivered and not yet undone
    bool startQueued_ = false;
    bool retiring_ = false;
};

template <class T>
inline bool ComponentIndex::ConcreteIsA(const Bucket& b) {
    if (const std::vector<signed char>* known = isA_<T>; known && b.slot < known->size())
        if (const signed char isA = (*known)[b.slot]; isA >= 0) return isA != 0;
    return LearnIsA<T>(b);
}

template <class T>
bool ComponentIndex::LearnIsA(const Bucket& b) {
    if (!isA_<T>) isA_<T> = new std::vector<signed char>();
    std::vector<signed char>& known = *isA_<T>;
    if (b.slot >= known.size()) known.resize(b.slot + 1, -1);
    return (known[b.slot] = dynamic_cast<T*>(b.members.front()) != nullptr) != 0;
}

inline size_t ComponentIndex::ConcreteSlot(const Component& c) {
    return c.bucket_ ? c.bucket_->slot : kNoSlot;
}

template <class T>
T* ComponentIndex::As(Component& c) {
    // A component being freed has left its bucket, and its type is no longer its concrete one.
    if (!c.bucket_) return dynamic_cast<T*>(&c);
    if (!ConcreteIsA<T>(*c.bucket_)) return nullptr;
    if constexpr (requires(Component* p) { static_cast<T*>(p); })
        return static_cast<T*>(&c);
    else
        return dynamic_cast<T*>(&c);
}

}  // namespace engine
