#include "engine/object/Lifecycle.h"

#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace {
void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (auto& child : root.children()) CollectTree(*child, out);
}

bool ShouldBeEnabled(const Component& c) {
    const GameObject* go = c.gameObject();
    return go->IsLive() && !go->IsRetiring() && go->activeInHierarchy() && c.IsEnabled();
}

template <class Fn>
void ForEachComponentOfTree(GameObject& root, Fn&& fn) {
    std::vector<GameObject*> objects;
    CollectTree(root, objects);
    for (GameObject* o : objects) {
        std::vector<std::shared_ptr<ObjectHandle>> comps;
        comps.reserve(o->components().size());
        for (auto& c : o->components()) comps.push_back(c->Handle());
        for (auto& h : comps)
            if (h->object) fn(*static_cast<Component*>(h->object));
    }
}
}  // namespace

void Lifecycle::Awake(Component& c) {
    if (c.awoken_ || !c.gameObject()->IsLive()) return;
    c.awoken_ = true;
    Engine::Current().RegisterComponent(&c);
    c.Awake();
    Refresh(c);
}

void Lifecycle::Attach(GameObject& root) {
    std::vector<GameObject*> objects;
    CollectTree(root, objects);
    for (GameObject* o : objects) o->live_ = true;
    ForEachComponentOfTree(root, [](Component& c) { Awake(c); });
}

void Lifecycle::Refresh(GameObject& root) {
    ForEachComponentOfTree(root, [](Component& c) { Refresh(c); });
}

void Lifecycle::Refresh(Component& c) {
    if (!c.awoken_) return;
    bool want = ShouldBeEnabled(c);
    if (want == c.enabledInEngine_) return;
    c.enabledInEngine_ = want;
    Engine::Current().NoteCallable(&c);
    if (want) {
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            Engine::Current().QueueStart(&c);
        }
        c.OnEnable();
    } else {
        if (auto* b = dynamic_cast<Behaviour*>(&c)) b->StopAllCoroutines();
        c.OnDisable();
    }
}

void Lifecycle::Retire(Component& c) {
    c.retiring_ = true;
    if (c.enabledInEngine_) {
        c.enabledInEngine_ = false;
        Engine::Current().NoteCallable(&c);
        if (auto* b = dynamic_cast<Behaviour*>(&c)) b->StopAllCoroutines();
        c.OnDisable();
    }
    if (c.awoken_) {
        c.awoken_ = false;
        c.OnDestroy();
    }
    if (auto* b = dynamic_cast<Behaviour*>(&c)) b->StopAllCoroutines();
    Engine::Current().UnregisterComponent(&c);
}

void Lifecycle::Retire(GameObject& root) {
    std::vector<GameObject*> objects;
    CollectTree(root, objects);
    for (GameObject* o : objects) o->retiring_ = true;
    ForEachComponentOfTree(root, [](Component& c) {
        if (c.enabledInEngine_) {
            c.enabledInEngine_ = false;
            Engine::Current().NoteCallable(&c);
            if (auto* b = dynamic_cast<Behaviour*>(&c)) b->StopAllCoroutines();
            c.OnDisable();
        }
    });
    ForEachComponentOfTree(root, [](Component& c) { Retire(c); });
    for (GameObject* o : objects) o->live_ = false;
}

}  // namespace engine
