#pragma once
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

// Shared by every Ref to one object; the object clears it when it is gone.
struct ObjectHandle {
    Object* object = nullptr;
};

// Untyped part of a reference, so that loaders and copies can work on any Ref.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(std::shared_ptr<ObjectHandle> h) : handle_(std::move(h)) {}

    // Liveness: false once the target is destroyed.
    explicit operator bool() const { return handle_ && handle_->object; }
    // Plain reference test: still true for a destroyed target.
    bool IsSet() const { return handle_ != nullptr; }
    Object* GetObject() const { return handle_ ? handle_->object : nullptr; }
    const std::shared_ptr<ObjectHandle>& Handle() const { return handle_; }
    void Reset() { handle_.reset(); }

protected:
    void Assign(std::shared_ptr<ObjectHandle> h) { handle_ = std::move(h); }
    friend class RefAccess;
    std::shared_ptr<ObjectHandle> handle_;
};

// Lets the engine rebind a reference to another object of the same type (used when copying trees).
class RefAccess {
public:
    static void Rebind(RefBase& ref, std::shared_ptr<ObjectHandle> h) { ref.Assign(std::move(h)); }
};

template <class T>
class Ref : public RefBase {
public:
    using Target = T;
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p);  // defined in Object.h, which knows how to reach the handle
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : RefBase(other.Handle()) {}

    T* Get() const {
        assert(*this && "dereferencing a destroyed or empty Ref");
        return static_cast<T*>(handle_->object);
    }
    // The target while it lives, else null.
    T* TryGet() const { return *this ? static_cast<T*>(handle_->object) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.handle_ == b.handle_; }
    friend bool operator==(const Ref& a, const T* p) { return a.TryGet() == p && (p != nullptr || !a); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

    // Whether an object is of this Ref's type; loaders use it to check a resolved reference.
    static bool Accepts(Object* o);
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

}  // namespace engine
