#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/loop/Routine.h"

namespace engine {

class Behaviour;

// Keeps the suspended routines by what they wait for and resumes them at their point of the frame,
// as Routine.h lays down: each list in start order, nothing resumed for an owner that cannot run
// routines, a stop honoured at the routine's next wait.
class Scheduler {
public:
    // Refused (empty handle, logged) when the owner cannot run routines.
    Coroutine Start(Behaviour& owner, Routine routine);
    // Ends the routine and the child it awaits; routines joined on it resume at the next frame.
    // Harmless on an ended routine.
    void Stop(const std::shared_ptr<RoutineState>& s);

    void ResumeFixedStep();
    void ResumeAfterUpdate();
    void ResumeEndOfFrame();

    // Used by the awaiters.
    void Park(const std::shared_ptr<RoutineState>& s, WaitKind kind, double seconds,
              std::function<bool()> predicate);
    std::coroutine_handle<> Finish(const std::shared_ptr<RoutineState>& s);
    std::coroutine_handle<> StartChild(const std::shared_ptr<RoutineState>& parent,
                                       const std::shared_ptr<RoutineState>& child);
    // False when the waiter need not wait (the target has ended).
    bool Join(const std::shared_ptr<RoutineState>& waiter, const std::shared_ptr<RoutineState>& target);
    // Destroys the frames of routines that ended or were stopped and are not running.
    void Reap();
    // Drops every routine; the engine calls it when it shuts down.
    void Clear();

private:
    using List = std::vector<std::shared_ptr<RoutineState>>;
    // The routines waiting for one point of the frame, in start order; `spare` keeps the storage of the
    // last pass, so that a busy frame allocates nothing.
    struct WaitList {
        List waiting;
        List spare;
    };
    static bool OwnerCanRun(const RoutineState& s);
    // Runs one step of a suspended routine, then the joiners its end released.
    void Resume(const std::shared_ptr<RoutineState>& s);
    void ResumeJoiners();
    template <class Ready>
    void ResumeList(WaitList& list, Ready ready);
    void Discard(const std::shared_ptr<RoutineState>& s);
    WaitList frameWaiters_;
    WaitList endOfFrame_;
    WaitList fixed_;
    List reap_;
    List spareReap_;  // the room of the last reap, as `spare` above
    List releasedJoiners_;
    uint64_t nextOrder_ = 0;
    int depth_ = 0;
    bool resumingJoiners_ = false;
};

}  // namespace engine
