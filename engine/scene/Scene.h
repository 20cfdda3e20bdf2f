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
    bool isDone = false;
    std::string error;  // set when the operation failed
};

}  // namespace engine
