#include "engine/loop/Scheduler.h"
#include "engine/loop/Time.h"

#include "engine/loop/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

namespace detail {
void ParkRoutine(const std::shared_ptr<RoutineState>& s, WaitKind kind, double seconds,
                 std::function<bool()> predicate) {
    Engine::Current().Routines().Park(s, kind, seconds, std::move(predicate));
}
std::coroutine_handle<> FinishRoutine(const std::shared_ptr<RoutineState>& s) {
    return Engine::Current().Routines().Finish(s);
}
std::coroutine_handle<> StartChildRoutine(const std::shared_ptr<RoutineState>& parent,
                                          const std::shared_ptr<RoutineState>& child) {
    return Engine::Current().Routines().StartChild(parent, child);
}
bool JoinRoutine(const std::shared_ptr<RoutineState>& waiter, const std::shared_ptr<RoutineState>& target) {
    return Engine::Current().Routines().Join(waiter, target);
}
void RoutineThrew(const std::shared_ptr<RoutineState>& s) {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine of ") + (s->owner ? s->owner->gameObject()->Path() : "?") +
                   " ended with an error: " + e.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown error");
    }
}
}  // namespace detail

Coroutine Scheduler::Start(Behaviour& owner, Routine routine) {
    auto s = routine.Release();
    if (!s) return {};
    s->owner = &owner;
    s->ownerHandle = owner.Handle();
    if (!owner.gameObject()->activeInHierarchy() || !owner.gameObject()->IsLive()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + owner.gameObject()->name +
                     "' is inactive");
        s->stopRequested = true;
        reap_.push_back(s);
        Reap();
        return {};
    }
    Resume(s);
    return Coroutine(s);
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    s->status = RoutineState::Status::Running;
    s->wait = WaitKind::None;
    ++depth_;
    s->frame.resume();
    --depth_;
    if (depth_ == 0) Reap();
}

void Scheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->Finished()) return;
    s->stopRequested = true;
    if (s->child) Stop(s->child);
    // Whoever waited on this routine goes on next frame rather than waiting for ever.
    if (auto parent = s->parent.lock();
        parent && parent->child == s && !parent->Finished() && parent->wait == WaitKind::Child) {
        parent->child.reset();
        Park(parent, WaitKind::NextFrame, 0, nullptr);
    }
    reap_.push_back(s);
    if (depth_ == 0) Reap();
}

void Scheduler::Park(const std::shared_ptr<RoutineState>& s, WaitKind kind, double seconds,
                     std::function<bool()> predicate) {
    s->status = RoutineState::Status::Suspended;
    s->wait = kind;
    if (s->stopRequested) {
        reap_.push_back(s);
        return;
    }
    Engine& e = Engine::Current();
    s->parkedFrame = e.GetTime().frameCount;
    s->predicate = std::move(predicate);
    switch (kind) {
        case WaitKind::Seconds:
            s->wakeTime = e.GetTime().time + seconds;
            break;
        case WaitKind::RealSeconds:
            s->wakeTime = e.GetTime().unscaledTime + seconds;
            break;
        default:
            break;
    }
    switch (kind) {
        case WaitKind::EndOfFrame:
            endOfFrame_.push_back(s);
            break;
        case WaitKind::FixedStep:
            fixed_.push_back(s);
            break;
        default:
            frameWaiters_.push_back(s);
            break;
    }
}

std::coroutine_handle<> Scheduler::Finish(const std::shared_ptr<RoutineState>& s) {
    s->status = RoutineState::Status::Done;
    s->wait = WaitKind::None;
    reap_.push_back(s);
    auto parent = s->parent.lock();
    if (parent && !s->stopRequested && parent->child == s && !parent->Finished() &&
        parent->wait == WaitKind::Child && parent->status == RoutineState::Status::Suspended &&
        parent->OwnerAlive()) {
        parent->status = RoutineState::Status::Running;
        return parent->frame;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Scheduler::StartChild(const std::shared_ptr<RoutineState>& parent,
                                              const std::shared_ptr<RoutineState>& child) {
    parent->status = RoutineState::Status::Suspended;
    child->owner = parent->owner;
    child->ownerHandle = parent->ownerHandle;
    if (parent->stopRequested) {
        child->stopRequested = true;
        reap_.push_back(child);
        reap_.push_back(parent);
        return std::noop_coroutine();
    }
    if (parent->owner) parent->owner->TrackRoutine(child);
    child->parent = parent;
    parent->child = child;
    parent->wait = WaitKind::Child;
    child->status = RoutineState::Status::Running;
    return child->frame;
}

bool Scheduler::Join(const std::shared_ptr<RoutineState>& waiter,
                     const std::shared_ptr<RoutineState>& target) {
    waiter->status = RoutineState::Status::Suspended;
    if (!target->parent.lock()) {
        target->parent = waiter;
        waiter->child = target;
        waiter->wait = WaitKind::Child;
        return true;
    }
    // Someone else already waits on it: poll instead.
    Park(waiter, WaitKind::Until, 0, [target] { return target->Finished(); });
    return true;
}

void Scheduler::ResumeList(std::vector<std::shared_ptr<RoutineState>>& list,
                           const std::function<bool(const RoutineState&)>& ready) {
    std::vector<std::shared_ptr<RoutineState>> current;
    current.swap(list);
    std::vector<std::shared_ptr<RoutineState>> kept;
    ++depth_;
    for (auto& s : current) {
        if (s->stopRequested || s->status != RoutineState::Status::Suspended) continue;
        if (!s->OwnerAlive()) {
            s->stopRequested = true;
            reap_.push_back(s);
            continue;
        }
        if (!ready(*s)) {
            kept.push_back(s);
            continue;
        }
        s->status = RoutineState::Status::Running;
        s->wait = WaitKind::None;
        s->predicate = nullptr;
        s->frame.resume();
    }
    --depth_;
    // Older waiters keep their place ahead of those parked during this pass.
    kept.insert(kept.end(), list.begin(), list.end());
    list.swap(kept);
    if (depth_ == 0) Reap();
}

void Scheduler::ResumeFixedStep() {
    ResumeList(fixed_, [](const RoutineState&) { return true; });
}

void Scheduler::ResumeEndOfFrame() {
    ResumeList(endOfFrame_, [](const RoutineState&) { return true; });
}

void Scheduler::ResumeAfterUpdate() {
    const TimeState& t = Engine::Current().GetTime();
    ResumeList(frameWaiters_, [&t](const RoutineState& s) {
        if (s.parkedFrame >= t.frameCount) return false;
        switch (s.wait) {
            case WaitKind::NextFrame:
                return true;
            case WaitKind::Seconds:
                return t.time + kTimeEpsilon >= s.wakeTime;
            case WaitKind::RealSeconds:
                return t.unscaledTime + kTimeEpsilon >= s.wakeTime;
            case WaitKind::Until:
                return !s.predicate || s.predicate();
            default:
                return true;
        }
    });
}

void Scheduler::Reap() {
    while (!reap_.empty()) {
        std::vector<std::shared_ptr<RoutineState>> batch;
        batch.swap(reap_);
        for (auto& s : batch) {
            if (s->status == RoutineState::Status::Running || !s->frame) continue;
            auto frame = std::exchange(s->frame, {});
            if (s->status != RoutineState::Status::Done) s->stopRequested = true;
            frame.destroy();
        }
    }
}

void Scheduler::Clear() {
    auto stopAll = [this](std::vector<std::shared_ptr<RoutineState>>& list) {
        for (auto& s : list) {
            s->stopRequested = true;
            reap_.push_back(s);
        }
        list.clear();
    };
    stopAll(frameWaiters_);
    stopAll(endOfFrame_);
    stopAll(fixed_);
    Reap();
}

}  // namespace engine
