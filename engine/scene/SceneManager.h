#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/ComponentIndex.h"
#include "engine/object/TypeSlot.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"

namespace engine {

class Engine;
class GameObject;

// The loaded scenes in load order, and their loads and unloads. Loads and unloads requested
// asynchronously complete over the following frames, one at a time, in request order. Every object
// of a loaded file is in its scene before the first Awake of that load runs, so a search in Awake
// finds the whole scene. A scene that cannot be loaded is logged once and halts the engine: the game
// does not run on missing content.
class SceneManager {
public:
    static constexpr const char* kKeepAliveSceneName = "DontDestroyOnLoad";
    // Frames a load spends before its objects exist (progress rises on each).
    static constexpr int kLoadFrames = 3;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    Scene* GetActiveScene() const { return active_; }
    void SetActiveScene(Scene* scene) { active_ = scene; }
    Scene* GetSceneByName(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes_; }

    // Loads at once; false (logged, and the engine halted) on error. Used at start and by tests.
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // A root object survives every unload and single load, with its whole tree.
    void DontDestroyOnLoad(GameObject* object);
    // Scenes made in code instead of read from a file (tests, generated scenes).
    void RegisterSceneSource(const std::string& name, std::function<LoadedScene()> source);

    // Adds a root object to `scene` (the active scene when null); it becomes live when the scene is.
    void AddRoot(std::unique_ptr<GameObject> root, Scene* scene);
    // Visits active objects of the loaded scenes in load order, depth first; fn returns false to stop.
    // A template: the screen reader calls it for every object of every read.
    template <class Fn>
    void ForEachActiveObject(Fn&& fn) const;

    template <class T>
    struct Found {
        GameObject* object;
        T* component;
    };
    // Every component that is a T on an object of the loaded scenes, active or not, in load order,
    // depth first, an object's components in their order. Kept from one search to the next until the
    // scenes or their components change (see ComponentIndex::Changed), so that a search each frame
    // does not walk every object; the list is good until such a change.
    template <class T>
    const std::vector<Found<T>>& ComponentsOfType();
    // Advances pending loads and unloads; the frame loop calls it once per frame.
    void Update();
    // Unloads everything, the kept-alive objects too (engine shutdown).
    void UnloadAll();
    std::string ScenePath(const std::string& name) const;

    static std::vector<std::unique_ptr<GameObject>>& RootsOf(Scene& scene) { return scene.roots_; }

private:
    struct Pending {
        bool unload = false;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> op;
        int stage = 0;
        LoadedScene data;
    };
    std::shared_ptr<AsyncOperation> Enqueue(bool unload, const std::string& name, LoadSceneMode mode);
    LoadedScene Read(const std::string& name);
    void Fail(const std::string& error);
    // Puts a root in the scene without waking it.
    void Place(std::unique_ptr<GameObject> root, Scene* scene);
    void Activate(const std::string& name, LoadSceneMode mode,
                  std::vector<std::unique_ptr<GameObject>> roots);
    void Unload(Scene* scene);
    bool Step(Pending& p);
    // The positions of those of `components` that belong to the loaded scenes, in load order.
    std::vector<size_t> LoadOrder(const std::vector<Component*>& components) const;

    template <class Fn>
    static bool VisitActive(GameObject& object, Fn& fn);

    struct SearchBase {
        virtual ~SearchBase() = default;
        uint64_t version = ~uint64_t{0};
    };
    template <class T>
    struct Search : SearchBase {
        std::vector<Found<T>> found;
    };

    Engine& engine_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    std::vector<Pending> pending_;
    std::map<std::string, std::function<LoadedScene()>, std::less<>> sources_;
    std::vector<std::unique_ptr<SearchBase>> searches_;  // by TypeSlot<SearchBase>
};

template <class Fn>
void SceneManager::ForEachActiveObject(Fn&& fn) const {
    for (size_t s = 0; s < scenes_.size(); ++s) {
        const auto& roots = scenes_[s]->roots_;
        for (size_t i = 0; i < roots.size(); ++i)
            if (!VisitActive(*roots[i], fn)) return;
    }
}

template <class Fn>
bool SceneManager::VisitActive(GameObject& object, Fn& fn) {
    if (!object.activeInHierarchy()) return true;
    if (!fn(object)) return false;
    for (size_t i = 0; i < object.children().size(); ++i)
        if (!VisitActive(*object.children()[i], fn)) return false;
    return true;
}

template <class T>
const std::vector<SceneManager::Found<T>>& SceneManager::ComponentsOfType() {
    const size_t slot = TypeSlot<SearchBase>::Of<T>();
    if (searches_.size() <= slot) searches_.resize(slot + 1);
    if (!searches_[slot]) searches_[slot] = std::make_unique<Search<T>>();
    auto& search = static_cast<Search<T>&>(*searches_[slot]);
    if (search.version == ComponentIndex::Version()) return search.found;
    std::vector<Component*> all;
    std::vector<T*> typed;
    ComponentIndex::ForEachOfType<T>([&](Component& c, T* t) {
        all.push_back(&c);
        typed.push_back(t);
    });
    search.found.clear();
    for (size_t i : LoadOrder(all)) search.found.push_back({all[i]->gameObject(), typed[i]});
    search.version = ComponentIndex::Version();
    return search.found;
}

}  // namespace engine
