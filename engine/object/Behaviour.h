#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/Component.h"

namespace engine {

class Collider;
class Collider2D;

// The scripted component: can be switched off, runs routines and delayed calls.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool IsEnabled() const override { return enabled_; }
    bool isActiveAndEnabled() const;

    // Runs the routine's first step before returning. Refused (empty handle, logged) unless the
    // behaviour can run routines (see Routine.h).
    Coroutine StartCoroutine(Routine routine);
    // Enabled and not being destroyed, on an object active in a loaded scene and not being destroyed.
    bool CanRunRoutines() const;
    // Harmless on an ended or empty handle.
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();
    // Calls the registered method `method` of this component after `delay` seconds of game time.
    void Invoke(std::string_view method, float delay);

    template <class V>
    void Reflect(V& v) {
        v("enabled", enabled_);
    }

    // Pointer calls for an object with a collider (see PhysicsWorld): pressed over it, then each held
    // frame after, then released wherever the pointer is, then tapped when released over it.
    virtual void OnPointerPressed() {}
    virtual void OnPointerDragged() {}
    virtual void OnPointerReleased() {}
    virtual void OnPointerTapped() {}
    // Trigger contacts with another collider of the same world, at least one of the two a trigger.
    virtual void OnOverlapBegin(Collider& /*other*/) {}
    virtual void OnOverlapStay(Collider& /*other*/) {}
    virtual void OnOverlapEnd(Collider& /*other*/) {}
    virtual void OnOverlapBegin2D(Collider2D& /*other*/) {}
    virtual void OnOverlapStay2D(Collider2D& /*other*/) {}
    virtual void OnOverlapEnd2D(Collider2D& /*other*/) {}

    // Registers a routine that this behaviour's end must stop (the scheduler does, for each it starts).
    void TrackRoutine(const std::shared_ptr<RoutineState>& s);

private:
    friend class Lifecycle;
    bool enabled_ = true;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
