#pragma once

namespace engine {

class Component;
class GameObject;

// Delivers the lifecycle calls as objects become live, change activity and go away.
class Lifecycle {
public:
    // The tree has joined a loaded scene: every component wakes, the active ones are enabled.
    static void Attach(GameObject& root);
    // Activity or enabled flags changed somewhere in the tree: deliver OnEnable/OnDisable.
    static void Refresh(GameObject& root);
    static void Refresh(Component& c);
    // OnDisable and OnDestroy for the whole tree; the caller then frees it.
    static void Retire(GameObject& root);
    static void Retire(Component& c);
    static void Awake(Component& c);
};

}  // namespace engine
