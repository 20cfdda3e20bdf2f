/*
 * Runs the game frame by frame: moves the clocks, calls components and hooks in a fixed order,
 * then carries out queued destroys and scene work. Starts, invokes and destroys wait in queues as
 * object handles, so a target that is gone by its turn is passed over. Each call list pairs
 * component pointers with one bit apiece, and a component stores its index in each list, so a
 * change of state reaches its bit without a search. A new engine becomes the current one, and its
 * destructor puts the previous one back.
 */
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <typeinfo>

#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
// A long stall (a debugger, a slow disk) must not make the game jump ahead.
constexpr double kMaxRealDelta = 1.0 / 3.0;

// The steady clock does not jump when the system's time is set, so the gap between two readings is
// real elapsed time.
double RealSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options) : options_(std::move(options)) {
    // Set before the scene manager is made, so that code its constructor reaches can already find
    // this engine.
    previous_ = current_;
    current_ = this;
    scenes_ = std::make_unique<SceneManager>(*this);
}

// Objects go first, while the routines, hooks and systems still stand. current_ is restored last,
// so destructors that ask for the engine still get this one. Nested engines must go in the reverse
// order of their making, since previous_ is a plain pointer.
Engine::~Engine() {
    scenes_->UnloadAll();
    ProcessDestroys();
    scheduler_.Clear();
    scenes_.reset();
    for (auto& phase : hooks_) phase.clear();
    // One at a time: a system's destructor that asks for another finds it or nothing.
    while (!systems_.empty()) systems_.pop_back();
    current_ = previous_;
}

void Engine::SetTargetFrameRate(int fps) {
    options_.targetFrameRate = fps > 0 ? fps : 30;
}

void Engine::AdvanceClock() {
    // Options can bring in a rate that SetTargetFrameRate never checked, so zero or less is taken
    // as 1 here.
    double step = 1.0 / std::max(1, options_.targetFrameRate);
    if (options_.realTime) {
        double now = RealSeconds();
        // The first frame has no earlier reading and keeps the nominal step. Later, a gap of 2 s
        // counts as a third of a second.
        if (lastRealSeconds_ >= 0) step = std::clamp(now - lastRealSeconds_, 0.0, kMaxRealDelta);
        lastRealSeconds_ = now;
    }
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(step);
    time_.unscaledTime += step;
    // Only the game clock is scaled: at timeScale 0 it stands still while the frame count and the
    // unscaled time go on.
    time_.deltaTime = static_cast<float>(step * time_.timeScale);
    time_.time += step * time_.timeScale;
}

void Engine::RunFrame() {
    // Restored at the end, so a frame of one engine can be run from inside another's.
    Engine* outer = current_;
    current_ = this;
    AdvanceClock();
    const double step = time_.fixedDeltaTime;
    // The epsilon keeps a quotient just under a whole number from losing a step when cut to int. A
    // step longer than the cap, such as 0.25 s, still gets one run per frame.
    const int maxSteps = std::max(1, static_cast<int>(kMaxFixedTimePerFrame / step + kTimeEpsilon));
    // With frames of 1/30 s and steps of 0.02 s, the first frame runs one step (to 0.02) and the
    // second two (to 0.06, with time at 0.0667).
    for (int steps = 0; time_.fixedTime + step <= time_.time + kTimeEpsilon; ++steps) {
        if (steps == maxSteps) {
            // Skips whole steps only, so the remainder carries over. If time is 0.333 and five
            // steps have brought fixedTime to 0.1, eleven more are skipped and it lands on 0.32.
            time_.fixedTime += std::floor((time_.time + kTimeEpsilon - time_.fixedTime) / step) * step;
            break;
        }
        time_.fixedTime += step;
        time_.inFixedStep = true;
        ForEachUpdatable<&Component::FixedUpdate>(kFixedUpdateCalls);
        scheduler_.ResumeFixedStep();
        RunHooks(FramePhase::FixedStep);
        time_.inFixedStep = false;
    }
    RunHooks(FramePhase::Input);
    // After the fixed steps and before Update: a component still waiting here got no FixedUpdate
    // this frame, and its Start precedes its first Update.
    RunStarts();
    ForEachUpdatable<&Component::Update>(kUpdateCalls);
    scheduler_.ResumeAfterUpdate();
    RunHooks(FramePhase::AfterUpdate);
    RunInvokes();
    ForEachUpdatable<&Component::LateUpdate>(kLateUpdateCalls);
    RunHooks(FramePhase::Draw);
    scheduler_.ResumeEndOfFrame();
    ProcessDestroys();
    scenes_->Update();
    RunMainThreadQueue();
    RunHooks(FramePhase::MainThread);
    current_ = outer;
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) RunFrame();
}

void Engine::Halt(const std::string& reason) {
    if (haltReason_.empty()) haltReason_ = reason;
    quitRequested_ = true;
}

// Measured on the unscaled clock, so it also ends while timeScale is 0.
void Engine::RunFor(double seconds) {
    double target = time_.unscaledTime + seconds;
    while (time_.unscaledTime + kTimeEpsilon < target && !quitRequested_) RunFrame();
}

bool Engine::RunUntil(const std::function<bool()>& done, double limitSeconds) {
    double limit = time_.unscaledTime + limitSeconds;
    while (!done()) {
        // Tested after done(), so a condition met by the very last frame still counts as success.
        if (time_.unscaledTime + kTimeEpsilon >= limit || quitRequested_) return false;
        RunFrame();
    }
    return true;
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    hooks_[static_cast<size_t>(phase)].push_back(
        {nextHookId_, std::make_unique<std::function<void()>>(std::move(hook))});
    return nextHookId_++;
}

void Engine::RemoveHook(int id) {
    for (auto& phase : hooks_)
        for (auto it = phase.begin(); it != phase.end(); ++it) {
            // A hook retired during a run keeps its id in the list until the places are closed;
            // the test on run stops a second removal from retiring it again.
            if (it->id != id || !it->run) continue;
            if (hooksRunning_ == 0) {
                phase.erase(it);
            } else {
                // A hook may remove itself: it is freed, and its place closed, once no hook runs.
                retiredHooks_.push_back(std::move(it->run));
            }
            return;
        }
}

void Engine::RunHooks(FramePhase phase) {
    const std::vector<Hook>& hooks = hooks_[static_cast<size_t>(phase)];
    ++hooksRunning_;
    // The size is read on every turn, so a hook added to this phase by a running hook gets its
    // call in the same pass.
    for (size_t i = 0; i < hooks.size(); ++i)
        if (const auto& run = hooks[i].run) (*run)();
    // A count and not a flag, because a hook can set off another run of hooks; only the outermost
    // one closes the places.
    if (--hooksRunning_ > 0 || retiredHooks_.empty()) return;
    retiredHooks_.clear();
    for (auto& list : hooks_) std::erase_if(list, [](const Hook& h) { return !h.run; });
}

void Engine::Post(std::function<void()> work) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(work));
    anyPosted_.store(true, std::memory_order_release);
}

void Engine::RunMainThreadQueue() {
    // Most frames nothing was posted: they pass without taking the lock.
    if (!anyPosted_.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> work;
    // The emptied list of an earlier pass goes in and becomes the new posted_, so its room is used
    // again.
    work.swap(sparePosted_);
    {
        // Held for the swap alone: work that posts more does not block on this lock, and what it
        // posts runs in the next pass.
        std::lock_guard lock(postMutex_);
        work.swap(posted_);
        // Relaxed is enough, since setting and clearing both happen under the mutex.
        anyPosted_.store(false, std::memory_order_relaxed);
    }
    for (auto& w : work) w();
    work.clear();
    sparePosted_.swap(work);
}

void Engine::RegisterComponent(Component* c) {
    static_assert(std::tuple_size_v<decltype(c->callIndex_)> == kCallLists);
    // An exact type match. Transforms join no list, so they get no application events either.
    if (typeid(*c) == typeid(Transform)) return;
    const ComponentType& type = c->Type();
    Join(kLiveCalls, c);
    if (type.hasFixedUpdate) Join(kFixedUpdateCalls, c);
    if (type.hasUpdate) Join(kUpdateCalls, c);
    if (type.hasLateUpdate) Join(kLateUpdateCalls, c);
}

void Engine::Join(CallList list, Component* c) {
    Calls& calls = calls_[list];
    const size_t index = calls.members.size();
    c->callIndex_[list] = index;
    calls.members.push_back(c);
    // One word serves 64 members: index 64 opens the second word and uses its bit 0.
    if (index % 64 == 0) calls.callable.push_back(0);
    calls.Mark(index, c->started_ && c->enabledInEngine_);
}

void Engine::NoteCallable(Component* c) {
    const bool callable = c->started_ && c->enabledInEngine_;
    for (size_t list = 0; list < kCallLists; ++list) {
        Calls& calls = calls_[list];
        const size_t index = c->callIndex_[list];
        // The index counts only when the place it names holds this very component; one without its
        // own Update, say, is not in that list.
        if (index < calls.members.size() && calls.members[index] == c) calls.Mark(index, callable);
    }
}

void Engine::UnregisterComponent(Component* c) {
    for (size_t list = 0; list < kCallLists; ++list) {
        Calls& calls = calls_[list];
        size_t& index = c->callIndex_[list];
        if (index < calls.members.size() && calls.members[index] == c) {
            calls.members[index] = nullptr;
            // ForEachUpdatable calls through the pointer without a null test, so clearing the bit
            // is what keeps it off the hole.
            calls.Mark(index, false);
            calls.holes = true;
        }
        index = Component::kNoCall;
    }
}

void Engine::CloseHoles() {
    for (size_t list = 0; list < kCallLists; ++list) {
        Calls& calls = calls_[list];
        if (!calls.holes) continue;
        std::erase(calls.members, nullptr);
        // Rounded up to whole words: 64 members need one, 65 need two. Erasing moved the members,
        // so each index and bit is set afresh below.
        calls.callable.assign((calls.members.size() + 63) / 64, 0);
        for (size_t i = 0; i < calls.members.size(); ++i) {
            Component* c = calls.members[i];
            c->callIndex_[list] = i;
            calls.Mark(i, c->started_ && c->enabledInEngine_);
        }
        calls.holes = false;
    }
}

template <void (Component::*Call)()>
void Engine::ForEachUpdatable(CallList list) {
    // A call may change any member's bit or add members: the word is read again after each call, from
    // the next member on.
    const Calls& calls = calls_[list];
    for (size_t w = 0; w < calls.callable.size(); ++w)
        for (uint64_t word = calls.callable[w]; word != 0;) {
            const int bit = std::countr_zero(word);
            (calls.members[w * 64 + static_cast<size_t>(bit)]->*Call)();
            // Keeps only the bits above the one just called: after bit 1, the mask starts at bit
            // 2. Bit 63 is set apart because shifting by 64 is undefined. A member enabled during
            // the walk is therefore called now if it lies ahead, and next time if it lies behind.
            word = bit == 63 ? 0 : calls.callable[w] & (~uint64_t{0} << (bit + 1));
        }
}

void Engine::QueueStart(Component* c) {
    pendingStart_.push_back(c->Handle());
}

void Engine::RunStarts() {
    // Objects made during a Start get theirs in the same pass, before any Update.
    while (!pendingStart_.empty()) {
        std::vector<std::shared_ptr<ObjectHandle>> batch;
        batch.swap(pendingStart_);
        // Starts queued from here on go into the spare list, leaving the batch being walked
        // untouched.
        pendingStart_.swap(spareStarts_);
        for (auto& h : batch) {
            auto* c = static_cast<Component*>(h->object);
            if (!c) continue;
            // Cleared before the tests below, so a component found disabled no longer counts as
            // queued.
            c->startQueued_ = false;
            if (c->started_ || !c->enabledInEngine_) continue;
            c->started_ = true;
            NoteCallable(c);
            c->Start();
        }
        batch.clear();
        spareStarts_.swap(batch);
    }
}

void Engine::QueueDestroy(Object* o, float delay) {
    if (!o) return;
    // Marked at once when there is no delay, though the object stays in place until
    // ProcessDestroys; a delayed one is marked when it falls due.
    if (auto* go = dynamic_cast<GameObject*>(o); go && delay <= 0) go->destroyQueued_ = true;
    // Undelayed entries get -1, which is already past. Delays run on the scaled clock, so they
    // wait while timeScale is 0.
    pendingDestroy_.push_back({o->Handle(), delay > 0 ? time_.time + delay : -1.0});
}

void Engine::ProcessDestroys() {
    // Those not due yet move to the front, in order; a destroy may queue more, which this pass takes too.
    size_t later = 0;
    for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
        // A copy, because a destroy may queue more and move the list's entries.
        PendingDestroy d = pendingDestroy_[i];
        if (!d.target->object) continue;
        if (d.due > time_.time + kTimeEpsilon) {
            pendingDestroy_[later++] = std::move(d);
            continue;
        }
        Object* o = d.target->object;
        if (auto* go = dynamic_cast<GameObject*>(o)) {
            go->destroyQueued_ = true;
            Lifecycle::Retire(*go);
            // The parent's list, or the scene's roots for an object without a parent, holds the
            // object; erasing its entry lets go of it.
            auto& owner = go->parent_ ? go->parent_->children_ : SceneManager::RootsOf(*go->scene_);
            auto it = std::find_if(owner.begin(), owner.end(), [go](auto& p) { return p.get() == go; });
            if (it != owner.end()) owner.erase(it);
            ComponentIndex::Changed();
        } else if (auto* c = dynamic_cast<Component*>(o)) {
            if (typeid(*c) == typeid(Transform)) {
                Log::Error("Destroying the transform of '" + c->gameObject()->Path() + "' is not allowed");
                // The entry is not among those kept, so the refused request is dropped and not
                // tried again.
                continue;
            }
            Lifecycle::Retire(*c);
            auto& comps = c->gameObject()->components_;
            auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
            if (it != comps.end()) comps.erase(it);
        }
    }
    pendingDestroy_.resize(later);
    CloseHoles();
}

void Engine::QueueInvoke(Component* c, std::string method, float delay) {
    invocations_.push_back({c->Handle(), std::move(method), time_.time + delay, nextInvocation_++});
}

void Engine::RunInvokes() {
    if (invocations_.empty()) return;
    std::vector<Invocation> due;
    due.swap(spareDueInvocations_);
    // Those not due yet move to the front, in order.
    size_t later = 0;
    for (size_t i = 0; i < invocations_.size(); ++i) {
        Invocation& inv = invocations_[i];
        if (!inv.target->object) continue;
        // Due calls are moved out before any runs, so an Invoke made by one of them waits for the
        // next pass even with no delay. An entry already in its place is not moved onto itself,
        // which could empty it.
        if (inv.due <= time_.time + kTimeEpsilon)
            due.push_back(std::move(inv));
        else if (later++ != i)
            invocations_[later - 1] = std::move(inv);
    }
    invocations_.resize(later);
    if (due.size() > 1)
        std::stable_sort(due.begin(), due.end(), [](const Invocation& a, const Invocation& b) {
            // Earliest due time first, then the order of queueing: calls due at 1.0 and 0.5 in the
            // same frame run as 0.5, 1.0.
            return a.due < b.due || (a.due == b.due && a.order < b.order);
        });
    for (auto& inv : due) {
        // Looked up again at its turn, since the calls before it may have ended the target.
        auto* c = static_cast<Component*>(inv.target->object);
        if (!c) continue;
        if (auto* m = c->Type().FindMethod(inv.method))
            (*m)(*c, MethodArg{});
        else
            Log::Error("Trying to Invoke method: " + c->Type().name + "." + inv.method +
                       " couldn't be called.");
    }
    due.clear();
    spareDueInvocations_.swap(due);
}

template <class Fn>
void Engine::ForEachLiveComponent(Fn&& fn) {
    const auto& members = calls_[kLiveCalls].members;
    // Walked by index because a call may add members, which are then reached too. Only the enabled
    // state is asked for, so a component can get these events before its Start.
    for (size_t i = 0; i < members.size(); ++i)
        if (Component* c = members[i]; c && c->enabledInEngine_) fn(*c);
}

void Engine::SendApplicationPause(bool paused) {
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachLiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
