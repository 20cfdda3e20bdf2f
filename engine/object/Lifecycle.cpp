/*
 * Turns changes of the object tree into Awake, OnEnable, OnDisable and OnDestroy calls. Walks list
 * the objects first and hold components by handle, because a callback may add or free some.
 * Refresh compares what a component should be with the state last delivered and calls it only on a
 * difference. State flags change before the callback they guard, so a nested call sees the new
 * state.
 */
#include "engine/object/Lifecycle.h"

#include <memory>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/KeptList.h"

namespace engine {

namespace {
struct TreeList;
struct RetiredList;
struct HandleList;
using Objects = KeptList<GameObject*, TreeList>;

void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (auto& child : root.children()) CollectTree(*child, out);
}

// Below a child switched off itself nothing is enabled, before the change or after it: a refresh passes
// those branches by.
void CollectActiveTree(GameObject& root, std::vector<GameObject*>& out) {
    // The root goes in even when switched off itself: its own components may be due an OnDisable.
    out.push_back(&root);
    for (auto& child : root.children())
        if (child->activeSelf()) CollectActiveTree(*child, out);
}

bool ShouldBeEnabled(const Component& c) {
    const GameObject* go = c.gameObject();
    return go->IsLive() && !go->IsRetiring() && go->activeInHierarchy() && c.IsEnabled();
}

// Each object's components as they are when the walk reaches it; one gone since is passed by.
template <class Fn>
void ForEachComponentOf(const std::vector<GameObject*>& objects, Fn&& fn) {
    KeptList<std::shared_ptr<ObjectHandle>, HandleList> comps;
    for (GameObject* o : objects) {
        comps->clear();
        for (auto& c : o->components()) comps->push_back(c->Handle());
        for (auto& h : *comps)
            if (h->object) fn(*static_cast<Component*>(h->object));
    }
}

template <class Fn>
void ForEachComponentOfTree(GameObject& root, Fn&& fn) {
    Objects objects;
    CollectTree(root, *objects);
    ForEachComponentOf(*objects, fn);
}

void StopRoutines(Component& c) {
    if (auto* b = ComponentIndex::As<Behaviour>(c)) b->StopAllCoroutines();
}
}  // namespace

void Lifecycle::Awake(Component& c) {
    if (c.awoken_ || !c.gameObject()->IsLive()) return;
    c.awoken_ = true;
    Engine::Current().RegisterComponent(&c);
    c.Awake();
    // An active component gets OnEnable right after its own Awake, before the next one wakes:
    // A.Awake, A.OnEnable, B.Awake, B.OnEnable.
    Refresh(c);
}

void Lifecycle::Attach(GameObject& root) {
    {
        // The objects are all live before the first Awake, so a component added from there to a
        // later object wakes too. The block ends early to hand the list's room to the walk below.
        Objects objects;
        CollectTree(root, *objects);
        for (GameObject* o : *objects) o->live_ = true;
    }
    ForEachComponentOfTree(root, [](Component& c) { Awake(c); });
}

void Lifecycle::Refresh(GameObject& root) {
    Objects objects;
    CollectActiveTree(root, *objects);
    ForEachComponentOf(*objects, [](Component& c) { Refresh(c); });
}

void Lifecycle::Refresh(Component& c) {
    if (!c.awoken_) return;
    bool want = ShouldBeEnabled(c);
    if (want == c.enabledInEngine_) return;
    c.enabledInEngine_ = want;
    Engine::Current().NoteCallable(&c);
    if (want) {
        // Switching off and on again while Start is still queued does not queue it twice.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            Engine::Current().QueueStart(&c);
        }
        c.OnEnable();
    } else {
        StopRoutines(c);
        c.OnDisable();
    }
}

void Lifecycle::Retire(Component& c) {
    c.retiring_ = true;
    if (c.enabledInEngine_) {
        c.enabledInEngine_ = false;
        Engine::Current().NoteCallable(&c);
        StopRoutines(c);
        c.OnDisable();
    }
    if (c.awoken_) {
        // With this cleared, Refresh leaves the component alone; one that never woke gets no
        // OnDestroy.
        c.awoken_ = false;
        c.OnDestroy();
    }
    StopRoutines(c);
    Engine::Current().UnregisterComponent(&c);
}

void Lifecycle::Retire(GameObject& root) {
    KeptList<GameObject*, RetiredList> objects;
    CollectTree(root, *objects);
    // Marked before the callbacks: ShouldBeEnabled is now false for these objects, so an OnDisable
    // cannot switch their components back on.
    for (GameObject* o : *objects) o->retiring_ = true;
    // The tree's OnDisable calls come before its first OnDestroy; Retire then finds
    // enabledInEngine_ false and does not repeat them.
    ForEachComponentOfTree(root, [](Component& c) {
        if (c.enabledInEngine_) {
            c.enabledInEngine_ = false;
            Engine::Current().NoteCallable(&c);
            StopRoutines(c);
            c.OnDisable();
        }
    });
    ForEachComponentOfTree(root, [](Component& c) { Retire(c); });
    for (GameObject* o : *objects) o->live_ = false;
}

}  // namespace engine
