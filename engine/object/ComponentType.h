#pragma once
// What the engine knows of a component type without knowing the type: how to make one,
// copy its fields, walk its references and call its registered methods by name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>

#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Component;
class Object;

// The one argument a scene-bound handler or clip event may carry.
using MethodArg = std::variant<std::monostate, int, float, bool, std::string, Ref<Object>>;

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<void(Component& dst, const Component& src)> copyFields;
    std::function<void(Component&, const std::function<void(RefBase&)>&)> walkRefs;
    // Filled when the type is registered; scene files read fields through it (a JsonLayers and a
    // JsonReadContext).
    std::function<void(Component&, const void* layers, void* context, const std::string& prefix)> readFields;
    std::function<std::vector<std::pair<std::string, std::string>>(Component&)> fieldTexts;
    std::map<std::string, std::function<void(Component&, const MethodArg&)>, std::less<>> methods;
    const ComponentType* base = nullptr;  // methods of a registered base are found too
    // Whether the type (or a base below Component) declares these: the frame loop calls only those that do.
    bool hasFixedUpdate = true;
    bool hasUpdate = true;
    bool hasLateUpdate = true;

    const std::function<void(Component&, const MethodArg&)>* FindMethod(std::string_view method) const {
        for (const ComponentType* t = this; t; t = t->base) {
            auto it = t->methods.find(method);
            if (it != t->methods.end()) return &it->second;
        }
        return nullptr;
    }
};

// One descriptor per C++ type, created on first use.
template <class T>
ComponentType& ComponentTypeOf() {
    static ComponentType type = [] {
        ComponentType t;
        t.type = typeid(T);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            t.create = [] { return std::unique_ptr<Component>(new T()); };
        t.copyFields = [](Component& dst, const Component& src) {
            CopyReflected(static_cast<T&>(dst), static_cast<const T&>(src));
        };
        t.walkRefs = [](Component& c, const std::function<void(RefBase&)>& fn) {
            ForEachRef(static_cast<T&>(c), fn);
        };
        // A member pointer's class is the class that declares the member last on the way down to T.
        using Call = void (Component::*)();
        t.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), Call>;
        t.hasUpdate = !std::is_same_v<decltype(&T::Update), Call>;
        t.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), Call>;
        return t;
    }();
    return type;
}

}  // namespace engine
