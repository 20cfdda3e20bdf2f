#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
    void ForEachActiveObject(const std::function<bool(GameObject&)>& fn) const;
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

    Engine& engine_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    std::vector<Pending> pending_;
    std::map<std::string, std::function<LoadedScene()>, std::less<>> sources_;
};

}  // namespace engine
