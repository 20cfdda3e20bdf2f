/*
 * Turns typed C++ components into entries that can be found and called by name. Register fills the
 * one ComponentType of T, puts its address in the table and hands back a builder that adds to that
 * same object. Each method is wrapped in a closure over Component and MethodArg, which converts
 * the argument before it calls the member.
 */
#pragma once
// Component types by name, with the methods that scene bindings, clip events and Invoke call.
//   TypeRegistry::Instance().Register<Text>("Text").Method("SetText", &Text::SetText);
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Json.h"

namespace engine {

template <class T>
class TypeBuilder;

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <class T>
    TypeBuilder<T> Register(const std::string& name);
    const ComponentType* Find(std::string_view name) const;
    std::vector<const ComponentType*> All() const;
    // Counts the times a name came to stand for another type: what was built by name before a change
    // may hold the wrong types. Registering a type again under its own name changes nothing.
    uint64_t Generation() const { return generation_; }

private:
    void Add(ComponentType& type);
    // The pointers are not owned: they lead to the objects ComponentTypeOf returns. The
    // transparent std::less<> lets Find search with a string_view without building a string.
    std::map<std::string, ComponentType*, std::less<>> types_;
    uint64_t generation_ = 0;
};

namespace detail {
std::string MethodArgText(const MethodArg& arg);

// Matches the held alternative exactly, except that an int also serves for a float or an enum: int
// 3 becomes 3.0f, while a float never becomes an int. On false, `out` is untouched.
template <class A>
bool ConvertArg(const MethodArg& arg, A& out) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return out = *s, true;
    } else if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) return out = *b, true;
    } else if constexpr (std::is_same_v<D, int>) {
        if (auto* i = std::get_if<int>(&arg)) return out = *i, true;
    } else if constexpr (std::is_same_v<D, float>) {
        if (auto* f = std::get_if<float>(&arg)) return out = *f, true;
        if (auto* i = std::get_if<int>(&arg)) return out = static_cast<float>(*i), true;
    } else if constexpr (std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&arg)) return out = static_cast<D>(*i), true;
    } else if constexpr (std::is_pointer_v<D>) {
        if (auto* r = std::get_if<Ref<Object>>(&arg)) {
            // A missing object, or one that is not a D, becomes null and still counts as
            // converted, so the method runs and has to handle null.
            out = r->TryGet() ? dynamic_cast<D>(r->TryGet()) : nullptr;
            return true;
        }
    }
    return false;
}
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    // Methods registered for the base type are found on this one too.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        // Keeps the address, not a copy, so methods registered for B later are reachable from here
        // too.
        type_.base = &ComponentTypeOf<B>();
        return *this;
    }
    TypeBuilder& Method(const std::string& name, void (T::*m)()) {
        // The cast is unchecked: the caller must pass a component that is a T. Registering a name
        // again replaces the earlier method.
        type_.methods[name] = [m](Component& c, const MethodArg&) { (static_cast<T&>(c).*m)(); };
        return *this;
    }
    template <class A>
    TypeBuilder& Method(const std::string& name, void (T::*m)(A)) {
        // The closure outlives this builder, so it captures copies of both names.
        std::string typeName = type_.name;
        type_.methods[name] = [m, name, typeName](Component& c, const MethodArg& arg) {
            // Stripping const and reference gives a parameter such as const std::string& a real
            // local to bind to.
            std::remove_cvref_t<A> value{};
            if (!detail::ConvertArg(arg, value)) {
                Log::Error("Method " + typeName + "." + name + " cannot take the argument " +
                           detail::MethodArgText(arg));
                return;
            }
            (static_cast<T&>(c).*m)(value);
        };
        return *this;
    }

private:
    ComponentType& type_;
};

template <class T>
TypeBuilder<T> TypeRegistry::Register(const std::string& name) {
    ComponentType& type = ComponentTypeOf<T>();
    type.name = name;
    // The void pointers hide the JSON types from ComponentType; callers must pass a JsonLayers and
    // a JsonReadContext, in that order.
    type.readFields = [](Component& c, const void* layers, void* context, const std::string& prefix) {
        ReadLayeredFields(*static_cast<const JsonLayers*>(layers), static_cast<T&>(c),
                          *static_cast<JsonReadContext*>(context), prefix);
    };
    type.fieldTexts = [](Component& c) { return FieldTexts(static_cast<T&>(c)); };
    // Must follow the assignment of type.name, which Add uses as the key.
    Add(type);
    return TypeBuilder<T>(type);
}

}  // namespace engine
