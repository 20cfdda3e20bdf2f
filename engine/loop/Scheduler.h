#pragma once
#include <memory>
#include <vector>

#include "engine/loop/Routine.h"

namespace engine {

class Behaviour;

// Keeps the suspended routines by what they wait for and resumes them at their point of the frame.
class Scheduler {
public:
    Coroutine Start(Behaviour& owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& s);

    void ResumeFixedStep();
    void ResumeAfterUpdate();
    void ResumeEndOfFrame();
    size_t SuspendedCount() const { return frameWaiters_.size() + endOfFrame_.size() + fixed_.size(); }

    // Used by the awaiters.
    void Park(const std::shared_ptr<RoutineState>& s, WaitKind kind, double seconds,
              std::function<bool()> predicate);
    std::coroutine_handle<> Finish(const std::shared_ptr<RoutineState>& s);
    std::coroutine_handle<> StartChild(const std::shared_ptr<RoutineState>& parent,
                                       const std::shared_ptr<RoutineState>& child);
    bool Join(const std::shared_ptr<RoutineState>& waiter, const std::shared_ptr<RoutineState>& target);
    // Destroys the frames of routines that ended or were stopped and are not running.
    void Reap();
    // Drops every routine; the engine calls it when it shuts down.
    void Clear();

private:
    void Resume(const std::shared_ptr<RoutineState>& s);
    void ResumeList(std::vector<std::shared_ptr<RoutineState>>& list,
                    const std::function<bool(const RoutineState&)>& ready);
    std::vector<std::shared_ptr<RoutineState>> frameWaiters_;
    std::vector<std::shared_ptr<RoutineState>> endOfFrame_;
    std::vector<std::shared_ptr<RoutineState>> fixed_;
    std::vector<std::shared_ptr<RoutineState>> reap_;
    int depth_ = 0;
};

}  // namespace engine
