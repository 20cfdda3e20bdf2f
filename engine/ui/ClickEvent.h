#pragma once
// What a button does when pressed: calls bound in the scene to registered methods, then listeners
// added in code, in order. ValueEvent is the same for events that carry a value.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

// EventValue passes the event's own value (a slider's value, a toggle's state); with a click it is None.
enum class CallArgument { None, Int, Float, Bool, String, Object, EventValue };

// One scene-bound call: a method of the target (a component, or any component of a target object), or
// "SetActive" with a bool on a target object, which shows or hides it.
struct PersistentCall {
    Ref<Object> target;
    std::string method;
    CallArgument argument = CallArgument::None;
    int intArg = 0;
    float floatArg = 0;
    bool boolArg = false;
    std::string stringArg;
    Ref<Object> objectArg;

    template <class V>
    void Reflect(V& v) {
        v("target", target);
        v("method", method);
        v("argument", argument);
        v("int", intArg);
        v("float", floatArg);
        v("bool", boolArg);
        v("string", stringArg);
        v("object", objectArg);
    }
    MethodArg Arg(const MethodArg& eventValue = {}) const;
    // False (and logged) when the target or its method is missing.
    bool Call(const MethodArg& eventValue = {}) const;
};

class ClickEvent {
public:
    std::vector<PersistentCall> calls;

    template <class V>
    void Reflect(V& v) {
        v("calls", calls);
    }
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke() const;
    size_t ListenerCount() const { return listeners_.size(); }

private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CallArgument, {engine::CallArgument::None, "None"},
                  {engine::CallArgument::Int, "Int"}, {engine::CallArgument::Float, "Float"},
                  {engine::CallArgument::Bool, "Bool"}, {engine::CallArgument::String, "String"},
                  {engine::CallArgument::Object, "Object"}, {engine::CallArgument::EventValue, "EventValue"});
