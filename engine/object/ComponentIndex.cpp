#include "engine/object/ComponentIndex.h"

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/object/Component.h"

namespace engine {

namespace {
struct Registry {
    std::vector<std::unique_ptr<ComponentIndex::Bucket>> buckets;
    std::unordered_map<std::type_index, ComponentIndex::Bucket*> byType;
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
    auto& bucket = r.byType[std::type_index(typeid(c))];
    if (!bucket) {
        r.buckets.push_back(std::make_unique<Bucket>());
        r.buckets.back()->slot = r.buckets.size() - 1;
        bucket = r.buckets.back().get();
    }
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
