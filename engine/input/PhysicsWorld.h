#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider;
class Collider2D;

// The colliders of one engine and what happens to them each frame. Made when the first collider is
// enabled.
//
// Pointer calls (FramePhase::Input, after the UI events): the 3D and the 2D colliders are two worlds.
// In each, the pointer's object is the nearest hit of the first camera, by depth from the top, whose
// ray meets anything between its clip planes. Behaviours on that object get OnPointerPressed on the
// frame the pointer goes down over it; OnPointerDragged on each later frame while held; on the frame it
// goes up, OnPointerReleased wherever the pointer is, then OnPointerTapped when it is still over the
// same object. So one press can reach a 3D and a 2D collider under the same point, never two of one
// world; a behaviour that wants the object beneath can forward the call itself.
//
// Trigger contacts (FramePhase::FixedStep, after FixedUpdate): for each pair of colliders of one world on
// different objects, at least one a trigger, that overlap: OnOverlapBegin on the first step, then
// OnOverlapStay each later step, then OnOverlapEnd when they part or one stops taking part (not when one is
// destroyed). Both objects' behaviours are told, each given the other collider.
//
// Calls go to enabled behaviours on active objects.
class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);

    static PhysicsWorld& Current();
    static PhysicsWorld* Find();

    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    // In the order they were enabled.
    const std::vector<Collider*>& colliders() const { return colliders_; }
    const std::vector<Collider2D*>& colliders2D() const { return colliders2D_; }

private:
    struct PointerState {
        Ref<GameObject> pressed;
    };
    template <class C>
    struct Contact {
        Ref<C> a;
        Ref<C> b;
    };
    using PairKey = std::pair<uint64_t, uint64_t>;

    void DispatchPointer();
    void EvaluateTriggers();
    template <class C>
    void EvaluateTriggersOf(const std::vector<C*>& list, std::map<PairKey, Contact<C>>& contacts);

    std::vector<Collider*> colliders_;
    std::vector<Collider2D*> colliders2D_;
    PointerState pointer3D_;
    PointerState pointer2D_;
    std::map<PairKey, Contact<Collider>> contacts3D_;
    std::map<PairKey, Contact<Collider2D>> contacts2D_;
};

}  // namespace engine
