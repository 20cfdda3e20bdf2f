#pragma once
// Every component that exists, grouped by its concrete type, so that a search by type visits the
// components of that type instead of every object of the loaded scenes.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;

class ComponentIndex {
public:
    // The components of one concrete type, in no particular order.
    struct Bucket {
        std::vector<Component*> members;
    };

    // A component joins when it is attached to its object and leaves when it is freed.
    static void Add(Component& c);
    static void Remove(Component& c);
    // Anything that moves objects in the scenes' order or changes which components exist: a component
    // or object added or removed, a parent or sibling order changed, a scene loaded or unloaded, an
    // object kept alive. Searches keep their order until the next change.
    static void Changed() { ++version_; }
    static uint64_t Version() { return version_; }

    // Calls fn(component, asT) for every existing component whose concrete type is a T.
    template <class T, class Fn>
    static void ForEachOfType(Fn&& fn) {
        // Per bucket: unknown while it was empty when last looked at, else whether its type is a T.
        static std::vector<signed char> isA;
        const auto& all = Buckets();
        isA.resize(all.size(), -1);
        for (size_t i = 0; i < all.size(); ++i) {
            const Bucket& b = *all[i];
            if (b.members.empty()) continue;
            if (isA[i] < 0) isA[i] = dynamic_cast<T*>(b.members.front()) != nullptr;
            if (isA[i])
                for (Component* c : b.members) fn(*c, dynamic_cast<T*>(c));
        }
    }

private:
    static const std::vector<std::unique_ptr<Bucket>>& Buckets();
    static inline uint64_t version_ = 0;
};

}  // namespace engine
