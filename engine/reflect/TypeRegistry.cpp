/*
 * Holds the one process-wide table that resolves a name to its component type, counts changes of
 * meaning of a name, and words method arguments for error messages.
 */
#include "engine/reflect/TypeRegistry.h"

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(ComponentType& type) {
    ComponentType*& named = types_[type.name];
    // operator[] has just put in null for a new name, so a first registration counts as a change
    // as well; adding the same object again leaves the count alone.
    if (named != &type) ++generation_;
    named = &type;
}

const ComponentType* TypeRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> TypeRegistry::All() const {
    std::vector<const ComponentType*> out;
    // The map is sorted, so the list comes out in name order whatever the order of registration.
    for (auto& [name, type] : types_) out.push_back(type);
    return out;
}

namespace detail {
std::string MethodArgText(const MethodArg& arg) {
    struct V {
        std::string operator()(std::monostate) const { return "(none)"; }
        std::string operator()(int i) const { return "int " + std::to_string(i); }
        std::string operator()(float f) const { return "float " + std::to_string(f); }
        std::string operator()(bool b) const { return b ? "bool True" : "bool False"; }
        std::string operator()(const std::string& s) const { return "string \"" + s + "\""; }
        std::string operator()(const Ref<Object>& r) const { return r ? "an object" : "a missing object"; }
    };
    return std::visit(V{}, arg);
}
}  // namespace detail

}  // namespace engine
