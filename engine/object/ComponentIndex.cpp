#include "engine/object/ComponentIndex.h"

#include <array>
#include <cstdint>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/object/Component.h"

namespace engine {

namespace {
struct Registry {
    std::vector<std::unique_ptr<ComponentIndex::Bucket>> buckets;
    std::unordered_map<std::type_index, ComponentIndex::Bucket*> byType;
    // Buckets met lately, by the address of their type's type_info: a scene adds a few types over and
    // over, and the map's key hashes the type's whole name. A miss only costs the map.
    std::array<std::pair<const std::type_info*, ComponentIndex::Bucket*>, 64> recent{};
};

// Never freed: a component freed during the program's exit must still find it.
Registry& TheRegistry() {
    static auto* registry = new Registry();
    return *registry;
}
}  // namespace

const std::vector<std::unique_ptr<ComponentIndex::Bucket>>& ComponentIndex::Buckets() {
    return TheRegistry().buckets;
}

void ComponentIndex::Add(Component& c) {
    if (c.bucket_) return;
    Registry& r = TheRegistry();
    const std::type_info& type = typeid(c);
    auto& seen = r.recent[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % r.recent.size()];
    if (seen.first != &type) {
        auto& bucket = r.byType[std::type_index(type)];
        if (!bucket) {
            r.buckets.push_back(std::make_unique<Bucket>());
            r.buckets.back()->slot = r.buckets.size() - 1;
            bucket = r.buckets.back().get();
        }
        seen = {&type, bucket};
    }
    Bucket* bucket = seen.second;
    c.bucket_ = bucket;
    c.bucketIndex_ = bucket->members.size();
    bucket->members.push_back(&c);
    Changed();
}

void ComponentIndex::Remove(Component& c) {
    Bucket* bucket = c.bucket_;
    if (!bucket) return;
    Component* last = bucket->members.back();
    bucket->members[c.bucketIndex_] = last;
    last->bucketIndex_ = c.bucketIndex_;
    bucket->members.pop_back();
    c.bucket_ = nullptr;
    Changed();
}

}  // namespace engine
