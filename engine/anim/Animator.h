#pragma once
// Runs the state machine of content/animators/<controller>.json on its object (one layer).
//
// Each frame, after Update, an enabled animator steps by the frame's delta time: the state's time
// advances (times `speed` and the state's speed); the clip events passed fire, each once per pass of
// the clip; the state's update hooks run; then the first transition whose exit time is reached and whose
// conditions hold moves to its target: exit hooks of the old state, then enter hooks of the new one, which
// starts at time 0. The entry state's enter hooks run on the first step. Triggers are consumed by the
// transition that uses them. A non-looping state with no way out stays on its last frame. A clip event
// calls its registered method on every component of the object that has it; none is an error in the log.
//
// Without a controller, or with one that could not be read, an animator keeps its parameters and
// records the calls made to it, and does nothing else. Every call is recorded ("SetTrigger Spawn",
// "SetInteger State 2", "Play Korvan_Idle") for tests to read.
//
// Disabling an animator and enabling it again starts it over from the entry state with the parameters'
// defaults, unless keepStateOnDisable is set.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    std::string controller;  // a name in content/animators/; empty: a recording animator
    float speed = 1;
    bool keepStateOnDisable = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("controller", controller);
        v("speed", speed);
        v("keepStateOnDisable", keepStateOnDisable);
    }

    Animator();
    ~Animator() override;

    // Leaves the current state (exit hooks) and enters this one at time 0 (enter hooks) before returning,
    // also when it is the current one.
    void Play(const std::string& state);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value);
    // 0 or false for an unknown parameter (logged when a controller is loaded).
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    // Also tells whether a trigger is set.
    bool GetBool(const std::string& name) const;

    // Empty without a controller.
    const std::string& GetCurrentStateName() const;
    bool IsInState(const std::string& state) const;
    // Time in the current state over its clip length; counts on past 1 (a looping state's whole part is
    // the loops done).
    float GetNormalizedTime() const;
    // Seconds of the current state's clip; 0 without a controller.
    float GetCurrentStateLength() const;
    std::optional<float> GetStateLength(const std::string& state) const;
    // The controller read for this animator, null when there is none.
    const AnimatorController* Controller() const;

    const std::vector<std::string>& calls() const;
    void ClearCalls();

    // One step of the state machine; the animation system calls it once per frame. A recording animator
    // has nothing to step (whatever asks it anything binds it first).
    void Advance(float deltaTime) {
        if (!controller.empty()) Step(deltaTime);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Runtime;
    enum class HookCall { Enter, Update, Exit };
    void EnsureBound() const;
    [[gnu::noinline]] void Bind() const;
    void StartOver() const;
    void Record(std::string call);
    void EnterState(int state);
    // The objects the state shows or hides, as it is entered.
    void SetObjects(int state);
    // False when the state changed while the hooks ran (a hook called Play).
    bool CallHooks(int state, HookCall call, uint64_t serial);
    bool FireEvents(double from, double to, bool inclusive, uint64_t serial);
    void FireEvent(const AnimatorClipEvent& event);
    struct TimeStep {
        double from, to;
        bool inclusive;  // the state was just entered: events at its start fire
    };
    void Step(float deltaTime);
    void StepCalling(float deltaTime);
    TimeStep MoveTime(float deltaTime);
    void TransitionIfDue();
    [[gnu::noinline]] void TakeTransition();
    // Not an any-state transition into the current state that may not go to itself.
    bool Leaves(const AnimatorTransition& t) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    [[gnu::noinline]] double EarliestTransition() const;
    double NormalizedTime() const;
    std::string Label() const;
    // Index of a controller parameter of this kind; -1 (logged) otherwise.
    int Parameter(const std::string& name, AnimatorParameterKind kind) const;
    void SetParameter(const std::string& name, AnimatorParameterKind kind, double value);
    double GetParameter(const std::string& name, AnimatorParameterKind kind) const;

    // Bound lazily on first use, so that the const queries can bind too.
    std::unique_ptr<Runtime> run_;
};

}  // namespace engine
