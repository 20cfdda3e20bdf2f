/*
 * Gives an object a shared handle that outlives it: the destructor nulls the handle's pointer, so
 * a Ref still holding the handle reads as dead instead of dangling.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Ref.h"

namespace engine {

// Base of everything a Ref can point at: game objects and components.
class Object {
public:
    Object() : handle_(std::make_shared<ObjectHandle>(ObjectHandle{this})), id_(NextId()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { handle_->object = nullptr; }

    const std::shared_ptr<ObjectHandle>& Handle() const { return handle_; }
    uint64_t InstanceId() const { return id_; }

private:
    static uint64_t NextId() {
        static uint64_t next = 0;
        // The first id is 1, so no object has id 0.
        return ++next;
    }
    std::shared_ptr<ObjectHandle> handle_;
    uint64_t id_;
};

template <class T>
Ref<T>::Ref(T* p) {
    // A null p leaves the Ref unset.
    if (p) handle_ = static_cast<const Object*>(p)->Handle();
}

template <class T>
bool Ref<T>::Accepts(Object* o) {
    return dynamic_cast<T*>(o) != nullptr;
}

}  // namespace engine
