/*
 * Switches a behaviour on and off and passes its routines to the scheduler, keeping its own list
 * of them so that they can be stopped together.
 */
#include "engine/object/Behaviour.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    Lifecycle::Refresh(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject()->activeInHierarchy();
}

bool Behaviour::CanRunRoutines() const {
    const GameObject* go = gameObject();
    return enabled_ && !IsRetiring() && go->IsLive() && !go->IsRetiring() && go->activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Behaviour::TrackRoutine(const std::shared_ptr<RoutineState>& s) {
    // Ended routines are dropped here, at each new start, so the list doesn't grow with every
    // routine ever run.
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) { return r->Finished(); });
    routines_.push_back(s);
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    if (routine) Engine::Current().Routines().Stop(routine.State());
}

void Behaviour::StopAllCoroutines() {
    // Taken out first, since a stop can destroy frames whose destructors may come back to this
    // list.
    auto all = std::move(routines_);
    routines_.clear();
    auto* engine = Engine::TryCurrent();
    if (!engine) return;
    for (auto& s : all) engine->Routines().Stop(s);
}

void Behaviour::Invoke(std::string_view method, float delay) {
    Engine::Current().QueueInvoke(this, std::string(method), delay);
}

}  // namespace engine
