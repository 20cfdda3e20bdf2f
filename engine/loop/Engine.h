#pragma once
#include <array>
#include <atomic>
#include <cassert>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/loop/Scheduler.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeSlot.h"

namespace engine {

class Component;
class GameObject;
class Object;
class SceneManager;

struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    double fixedTime = 0;
    int frameCount = 0;
    bool inFixedStep = false;
};

// Points of the frame where other parts of the engine (input, animation, drawing, services) run.
enum class FramePhase { FixedStep, Input, AfterUpdate, Draw, MainThread };
inline constexpr size_t kFramePhases = 5;

// A per-engine service of the layer (animation, audio, input...). Made on first use by GetSystem,
// it installs its frame hooks in its constructor and lives as long as the engine.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
};

// The frame loop and everything that lives as long as it: scenes, routines, time and lifecycle queues.
// One engine is current at a time; tests make their own.
class Engine {
public:
    struct Options {
        bool realTime = false;  // the interactive program; everything else runs on simulated time
        int targetFrameRate = 30;
        std::string contentDir = KORVAN_CONTENT_DIR;
    };
    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Inline: behaviours and engine systems ask for it many times a frame.
    static Engine& Current() {
        assert(current_ && "no engine is running");
        return *current_;
    }
    static Engine* TryCurrent() { return current_; }

    // Fixed steps in one frame cover at most this much game time (5 steps of 0.02 s). After a stall
    // the fixed clock drops what it could not cover instead of catching up over the next frames.
    static constexpr double kMaxFixedTimePerFrame = 0.1;

    // One frame: the clock; fixed steps (FixedUpdate, their routines, the fixed-step hooks), capped as
    // above; input; Start of new components; Update; routines after Update; animation and the other
    // after-update hooks; delayed invokes; LateUpdate; drawing; end-of-frame routines; destroys;
    // scene loads and unloads; work posted for the main thread.
    void RunFrame();
    // These stop early once quit is requested.
    void RunFrames(int count);
    // Runs frames until at least `seconds` of game time have passed.
    void RunFor(double seconds);
    // Runs frames until done() holds (checked before each frame); false when the limit passed first.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds);

    TimeState& GetTime() { return time_; }
    const Options& GetOptions() const { return options_; }
    int targetFrameRate() const { return options_.targetFrameRate; }
    void SetTargetFrameRate(int fps);
    bool IsRealTime() const { return options_.realTime; }
    SceneManager& Scenes() { return *scenes_; }
    Scheduler& Routines() { return scheduler_; }

    template <class S>
    S& GetSystem() {
        if (S* found = FindSystem<S>()) return *found;
        const size_t slot = TypeSlot<EngineSystem>::Of<S>();
        auto made = std::make_unique<S>(*this);  // its constructor may make other systems
        S& system = *made;
        if (systems_.size() <= slot) systems_.resize(slot + 1);
        systems_[slot] = std::move(made);
        return system;
    }
    template <class S>
    S* FindSystem() const {
        const size_t slot = TypeSlot<EngineSystem>::Of<S>();
        return slot < systems_.size() ? static_cast<S*>(systems_[slot].get()) : nullptr;
    }

    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);
    // Queues work for the main thread; it runs at the end of a frame. Safe from any thread.
    void Post(std::function<void()> work);

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Ends the run on content the game cannot go on without (a scene or table that does not load):
    // quit is requested without the quit handlers, so nothing is saved. The first reason is kept for
    // the program to report.
    void Halt(const std::string& reason);
    const std::string& HaltReason() const { return haltReason_; }

    // Lifecycle bookkeeping, used by objects and scenes.
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void QueueStart(Component* c);
    // The component's started or enabled state changed: its marks in the call lists follow.
    void NoteCallable(Component* c);
    void QueueDestroy(Object* o, float delay);
    void QueueInvoke(Component* c, std::string method, float delay);
    void ProcessDestroys();

private:
    // A phase's hooks have a list of their own, in the order they were added. The function is held apart,
    // so that it stays where it is while it runs, whatever its list does; one removed while hooks run
    // leaves an empty place, closed once none runs, so that the others keep their turn.
    struct Hook {
        int id;
        std::unique_ptr<std::function<void()>> run;
    };
    struct PendingDestroy {
        std::shared_ptr<ObjectHandle> target;
        double due;
    };
    struct Invocation {
        std::shared_ptr<ObjectHandle> target;
        std::string method;
        double due;
        uint64_t order;
    };
    // The components that get a call, in the order they woke: every live one (the application's
    // events), and those whose type has its own FixedUpdate, Update or LateUpdate. A component that
    // goes leaves a hole that the end of the frame closes, so calls may remove components while a
    // list is walked. Beside the members, a bit for each that is started and enabled, so that a walk
    // passes the disabled ones 64 at a time without reading them.
    enum CallList : size_t { kLiveCalls, kFixedUpdateCalls, kUpdateCalls, kLateUpdateCalls, kCallLists };
    struct Calls {
        std::vector<Component*> members;
        std::vector<uint64_t> callable;
        bool holes = false;
        void Mark(size_t index, bool on) {
            const uint64_t bit = uint64_t{1} << (index % 64);
            if (on)
                callable[index / 64] |= bit;
            else
                callable[index / 64] &= ~bit;
        }
    };
    void AdvanceClock();
    void RunHooks(FramePhase phase);
    void Join(CallList list, Component* c);
    void CloseHoles();
    template <void (Component::*Call)()>
    void ForEachUpdatable(CallList list);
    void RunStarts();
    void RunInvokes();
    void RunMainThreadQueue();
    template <class Fn>
    void ForEachLiveComponent(Fn&& fn);

    Options options_;
    TimeState time_;
    double lastRealSeconds_ = -1;
    std::unique_ptr<SceneManager> scenes_;
    Scheduler scheduler_;
    static inline Engine* current_ = nullptr;
    std::array<std::vector<Hook>, kFramePhases> hooks_;
    std::vector<std::unique_ptr<std::function<void()>>> retiredHooks_;  // removed while hooks ran
    int hooksRunning_ = 0;
    std::vector<std::unique_ptr<EngineSystem>> systems_;  // by TypeSlot<EngineSystem>
    int nextHookId_ = 1;
    std::array<Calls, kCallLists> calls_;
    // The spare lists keep the room of the last pass, so that a frame allocates nothing for them.
    std::vector<std::shared_ptr<ObjectHandle>> pendingStart_;
    std::vector<std::shared_ptr<ObjectHandle>> spareStarts_;
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<Invocation> invocations_;
    std::vector<Invocation> spareDueInvocations_;
    uint64_t nextInvocation_ = 0;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::atomic<bool> anyPosted_{false};
    std::vector<std::function<void()>> sparePosted_;
    bool quitRequested_ = false;
    std::string haltReason_;
    Engine* previous_ = nullptr;
};

}  // namespace engine
