#pragma once
#include "engine/object/Behaviour.h"
#include "engine/scene/World.h"

namespace game {

// Base of every manager: `Player::Instance()` finds the one active Player in the loaded scenes and
// caches it. A failed search is remembered only while the scenes hold no T at all and their components
// have not changed, so a manager in a scene loaded later, or one switched on, is found then.
// Nothing is ever created here.
template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    // Called many times a frame: the kept answer is read in the caller, only a search is a call.
    static T* Instance() {
        // A plain reference test: the cache is cleared when the object is destroyed.
        if (cache_.IsSet()) return cache_.TryGet();
        return Search();
    }

    // A derived manager that overrides this calls it after its own work, so the cache is cleared.
    void OnDestroy() override { Forget(); }
    void OnApplicationQuit() override { Forget(); }

private:
    static T* Search() {
        // Asked each frame for a manager of another scene: nothing to find until the components change.
        if (noneSince_ == engine::ComponentIndex::Version()) return nullptr;
        T* found = engine::FindObjectOfType<T>();
        if (!found) {
            if (engine::Engine::Current().Scenes().ComponentsOfType<T>().empty())
                noneSince_ = engine::ComponentIndex::Version();
            return nullptr;
        }
        // One found while its scene is torn down is handed out but not kept: it has already cleared
        // the cache, which would otherwise go on naming it once it is gone.
        if (found->gameObject()->IsRetiring()) return found;
        cache_ = engine::Ref<T>(found);
        return cache_.TryGet();
    }
    void Forget() {
        if (cache_.GetObject() == this) cache_.Reset();
    }
    // Constant-initialised, so reading it needs no check that it was made.
    static inline engine::Ref<T> cache_;
    static inline uint64_t noneSince_ = ~uint64_t{0};  // the components' version at which no T existed
};

}  // namespace game
