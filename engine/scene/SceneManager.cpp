/*
 * Owns the loaded scenes and carries out their loads and unloads. Asynchronous requests wait in a
 * queue whose front entry Update advances once a frame through Step. A load ends in Activate,
 * which LoadScene reaches at once: it unloads the old scenes for a single load, places every new
 * root, then attaches them to the lifecycle. Changes to the loaded objects are followed by
 * ComponentIndex::Changed, so that cached component searches are made anew.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/platform/Log.h"

namespace engine {

// Defined here because Scene.h only declares GameObject, and destroying the pointers in roots_
// needs the complete type.
Scene::~Scene() = default;

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    // There is always an active scene, as objects made in code need one.
    scenes_.push_back(std::make_unique<Scene>("Untitled"));
    active_ = scenes_.back().get();
}

SceneManager::~SceneManager() = default;

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name == name) return s.get();
    return nullptr;
}

std::string SceneManager::ScenePath(const std::string& name) const {
    return engine_.GetOptions().contentDir + "/scenes/" + name + ".json";
}

void SceneManager::RegisterSceneSource(const std::string& name, std::function<LoadedScene()> source) {
    sources_[name] = std::move(source);
}

LoadedScene SceneManager::Read(const std::string& name) {
    // A registered source wins over a file of the same name. It is called for each load, so it
    // must build new objects every time.
    if (auto it = sources_.find(name); it != sources_.end()) return it->second();
    return LoadSceneFile(ScenePath(name));
}

void SceneManager::Fail(const std::string& error) {
    Log::Error(error);
    engine_.Halt(error);
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // Read before anything is unloaded, so a failed load leaves the loaded scenes in place, even
    // in Single mode.
    LoadedScene data = Read(name);
    if (!data.error.empty()) {
        Fail(data.error);
        return false;
    }
    Activate(name, mode, std::move(data.roots));
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::Enqueue(bool unload, const std::string& name, LoadSceneMode mode) {
    Pending p;
    p.unload = unload;
    p.name = name;
    p.mode = mode;
    p.op = std::make_shared<AsyncOperation>();
    pending_.push_back(std::move(p));
    return pending_.back().op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Enqueue(false, name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return Enqueue(true, name, LoadSceneMode::Additive);
}

void SceneManager::Update() {
    // One operation advances per frame; an unload completes in one step.
    if (pending_.empty()) return;
    if (Step(pending_.front())) pending_.erase(pending_.begin());
}

bool SceneManager::Step(Pending& p) {
    if (p.unload) {
        Scene* scene = GetSceneByName(p.name);
        if (!scene) {
            p.op->error = "Scene '" + p.name + "' is not loaded";
            Log::Error("Cannot unload scene '" + p.name + "': it is not loaded");
        } else {
            Unload(scene);
        }
        p.op->progress = 1;
        p.op->isDone = true;
        return true;
    }
    // All the reading happens in the first step; later ones only count frames. A failure returns
    // true to leave the queue, with progress still 0 and isDone false.
    if (p.stage == 0) {
        p.data = Read(p.name);
        if (!p.data.error.empty()) {
            p.op->failed = true;
            p.op->error = p.data.error;
            Fail(p.data.error);
            return true;
        }
    }
    ++p.stage;
    if (p.stage < kLoadFrames) {
        // With kLoadFrames at 3, the first step gives 0.9 * 1 / 2 = 0.45 and the second 0.9; the
        // third passes this branch and activates the scene.
        p.op->progress = 0.9f * static_cast<float>(p.stage) / static_cast<float>(kLoadFrames - 1);
        return false;
    }
    Activate(p.name, p.mode, std::move(p.data.roots));
    p.op->progress = 1;
    p.op->isDone = true;
    return true;
}

void SceneManager::Activate(const std::string& name, LoadSceneMode mode,
                            std::vector<std::unique_ptr<GameObject>> roots) {
    if (mode == LoadSceneMode::Single) {
        // Gathered first because Unload erases from scenes_, which would upset a loop over it.
        // Leaving out the kept-alive scene is what lets its objects survive.
        std::vector<Scene*> old;
        for (auto& s : scenes_)
            if (s->name != kKeepAliveSceneName) old.push_back(s.get());
        for (Scene* s : old) Unload(s);
    }
    // Created after the unloads, so reloading a scene under its own name does not remove the new
    // one.
    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    ComponentIndex::Changed();
    if (mode == LoadSceneMode::Single || !active_) active_ = raw;
    // The whole file first, then the Awakes; one of them may destroy or move a later root.
    std::vector<std::shared_ptr<ObjectHandle>> placed;
    for (auto& r : roots) {
        // Taken before the move empties r. Unlike a raw pointer, the handle can be asked
        // afterwards whether its object still exists.
        placed.push_back(r->Handle());
        Place(std::move(r), raw);
    }
    for (auto& h : placed)
        if (h->object) Lifecycle::Attach(*static_cast<GameObject*>(h->object));
}

void SceneManager::AddRoot(std::unique_ptr<GameObject> root, Scene* scene) {
    GameObject* raw = root.get();
    Place(std::move(root), scene);
    Lifecycle::Attach(*raw);
}

// Hands the root to the scene and marks its whole tree as belonging there; waking it is left to
// the caller. With no scene given and none active, it makes a new "Untitled" one to hold the
// object.
void SceneManager::Place(std::unique_ptr<GameObject> root, Scene* scene) {
    if (!scene) {
        if (!active_) {
            scenes_.push_back(std::make_unique<Scene>("Untitled"));
            active_ = scenes_.back().get();
        }
        scene = active_;
    }
    GameObject* raw = root.get();
    std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        o.scene_ = scene;
        for (auto& c : o.children_) setScene(*c);
    };
    setScene(*raw);
    raw->parent_ = nullptr;
    raw->RefreshActiveInHierarchy();
    scene->roots_.push_back(std::move(root));
    ComponentIndex::Changed();
}

// The scene must be in scenes_. The order matters: retire the objects, take the scene off the
// list, choose a new active one, then free it.
void SceneManager::Unload(Scene* scene) {
    // Retire the objects while the scene still lists them, so OnDestroy may still find things.
    std::vector<GameObject*> roots;
    for (auto& r : scene->roots_) roots.push_back(r.get());
    for (GameObject* r : roots) Lifecycle::Retire(*r);
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](auto& s) { return s.get() == scene; });
    // Moved out first, as erasing the entry would destroy the scene while active_ may still point
    // at it.
    std::unique_ptr<Scene> dead = std::move(*it);
    scenes_.erase(it);
    ComponentIndex::Changed();
    if (active_ == scene) {
        // The earliest loaded scene left takes over. The kept-alive one is passed over, so active_
        // stays null when nothing else remains.
        active_ = nullptr;
        for (auto& s : scenes_)
            if (s->name != kKeepAliveSceneName) {
                active_ = s.get();
                break;
            }
    }
    dead.reset();
}

// Moves ownership from one root list to the other without retiring or attaching, so the object is
// not woken again. An object already kept or in no scene is left as it is.
void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + object->Path() +
                     "' stays in its scene");
        return;
    }
    Scene* keep = GetSceneByName(kKeepAliveSceneName);
    if (!keep) {
        scenes_.push_back(std::make_unique<Scene>(kKeepAliveSceneName));
        keep = scenes_.back().get();
    }
    Scene* from = object->scene();
    if (from == keep || !from) return;
    auto& roots = from->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [object](auto& r) { return r.get() == object; });
    if (it == roots.end()) return;
    std::unique_ptr<GameObject> moved = std::move(*it);
    roots.erase(it);
    std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        o.scene_ = keep;
        for (auto& c : o.children_) setScene(*c);
    };
    setScene(*moved);
    keep->roots_.push_back(std::move(moved));
    ComponentIndex::Changed();
}

// Gives each component a path of positions and sorts by it, which yields depth-first order without
// visiting every object. The result holds indexes into the input, so a caller can also use them on
// a parallel list.
std::vector<size_t> SceneManager::LoadOrder(const std::vector<Component*>& components) const {
    static constexpr size_t kAbsent = static_cast<size_t>(-1);
    auto indexIn = [](const auto& list, const auto* item) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == item) return i;
        return kAbsent;
    };
    // Where a component stands: the scene's position, then the root's and each child's on the way
    // down to its object (an ancestor's path is a prefix of its descendants'), then its own position
    // on the object.
    struct Position {
        std::vector<size_t> path;
        size_t onObject;
        size_t index;
    };
    std::vector<Position> positions;
    for (size_t i = 0; i < components.size(); ++i) {
        const GameObject* o = components[i]->gameObject();
        Position p{{}, indexIn(o->components(), components[i]), i};
        for (; o->parent(); o = o->parent()) p.path.push_back(indexIn(o->parent()->children(), o));
        const Scene* scene = o->scene();
        const size_t root = scene ? indexIn(scene->roots_, o) : kAbsent;
        const size_t sceneIndex = indexIn(scenes_, scene);
        if (root == kAbsent || sceneIndex == kAbsent) continue;  // not (or no longer) in a loaded scene
        p.path.push_back(root);
        p.path.push_back(sceneIndex);
        // The climb gathers positions from the deepest up. The second child of the third root in
        // the first scene is gathered as 1, 2, 0 and becomes {0, 2, 1}, which sorts after its
        // parent {0, 2} and before the next root {0, 3}.
        std::reverse(p.path.begin(), p.path.end());
        positions.push_back(std::move(p));
    }
    std::sort(positions.begin(), positions.end(), [](const Position& a, const Position& b) {
        return a.path != b.path ? a.path < b.path : a.onObject < b.onObject;
    });
    std::vector<size_t> order;
    order.reserve(positions.size());
    for (const Position& p : positions) order.push_back(p.index);
    return order;
}

void SceneManager::UnloadAll() {
    // Waiting requests are dropped and their operations stay not done. The loop below runs until
    // the list is empty, so a scene added while objects retire is unloaded too.
    pending_.clear();
    while (!scenes_.empty()) Unload(scenes_.back().get());
    active_ = nullptr;
}

}  // namespace engine
