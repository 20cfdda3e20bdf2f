#pragma once
// Routines: C++20 coroutines owned by a behaviour and resumed by the frame loop.
//   engine::Routine Blink() { while (true) { Toggle(); co_await engine::WaitForSeconds{0.5f}; } }
//   StartCoroutine(Blink());
// Take parameters by value: a routine outlives the call.
//
// The rules the game's turn routines stand on:
// - The first step runs inside StartCoroutine, before it returns. A behaviour runs routines only while
//   it is enabled and its object is active in a loaded scene and not being destroyed; StartCoroutine
//   anywhere else (on an inactive object, on a disabled behaviour, from OnDisable or OnDestroy) is
//   refused with a warning and an empty handle, and the routine never runs.
// - co_await Routine starts a child: it runs at once, belongs to the waiting routine and ends with it;
//   the parent resumes inside the child's last step, when the child ends.
// - co_await Coroutine joins a routine started elsewhere: the joined routine is not the waiter's and
//   runs on when the waiter ends. Every joiner resumes right after the joined routine's last step, in
//   the order they joined; when the joined routine is stopped instead, they resume at the next frame.
// - Routines that resume at one point of a frame (the fixed step, after Update, the end of the frame)
//   resume in the order they were started, whatever they waited for before; a child counts as
//   started when its parent awaits it.
// - A routine ends when its owner is disabled or deactivated, when the owner's Destroy takes effect at
//   the end of the frame, or when it is stopped. A stop that comes while the routine runs its step (its
//   owner switched off, or StopCoroutine from inside) takes effect at the routine's next co_await,
//   whatever it awaits: the rest of that step up to there runs, and then it never resumes, even past a
//   WaitUntil that already holds or a join on a routine that has ended.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

class Behaviour;
struct RoutineState;

// Waits a routine can co_await.
struct NextFrame {};   // after Update of the next frame
struct EndOfFrame {};  // after drawing, later in this same frame
struct FixedStep {};   // after the next fixed step's FixedUpdate
struct WaitForSeconds {
    float seconds = 0;  // game (scaled) time
};
struct WaitForSecondsRealtime {
    float seconds = 0;  // unscaled time
};
struct WaitUntil {
    std::function<bool()> predicate;  // checked at once, then once per frame after Update
};

enum class WaitKind { None, NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Until, Child, Join };

class Routine;

// A started routine, as StartCoroutine returns it. Copies refer to the same routine.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& State() const { return state_; }
    friend bool operator==(const Coroutine&, const Coroutine&) = default;

private:
    std::shared_ptr<RoutineState> state_;
};

struct RoutineState {
    enum class Status { Created, Running, Suspended, Done };
    std::coroutine_handle<> frame;
    Behaviour* owner = nullptr;
    std::shared_ptr<ObjectHandle> ownerHandle;
    Status status = Status::Created;
    bool stopRequested = false;
    WaitKind wait = WaitKind::None;
    uint64_t order = 0;  // start order, kept by every list of waiting routines
    double wakeTime = 0;
    std::function<bool()> predicate;
    int parkedFrame = 0;
    std::shared_ptr<RoutineState> child;   // started by this routine's co_await: it ends with this one
    std::weak_ptr<RoutineState> parent;    // the routine this one is a child of
    std::shared_ptr<RoutineState> joined;  // awaited by handle: another owner's, it runs on
    std::vector<std::weak_ptr<RoutineState>> joiners;  // routines waiting for this one's end by handle

    bool OwnerAlive() const { return ownerHandle && ownerHandle->object; }
    bool Finished() const { return status == Status::Done || stopRequested; }
};

namespace detail {
// Called by the awaiters; defined with the scheduler.
void ParkRoutine(const std::shared_ptr<RoutineState>& s, WaitKind kind, double seconds,
                 std::function<bool()> predicate);
std::coroutine_handle<> FinishRoutine(const std::shared_ptr<RoutineState>& s);
std::coroutine_handle<> StartChildRoutine(const std::shared_ptr<RoutineState>& parent,
                                          const std::shared_ptr<RoutineState>& child);
bool JoinRoutine(const std::shared_ptr<RoutineState>& waiter, const std::shared_ptr<RoutineState>& target);
void RoutineThrew(const std::shared_ptr<RoutineState>& s);
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        std::shared_ptr<RoutineState> state;
        WaitKind kind;
        double seconds = 0;
        std::function<bool()> predicate;
        bool await_ready() {
            // A routine stopped during this step goes no further, even past a wait that is already over.
            if (state->stopRequested) return false;
            if (kind == WaitKind::Until) return predicate && predicate();
            return false;
        }
        void await_suspend(std::coroutine_handle<>) {
            detail::ParkRoutine(state, kind, seconds, std::move(predicate));
        }
        void await_resume() { state->status = RoutineState::Status::Running; }
    };

    // Resumes a routine that waited for another one to end.
    struct AfterOtherRoutine {
        std::shared_ptr<RoutineState> state;
        void await_resume() {
            state->status = RoutineState::Status::Running;
            state->wait = WaitKind::None;
            state->child.reset();
            state->joined.reset();
        }
    };

    struct ChildAwaiter : AfterOtherRoutine {
        std::shared_ptr<RoutineState> child;
        bool await_ready() { return !state->stopRequested && !child; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) {
            return detail::StartChildRoutine(state, child);
        }
    };

    struct JoinAwaiter : AfterOtherRoutine {
        std::shared_ptr<RoutineState> target;
        bool await_ready() { return !state->stopRequested && (!target || target->Finished()); }
        bool await_suspend(std::coroutine_handle<>) { return detail::JoinRoutine(state, target); }
    };

    struct FinalAwaiter {
        std::shared_ptr<RoutineState> state;
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept {
            return detail::FinishRoutine(state);
        }
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

        Routine get_return_object() {
            state->frame = Handle::from_promise(*this);
            return Routine(Handle::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {state}; }
        void return_void() {}
        void unhandled_exception() { detail::RoutineThrew(state); }

        WaitAwaiter await_transform(NextFrame) { return {state, WaitKind::NextFrame, 0, nullptr}; }
        WaitAwaiter await_transform(EndOfFrame) { return {state, WaitKind::EndOfFrame, 0, nullptr}; }
        WaitAwaiter await_transform(FixedStep) { return {state, WaitKind::FixedStep, 0, nullptr}; }
        WaitAwaiter await_transform(WaitForSeconds w) {
            return {state, WaitKind::Seconds, w.seconds, nullptr};
        }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            return {state, WaitKind::RealSeconds, w.seconds, nullptr};
        }
        WaitAwaiter await_transform(WaitUntil w) {
            return {state, WaitKind::Until, 0, std::move(w.predicate)};
        }
        ChildAwaiter await_transform(Routine&& child) { return {{state}, child.Release()}; }
        JoinAwaiter await_transform(const Coroutine& other) { return {{state}, other.State()}; }
    };

    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    // Hands the frame over to the scheduler; the Routine is empty afterwards.
    std::shared_ptr<RoutineState> Release() {
        if (!h_) return nullptr;
        auto s = h_.promise().state;
        h_ = {};
        return s;
    }

private:
    explicit Routine(Handle h) : h_(h) {}
    void Destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

inline bool Coroutine::IsRunning() const {
    return state_ && !state_->Finished();
}

}  // namespace engine
