/*
 * Runs coroutine steps and keeps suspended routines in three lists, one for each point of the
 * frame at which they wake. Awaiters call in through the detail functions to park, finish, start a
 * child or join; Resume runs a step until control comes back, then wakes joiners. A child and its
 * waiting parent hand control to each other directly, without passing through a list. Ended frames
 * go to reap_, which the stepping code empties only when depth_ is zero, so that no frame is
 * destroyed under a running step.
 */
#include "engine/loop/Scheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/KeptList.h"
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
// Runs inside the promise's unhandled_exception, so the bare rethrow below finds the current
// exception. The error ends here: the routine then goes to its final suspend, and a waiting parent
// or joiner goes on as after a normal end.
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

bool Scheduler::OwnerCanRun(const RoutineState& s) {
    // The handle is tested first because owner is a raw pointer, followed only while the handle
    // still has its object.
    return s.OwnerAlive() && s.owner->CanRunRoutines();
}

Coroutine Scheduler::Start(Behaviour& owner, Routine routine) {
    auto s = routine.Release();
    if (!s) return {};
    s->owner = &owner;
    s->ownerHandle = owner.Handle();
    if (!owner.CanRunRoutines()) {
        const GameObject* go = owner.gameObject();
        const char* why = !owner.enabled()                         ? "is disabled"
                          : owner.IsRetiring() || go->IsRetiring() ? "is being destroyed"
                                                                   : nullptr;
        if (why)
            Log::Warning("Coroutine couldn't be started because the behaviour on '" + go->Path() + "' " +
                         why);
        else
            Log::Warning("Coroutine couldn't be started because the game object '" + go->name +
                         "' is inactive");
        Discard(s);
        return {};
    }
    s->order = nextOrder_++;
    // Tracked before its first step, so that switching the owner off inside that step stops it.
    owner.TrackRoutine(s);
    Resume(s);
    return Coroutine(s);
}

void Scheduler::Discard(const std::shared_ptr<RoutineState>& s) {
    s->stopRequested = true;
    reap_.push_back(s);
    if (depth_ == 0 && !reap_.empty()) Reap();
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    s->status = RoutineState::Status::Running;
    s->wait = WaitKind::None;
    s->predicate = nullptr;
    // While depth_ is above zero a stop only queues frames; the count covers the joiners too, so
    // they are not destroyed until the outermost step is over.
    ++depth_;
    s->frame.resume();
    ResumeJoiners();
    --depth_;
    if (depth_ == 0 && !reap_.empty()) Reap();
}

void Scheduler::ResumeJoiners() {
    // A joiner's step may end another joined routine: the outermost call takes those too, in order.
    if (resumingJoiners_) return;
    resumingJoiners_ = true;
    // Indexed, with a copy of each entry, because a step can append to this vector and move its
    // storage.
    for (size_t i = 0; i < releasedJoiners_.size(); ++i) {
        std::shared_ptr<RoutineState> s = releasedJoiners_[i];
        if (s->stopRequested || s->status != RoutineState::Status::Suspended || s->wait != WaitKind::Join)
            continue;
        if (!OwnerCanRun(*s)) {
            Stop(s);
            continue;
        }
        Resume(s);
    }
    releasedJoiners_.clear();
    resumingJoiners_ = false;
}

void Scheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->Finished()) return;
    // Set before the child is stopped: the child's own Stop then finds its parent Finished and
    // doesn't park it.
    s->stopRequested = true;
    // The child is this routine's own; a joined routine belongs to someone else and runs on.
    if (s->child) Stop(s->child);
    s->joined.reset();
    // Whoever waits for this routine's end goes on next frame rather than waiting for ever.
    if (auto parent = s->parent.lock();
        parent && parent->child == s && !parent->Finished() && parent->wait == WaitKind::Child) {
        parent->child.reset();
        Park(parent, WaitKind::NextFrame, 0, nullptr);
    }
    for (auto& weak : s->joiners)
        if (auto joiner = weak.lock();
            joiner && joiner->joined == s && !joiner->Finished() && joiner->wait == WaitKind::Join) {
            joiner->joined.reset();
            Park(joiner, WaitKind::NextFrame, 0, nullptr);
        }
    s->joiners.clear();
    // A routine that stops itself is still running here; Park, StartChild, Join or Finish queues
    // it again when its step ends. The second entry does no harm, since Reap skips a frame already
    // taken.
    reap_.push_back(s);
    if (depth_ == 0 && !reap_.empty()) Reap();
}

void Scheduler::Park(const std::shared_ptr<RoutineState>& s, WaitKind kind, double seconds,
                     std::function<bool()> predicate) {
    s->status = RoutineState::Status::Suspended;
    s->wait = kind;
    // Left out of the lists, so it can't resume. Destroying it has to wait for the step to return,
    // as this call comes from inside the frame.
    if (s->stopRequested) {
        reap_.push_back(s);
        return;
    }
    Engine& e = Engine::Current();
    // ResumeAfterUpdate compares this with the frame count: a routine parked in frame 10 wakes in
    // frame 11 at the earliest, even with a wait of 0 seconds.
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
            endOfFrame_.waiting.push_back(s);
            break;
        case WaitKind::FixedStep:
            fixed_.waiting.push_back(s);
            break;
        default:
            frameWaiters_.waiting.push_back(s);
            break;
    }
}

std::coroutine_handle<> Scheduler::Finish(const std::shared_ptr<RoutineState>& s) {
    s->status = RoutineState::Status::Done;
    s->wait = WaitKind::None;
    reap_.push_back(s);
    // Joiners resume once this step has returned to the scheduler (see ResumeJoiners).
    for (auto& weak : s->joiners)
        if (auto joiner = weak.lock(); joiner && joiner->joined == s) releasedJoiners_.push_back(joiner);
    s->joiners.clear();
    auto parent = s->parent.lock();
    // The returned handle runs next without going back to Resume, which is how the parent
    // continues inside the child's last step. A child that was stopped returns no parent, because
    // Stop has already dealt with it.
    if (parent && !s->stopRequested && parent->child == s && !parent->Finished() &&
        parent->wait == WaitKind::Child && parent->status == RoutineState::Status::Suspended &&
        OwnerCanRun(*parent)) {
        parent->status = RoutineState::Status::Running;
        return parent->frame;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Scheduler::StartChild(const std::shared_ptr<RoutineState>& parent,
                                              const std::shared_ptr<RoutineState>& child) {
    parent->status = RoutineState::Status::Suspended;
    if (parent->stopRequested || !child) {  // an empty child is awaited only by a stopped parent
        if (child) {
            child->stopRequested = true;
            reap_.push_back(child);
        }
        reap_.push_back(parent);
        return std::noop_coroutine();
    }
    child->owner = parent->owner;
    child->ownerHandle = parent->ownerHandle;
    // If parent 4 awaits a child after routine 5 was started, the child gets order 6 and resumes
    // after 5.
    child->order = nextOrder_++;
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
    if (waiter->stopRequested) {
        reap_.push_back(waiter);
        return true;
    }
    if (!target || target->Finished()) {
        waiter->status = RoutineState::Status::Running;
        return false;
    }
    // A joiner goes into no wait list: it is the target's Finish or Stop that wakes it.
    waiter->wait = WaitKind::Join;
    waiter->joined = target;
    target->joiners.push_back(waiter);
    return true;
}

template <class Ready>
void Scheduler::ResumeList(WaitList& w, Ready ready) {
    if (w.waiting.empty()) {
        if (depth_ == 0 && !reap_.empty()) Reap();
        return;
    }
    // Whatever each waited for before, those that wake here go in start order. The list is in order
    // after each pass; only routines parked between passes can break it.
    auto byStart = [](const auto& a, const auto& b) { return a->order < b->order; };
    List& list = w.waiting;
    if (!std::is_sorted(list.begin(), list.end(), byStart)) std::sort(list.begin(), list.end(), byStart);
    List current;
    current.swap(list);
    // A routine that parks again during the pass lands in this other vector, so one looping on
    // EndOfFrame resumes once a pass and not without end.
    list.swap(w.spare);  // those parked during the pass go here
    size_t kept = 0;     // those still waiting move to the front of `current`, in order
    ++depth_;
    for (size_t i = 0; i < current.size(); ++i) {
        std::shared_ptr<RoutineState>& s = current[i];
        if (s->stopRequested || s->status != RoutineState::Status::Suspended) continue;
        if (!OwnerCanRun(*s)) {
            Stop(s);
            continue;
        }
        // With orders 1, 2, 3, 4 and only 1 and 3 ready, 2 moves to index 0 and 4 to index 1; kept
        // ends at 2 and the resize below drops the rest.
        if (!ready(*s)) {
            if (kept != i) current[kept] = std::move(s);
            ++kept;
            continue;
        }
        std::shared_ptr<RoutineState> resumed = std::move(s);
        Resume(resumed);
    }
    --depth_;
    current.resize(kept);
    // Those parked during the pass are in the order they resumed; merge the two runs.
    if (!std::is_sorted(list.begin(), list.end(), byStart)) std::sort(list.begin(), list.end(), byStart);
    // Kept 2, 4 and parked 5, 7 are just joined end to end; kept 2, 6 and parked 3, 5 need the
    // merge, giving 2, 3, 5, 6.
    if (list.empty() || (!current.empty() && current.back()->order < list.front()->order)) {
        current.insert(current.end(), std::make_move_iterator(list.begin()),
                       std::make_move_iterator(list.end()));
        list.swap(current);
    } else if (!current.empty()) {
        KeptList<std::shared_ptr<RoutineState>, Scheduler> merged;
        merged->reserve(current.size() + list.size());
        std::merge(std::make_move_iterator(current.begin()), std::make_move_iterator(current.end()),
                   std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()),
                   std::back_inserter(*merged), byStart);
        list.swap(*merged);
        current.swap(*merged);
    }
    current.clear();
    w.spare.swap(current);
    if (depth_ == 0 && !reap_.empty()) Reap();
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
                // Three steps of 1/30 s after 1.0 may sum to just under a wake time of 1.1; the
                // epsilon lets the wait end on that frame, not one later.
                return t.time + kTimeEpsilon >= s.wakeTime;
            case WaitKind::RealSeconds:
                return t.unscaledTime + kTimeEpsilon >= s.wakeTime;
            case WaitKind::Until:
                // An empty predicate counts as true here, though await_ready doesn't take it as
                // ready, so such a wait lasts until the next frame.
                return !s.predicate || s.predicate();
            default:
                return true;
        }
    });
}

void Scheduler::Reap() {
    // Destroying a frame runs the destructors of its locals, which may stop other routines and
    // queue more, hence the loop.
    while (!reap_.empty()) {
        List batch;
        batch.swap(reap_);
        reap_.swap(spareReap_);
        for (auto& s : batch) {
            if (s->status == RoutineState::Status::Running || !s->frame) continue;
            // Cleared before destroy, so that a duplicate entry or a nested Reap can't destroy the
            // frame twice.
            auto frame = std::exchange(s->frame, {});
            if (s->status != RoutineState::Status::Done) s->stopRequested = true;
            frame.destroy();
        }
        batch.clear();
        spareReap_.swap(batch);
    }
}

void Scheduler::Clear() {
    for (WaitList* w : {&frameWaiters_, &endOfFrame_, &fixed_}) {
        for (auto& s : w->waiting) {
            s->stopRequested = true;
            reap_.push_back(s);
        }
        w->waiting.clear();
    }
    releasedJoiners_.clear();
    Reap();
}

}  // namespace engine
