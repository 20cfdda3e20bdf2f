#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its name and root objects, in file order.
class Scene {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}
    ~Scene();
    std::string name;
    const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }

private:
    friend class SceneManager;
    friend class Transform;
    friend class Lifecycle;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

// Progress of a load or unload, advanced by the frame loop.
struct AsyncOperation {
    float progress = 0;
    // A load: its objects exist and have run Awake and OnEnable. An unload: the scene is gone.
    bool isDone = false;
    // A load that could not be done (its file is missing or broken): isDone stays false and progress
    // where it was; the engine halts (see Engine::Halt).
    bool failed = false;
    // Why it failed; also set when an unload found no such scene (it is done all the same).
    std::string error;
};

}  // namespace engine
