/*
 * Keeps the lists of enabled colliders and turns input and overlaps into calls on behaviours.
 * After each input latch, the pointer is cast into the 3D and 2D colliders and the object it
 * pressed is remembered until release. On each fixed step, the overlapping pairs that involve a
 * trigger are compared with those of the step before to tell begin, stay and end apart. Callbacks
 * may change objects and colliders, so both paths work from copies and weakly held references that
 * are checked again before use.
 */
#include "engine/input/PhysicsWorld.h"

#include <algorithm>
#include <type_traits>

#include "engine/input/Collider.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/input/Physics2D.h"
#include "engine/object/KeptList.h"

namespace engine {

namespace {
// After the UI event system.
constexpr int kPointerOrder = 100;

// Calls the enabled behaviours on the object, gathered first so that a call may change the object.
template <class Fn>
void Tell(GameObject* go, Fn&& call) {
    if (!go || !go->activeInHierarchy()) return;
    KeptList<Ref<Behaviour>, PhysicsWorld> found;
    for (auto& c : go->components())
        if (auto* b = ComponentIndex::As<Behaviour>(*c)) found->emplace_back(b);
    // Checked again before each call, since an earlier behaviour may have destroyed or disabled
    // this one.
    for (auto& ref : *found)
        if (Behaviour* b = ref.TryGet(); b && b->isActiveAndEnabled()) call(*b);
}

template <class Hit>
GameObject* ObjectOf(const std::optional<Hit>& hit) {
    return hit ? hit->gameObject.TryGet() : nullptr;
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) {
    // Fetching the Input here makes sure it exists, and its listeners run after the latch, so the
    // dispatch sees this frame's values.
    Input& input = engine.GetSystem<Input>();
    // Most frames the pointer is away and there is nobody to tell.
    input.AddFrameListener(kPointerOrder, [this, &input] {
        if (input.pointerInPlay()) DispatchPointer();
    });
    engine.AddHook(FramePhase::FixedStep, [this] { EvaluateTriggers(); });
}

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Current().GetSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::Add(Collider* c) {
    // A second entry would make RaycastAll report the same collider twice. The list keeps the
    // order of enabling, which settles ties in the ray casts.
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}
void PhysicsWorld::Remove(Collider* c) {
    std::erase(colliders_, c);
}
void PhysicsWorld::Add(Collider2D* c) {
    if (std::find(colliders2D_.begin(), colliders2D_.end(), c) == colliders2D_.end())
        colliders2D_.push_back(c);
}
void PhysicsWorld::Remove(Collider2D* c) {
    std::erase(colliders2D_, c);
}

void PhysicsWorld::DispatchPointer() {
    bool down = Input::GetPointerDown();
    bool up = Input::GetPointerUp();
    bool held = Input::GetPointer();
    if (!down && !up && !held) return;
    Vector2 p = Input::pointerPosition();
    // Runs once for 3D and once for 2D, each with its own pressed object, so one press can reach
    // an object of each kind.
    auto step = [&](PointerState& state, auto hitAt) {
        if (down) {
            GameObject* over = ObjectOf(hitAt(p));
            // Stored even when null: a press on nothing clears the old object, so the release that
            // follows tells nobody.
            state.pressed = Ref<GameObject>(over);
            Tell(over, [](Behaviour& b) { b.OnPointerPressed(); });
        } else if (up) {
            GameObject* pressed = state.pressed.TryGet();
            // Forgotten before the callbacks run, so the press is over whatever they do.
            state.pressed.Reset();
            // Leaves only this step; the other kind of collider still gets its turn.
            if (!pressed) return;
            Tell(pressed, [](Behaviour& b) { b.OnPointerReleased(); });
            // A tap needs the release over the object that was pressed. The cast comes after the
            // release call, so it sees what that call changed. Leaving the object and coming back
            // still counts.
            if (ObjectOf(hitAt(p)) == pressed) Tell(pressed, [](Behaviour& b) { b.OnPointerTapped(); });
        } else if (GameObject* pressed = state.pressed.TryGet()) {
            // Sent on every held frame after the press, moved or not, and to the pressed object
            // even when the pointer has left it.
            Tell(pressed, [](Behaviour& b) { b.OnPointerDragged(); });
        }
    };
    step(pointer3D_, [](Vector2 at) { return Physics::PointerRaycast(at); });
    step(pointer2D_, [](Vector2 at) { return Physics2D::PointerRaycast(at); });
}

template <class C>
void PhysicsWorld::EvaluateTriggersOf(const std::vector<C*>& list, std::map<PairKey, Contact<C>>& contacts) {
    std::map<PairKey, Contact<C>> now;
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j) {
            C* a = list[i];
            C* b = list[j];
            // Two plain colliders never make a contact; one trigger in the pair is enough.
            if (!a->isTrigger && !b->isTrigger) continue;
            if (a->gameObject() == b->gameObject() || !a->Overlaps(*b)) continue;
            // The lower id goes first, so ids 7 and 3 give the key (3,7) in either list order.
            // Otherwise a collider enabled again, now at the end of the list, could turn a lasting
            // contact into an end and a begin.
            if (a->InstanceId() > b->InstanceId()) std::swap(a, b);
            now.emplace(PairKey{a->InstanceId(), b->InstanceId()}, Contact<C>{Ref<C>(a), Ref<C>(b)});
        }
    std::vector<std::pair<Contact<C>, int>> calls;  // 0 enter, 1 stay, 2 exit
    for (auto& [key, contact] : now) calls.push_back({contact, contacts.count(key) ? 1 : 0});
    // Pairs known before but not found now have ended, whether they moved apart or one collider
    // left the list.
    for (auto& [key, contact] : contacts)
        if (!now.count(key)) calls.push_back({contact, 2});
    // Replaced once the calls are gathered and before any is made. A pair overlapping for two
    // steps and then apart gets begin, stay, end.
    contacts = std::move(now);

    for (auto& [contact, kind] : calls) {
        auto deliver = [kind](C* self, C* other) {
            // If either collider is gone, neither side is told.
            if (!self || !other) return;
            Tell(self->gameObject(), [&](Behaviour& b) {
                // Chosen at compile time, because the 2D and 3D callbacks take different collider
                // types and the other branch would not compile.
                if constexpr (std::is_same_v<C, Collider2D>) {
                    if (kind == 0) b.OnOverlapBegin2D(*other);
                    if (kind == 1) b.OnOverlapStay2D(*other);
                    if (kind == 2) b.OnOverlapEnd2D(*other);
                } else {
                    if (kind == 0) b.OnOverlapBegin(*other);
                    if (kind == 1) b.OnOverlapStay(*other);
                    if (kind == 2) b.OnOverlapEnd(*other);
                }
            });
        };
        deliver(contact.a.TryGet(), contact.b.TryGet());
        // Both references are looked up afresh, as the first delivery may have destroyed either
        // collider.
        deliver(contact.b.TryGet(), contact.a.TryGet());
    }
}

void PhysicsWorld::EvaluateTriggers() {
    // Without a trigger and a contact to end there is nothing to tell (most frames of the game).
    auto idle = [](const auto& list, const auto& contacts) {
        // Open contacts keep this running even when the last trigger is gone, so that their end is
        // still told.
        return contacts.empty() && std::none_of(list.begin(), list.end(), [](auto* c) { return c->isTrigger; });
    };
    // Copies, taken just before use: a trigger call may enable or disable colliders.
    if (!idle(colliders_, contacts3D_)) EvaluateTriggersOf(std::vector<Collider*>(colliders_), contacts3D_);
    if (!idle(colliders2D_, contacts2D_))
        EvaluateTriggersOf(std::vector<Collider2D*>(colliders2D_), contacts2D_);
}

}  // namespace engine
