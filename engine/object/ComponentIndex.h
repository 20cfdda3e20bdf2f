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
        size_t slot = 0;  // its place in Buckets()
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
        const auto& all = Buckets();
        for (size_t i = 0; i < all.size(); ++i) {
            const Bucket& b = *all[i];
            if (b.members.empty() || !ConcreteIsA<T>(b)) continue;
            for (Component* c : b.members) fn(*c, As<T>(*c));
        }
    }

    // The component as a T, or null: dynamic_cast's answer, with the type test made once per concrete type
    // instead of a walk of the type's bases on every call (searches by type run on every object each frame).
    template <class T>
    static T* As(Component& c);

    // A number per concrete type, counting from 0, for tables indexed by a component's type; kNoSlot
    // for a component being freed.
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    static size_t ConcreteSlot(const Component& c);

private:
    // Whether the bucket's concrete type is a T; the bucket must not be empty. Asked for every component
    // of every object searched, so the answer once known is read in line; it is learnt out of line.
    template <class T>
    static bool ConcreteIsA(const Bucket& b);
    template <class T>
    [[gnu::noinline]] static bool LearnIsA(const Bucket& b);
    // Per bucket: -1 until first asked, else whether its type is a T. Never freed, as the index.
    template <class T>
    static inline std::vector<signed char>* isA_ = nullptr;
    static const std::vector<std::unique_ptr<Bucket>>& Buckets();
    static inline uint64_t version_ = 0;
};

}  // namespace engine
