/*
 * Keeps built scenes under their file path behind one mutex and hands out deep copies of them.
 * NoteBuild tells a caller whether a path was built before; Keep turns a fresh build into a const
 * template, makes the first copy and records how its references were remapped. Find returns the
 * template while the type generation still matches, and CopyOf replays the recorded remapping. The
 * lock covers only the two containers, so copying runs without it and a replaced template lives
 * until its last holder lets go.
 */
#include "engine/scene/SceneTemplates.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "engine/object/ComponentIndex.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/TreeCopy.h"

namespace engine {

namespace {
struct Store {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const SceneTemplates::Template>, std::less<>> kept;
    std::set<std::string, std::less<>> built;
};

// Never destroyed, as the parses they come from: freeing every kept scene is time the player waits
// through at exit.
Store& TheStore() {
    static Store& store = *new Store;
    return store;
}

void LeaveIndex(GameObject& o) {
    for (auto& c : o.components()) ComponentIndex::Remove(*c);
    for (auto& child : o.children()) LeaveIndex(*child);
}

// Copies of every root, the references among them pointing at the copies: by the plan when there is
// one, else found and written into `plan`.
std::vector<std::unique_ptr<GameObject>> CopyRoots(const SceneTemplates::Template& kept,
                                                   TreeCopy::RefPlan* plan) {
    TreeCopy tree(kept.entries);
    std::vector<std::unique_ptr<GameObject>> copies;
    std::vector<GameObject*> raw;
    copies.reserve(kept.roots.size());
    raw.reserve(kept.roots.size());
    for (auto& r : kept.roots) {
        copies.push_back(tree.Copy(*r));
        raw.push_back(copies.back().get());
    }
    // Keep passes the template's own refs as `plan`, so the first copy fills what later copies
    // read. The plan fits them because the roots are copied in the same order each time.
    if (plan)
        tree.Finish(raw, plan);
    else
        tree.FinishAsPlanned(raw, kept.refs);
    return copies;
}
}  // namespace

std::shared_ptr<const SceneTemplates::Template> SceneTemplates::Find(const std::string& path) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    auto it = store.kept.find(path);
    // An outdated template is only passed over here; it stays in the map until Keep replaces it.
    if (it == store.kept.end() || it->second->typesGeneration != TypeRegistry::Instance().Generation())
        return nullptr;
    return it->second;
}

bool SceneTemplates::NoteBuild(const std::string& path) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    return !store.built.insert(path).second;
}

std::vector<std::unique_ptr<GameObject>> SceneTemplates::Keep(
    const std::string& path, std::shared_ptr<const nlohmann::json> scene,
    std::vector<std::pair<std::string, std::shared_ptr<const nlohmann::json>>> tables,
    std::vector<std::unique_ptr<GameObject>> built) {
    auto kept = std::make_shared<Template>();
    kept->scene = std::move(scene);
    kept->tables = std::move(tables);
    kept->typesGeneration = TypeRegistry::Instance().Generation();
    kept->roots = std::move(built);
    for (auto& r : kept->roots) {
        // Counted before the copy below, which reserves its pair table from this number.
        kept->entries += TreeCopy::EntriesOf(*r);
        LeaveIndex(*r);
    }
    std::vector<std::unique_ptr<GameObject>> first = CopyRoots(*kept, &kept->refs);
    // Declared before the lock because locals are destroyed in reverse order: the mutex is
    // released first, then the old template.
    std::shared_ptr<const Template> replaced;  // freed outside the lock
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    replaced = std::exchange(store.kept[path], std::move(kept));
    return first;
}

std::vector<std::unique_ptr<GameObject>> SceneTemplates::CopyOf(const Template& kept) {
    return CopyRoots(kept, nullptr);
}

}  // namespace engine
