#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/anim/AnimationSystem.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Frame times are sums of float steps: a moment this close to the end of a step counts as reached.
constexpr double kEpsilon = 1e-6;
// Shorter looping clips play their events once per entry, so that a step cannot spin through passes.
constexpr double kShortestLoop = 1e-3;
// Enough for any test; a long interactive run keeps only the latest calls.
constexpr size_t kMaxCalls = 4096;
const std::string kNoState;

// Whether a clip event of the state may still fire in this step or a later one. A state that does not
// loop has passed its last event for good once its time is beyond it (FireEvents' own test): it then sits
// on its last frame without a call.
bool EventsAhead(const AnimatorStateData& st, double elapsed, bool fresh) {
    if (st.events.empty()) return false;
    if (fresh || (st.loop && st.length >= kShortestLoop)) return true;
    return std::any_of(st.events.begin(), st.events.end(),
                       [&](const AnimatorClipEvent& e) { return e.time > elapsed + kEpsilon; });
}
}  // namespace

struct Animator::Runtime {
    struct Loose {
        AnimatorParameterKind kind;
        double value;
    };
    bool bound = false;
    std::string boundName;
    std::shared_ptr<const AnimatorController> data;
    std::vector<std::vector<std::shared_ptr<StateHook>>> hooks;  // this animator's copies, per state
    // Per state: whether a hook of it has an update of its own to call.
    std::vector<char> updating;
    std::vector<double> params;                       // per controller parameter
    std::map<std::string, Loose, std::less<>> loose;  // kept without a controller
    int state = -1;
    double elapsed = 0;         // seconds in the state, scaled by the speeds
    bool fresh = true;          // not stepped since entering: events at time 0 still fire
    bool pendingEnter = false;  // the entry state's enter hooks wait for the first step
    uint64_t serial = 0;        // changes whenever a state is entered or the controller rebound
    uint64_t paramChanges = 0;  // changes whenever a parameter may have changed
    // Below this normalised time no transition out of the state can be taken, for the state and the
    // parameters as they were when it was worked out (most frames of most animators find none).
    double quietUntil = 0;
    uint64_t quietSerial = ~uint64_t{0};
    uint64_t quietParams = 0;
    bool everEnabled = false;
    std::vector<std::string> calls;
};

Animator::Animator() : run_(std::make_unique<Runtime>()) {}
Animator::~Animator() = default;

std::string Animator::Label() const {
    return "Animator on '" + (gameObject() ? gameObject()->Path() : std::string("?")) + "'";
}

[[gnu::always_inline]] inline void Animator::EnsureBound() const {
    // Asked on every step and every call (all of them in this file): the binding itself is out of line.
    const Runtime& r = *run_;
    if (!r.bound || r.boundName != controller) Bind();
}

void Animator::Bind() const {
    Runtime& r = *run_;
    r.bound = true;
    r.boundName = controller;
    r.data.reset();
    r.hooks.clear();
    r.updating.clear();
    r.params.clear();
    r.state = -1;
    ++r.serial;
    Engine* engine = Engine::TryCurrent();
    if (controller.empty() || !engine) return;
    r.data = engine->GetSystem<AnimationSystem>().LoadController(controller, Label());
    if (!r.data) return;
    r.hooks.resize(r.data->states.size());
    r.updating.assign(r.data->states.size(), false);
    for (size_t s = 0; s < r.data->states.size(); ++s)
        for (const StateHookDefinition& definition : r.data->states[s].hooks) {
            r.hooks[s].push_back(std::shared_ptr<StateHook>(definition.clone(*definition.prototype)));
            if (definition.updates) r.updating[s] = true;
        }
    StartOver();
}

void Animator::StartOver() const {
    Runtime& r = *run_;
    r.params.clear();
    for (const AnimatorParameter& p : r.data->parameters) {
        const bool flag = p.kind == AnimatorParameterKind::Bool || p.kind == AnimatorParameterKind::Trigger;
        r.params.push_back(flag ? (p.defaultValue != 0 ? 1.0 : 0.0) : static_cast<double>(p.defaultValue));
    }
    ++r.paramChanges;
    r.state = r.data->EntryState();
    r.elapsed = 0;
    r.fresh = true;
    r.pendingEnter = true;
    ++r.serial;
}

void Animator::Record(std::string call) {
    auto& calls = run_->calls;
    if (calls.size() >= kMaxCalls) calls.erase(calls.begin(), calls.begin() + kMaxCalls / 2);
    calls.push_back(std::move(call));
}

const std::vector<std::string>& Animator::calls() const {
    return run_->calls;
}
void Animator::ClearCalls() {
    run_->calls.clear();
}

void Animator::Play(const std::string& state) {
    Record("Play " + state);
    EnsureBound();
    if (!run_->data) return;
    const int s = run_->data->FindState(state);
    if (s < 0) {
        Log::Warning(Label() + ": no state '" + state + "' in controller '" + controller + "'");
        return;
    }
    EnterState(s);
}

void Animator::EnterState(int state) {
    Runtime& r = *run_;
    const uint64_t serial = ++r.serial;
    const int old = r.state;
    // The entry state counts as entered only once its enter hooks have run.
    const bool oldEntered = !r.pendingEnter;
    r.pendingEnter = false;
    if (old >= 0 && oldEntered && !CallHooks(old, HookCall::Exit, serial)) return;
    r.state = state;
    r.elapsed = 0;
    r.fresh = true;
    SetObjects(state);
    CallHooks(state, HookCall::Enter, serial);
}

void Animator::SetObjects(int state) {
    const AnimatorStateData& data = run_->data->states[static_cast<size_t>(state)];
    for (const AnimatorObjectActivity& o : data.objects) {
        if (Transform* t = transform()->Find(o.path))
            t->gameObject()->SetActive(o.active);
        else
            Log::Warning(Label() + ": state '" + data.name + "' shows or hides '" + o.path +
                         "', which is not below the animator");
    }
}

bool Animator::CallHooks(int state, HookCall call, uint64_t serial) {
    Runtime& r = *run_;
    for (size_t i = 0; i < r.hooks[state].size(); ++i) {
        // Held here: a hook that rebinds the animator must not free itself while it runs.
        std::shared_ptr<StateHook> hook = r.hooks[state][i];
        switch (call) {
            case HookCall::Enter:
                hook->OnStateEnter(*this);
                break;
            case HookCall::Update:
                hook->OnStateUpdate(*this);
                break;
            case HookCall::Exit:
                hook->OnStateExit(*this);
                break;
        }
        if (r.serial != serial) return false;
    }
    return true;
}

void Animator::Step(float deltaTime) {
    EnsureBound();
    Runtime& r = *run_;
    if (!r.data || r.state < 0) return;
    // Most states call nothing while they play: only their time moves.
    if (r.pendingEnter || r.updating[r.state] || EventsAhead(r.data->states[r.state], r.elapsed, r.fresh)) {
        StepCalling(deltaTime);
        return;
    }
    MoveTime(deltaTime);
    TransitionIfDue();
}

// Hooks and clip receivers may rebind the animator: the controller is held until the step is done.
void Animator::StepCalling(float deltaTime) {
    Runtime& r = *run_;
    const std::shared_ptr<const AnimatorController> data = r.data;
    const uint64_t serial = r.serial;
    if (r.pendingEnter) {
        r.pendingEnter = false;
        SetObjects(r.state);
        if (!CallHooks(r.state, HookCall::Enter, serial)) return;
    }
    const TimeStep moved = MoveTime(deltaTime);
    if (!data->states[r.state].events.empty() && !FireEvents(moved.from, moved.to, moved.inclusive, serial))
        return;
    if (r.updating[r.state] && !CallHooks(r.state, HookCall::Update, serial)) return;
    TransitionIfDue();
}

[[gnu::always_inline]] inline Animator::TimeStep Animator::MoveTime(float deltaTime) {
    Runtime& r = *run_;
    double step = static_cast<double>(deltaTime) * speed * r.data->states[r.state].speed;
    if (!(step > 0)) step = 0;
    const TimeStep moved{r.elapsed, r.elapsed + step, r.fresh};
    r.elapsed = moved.to;
    r.fresh = false;
    return moved;
}

[[gnu::always_inline]] inline void Animator::TransitionIfDue() {
    Runtime& r = *run_;
    if (r.quietSerial != r.serial || r.quietParams != r.paramChanges) {
        r.quietUntil = EarliestTransition();
        r.quietSerial = r.serial;
        r.quietParams = r.paramChanges;
    }
    // The same test as TakeTransition's exit time, against the earliest of them.
    if (NormalizedTime() + kEpsilon < r.quietUntil) return;
    TakeTransition();
}

// Called by StepCalling only, which holds the controller while a receiver may rebind the animator.
bool Animator::FireEvents(double from, double to, bool inclusive, uint64_t serial) {
    Runtime& r = *run_;
    const AnimatorStateData& st = r.data->states[r.state];
    auto inWindow = [&](double x) {
        return (inclusive ? x >= from - kEpsilon : x > from + kEpsilon) && x <= to + kEpsilon;
    };
    const double length = st.length;
    const bool loops = st.loop && length >= kShortestLoop;
    for (double pass = loops ? std::floor(from / length) : 0; !loops || pass * length <= to + kEpsilon;
         ++pass) {
        const double base = pass * length;
        for (const AnimatorClipEvent& e : st.events) {
            if (!inWindow(base + e.time)) continue;
            FireEvent(e);
            if (r.serial != serial) return false;
        }
        if (!loops) break;
    }
    return true;
}

void Animator::FireEvent(const AnimatorClipEvent& event) {
    // Handles, as a receiver may add components while it runs.
    std::vector<std::shared_ptr<ObjectHandle>> components;
    for (auto& c : gameObject()->components()) components.push_back(c->Handle());
    int receivers = 0;
    for (auto& h : components) {
        auto* c = static_cast<Component*>(h->object);
        if (!c) continue;
        if (auto* method = c->Type().FindMethod(event.method)) {
            ++receivers;
            (*method)(*c, event.arg);
        }
    }
    if (receivers == 0)
        Log::Error(Label() + ": clip event '" + event.method + "' of state '" + GetCurrentStateName() +
                   "' has no receiver");
}

[[gnu::always_inline]] inline double Animator::NormalizedTime() const {
    const Runtime& r = *run_;
    const double length = r.data->states[r.state].length;
    if (length > 0) return r.elapsed / length;
    return r.fresh ? 0.0 : 1.0;
}

bool Animator::Leaves(const AnimatorTransition& t) const {
    const Runtime& r = *run_;
    return t.fromState >= 0 || t.toState != r.state || t.canTransitionToSelf;
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    const Runtime& r = *run_;
    for (const AnimatorCondition& c : t.conditions) {
        const double v = r.params[c.parameterIndex];
        bool hold = true;
        switch (c.mode) {
            case AnimatorConditionMode::Equals:
                hold = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEquals:
                hold = v != c.threshold;
                break;
            case AnimatorConditionMode::Greater:
                hold = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                hold = v < c.threshold;
                break;
            case AnimatorConditionMode::IsTrue:
                hold = v != 0;
                break;
            case AnimatorConditionMode::IsFalse:
                hold = v == 0;
                break;
        }
        if (!hold) return false;
    }
    return true;
}

// Only time moves on while the state and the parameters stay: of the transitions whose conditions hold,
// the one with the earliest exit time is the first that can be taken (none without exit time: at once).
double Animator::EarliestTransition() const {
    const Runtime& r = *run_;
    const AnimatorController& data = *r.data;
    double earliest = std::numeric_limits<double>::infinity();
    for (int index : data.TransitionsFrom(r.state)) {
        const AnimatorTransition& t = data.transitions[index];
        if (!Leaves(t) || !ConditionsHold(t)) continue;
        if (!t.hasExitTime || std::isnan(t.exitTime)) return -std::numeric_limits<double>::infinity();
        earliest = std::min(earliest, static_cast<double>(t.exitTime));
    }
    return earliest;
}

// Called by TransitionIfDue only. The controller is held while the hooks of the states left and
// entered run, as they may rebind the animator.
void Animator::TakeTransition() {
    Runtime& r = *run_;
    const std::shared_ptr<const AnimatorController> hold = r.data;
    const AnimatorController& data = *hold;
    for (int index : data.TransitionsFrom(r.state)) {
        const AnimatorTransition& t = data.transitions[index];
        if (!Leaves(t)) continue;
        if (t.hasExitTime && NormalizedTime() + kEpsilon < t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        ++r.paramChanges;
        for (const AnimatorCondition& c : t.conditions)
            if (data.parameters[c.parameterIndex].kind == AnimatorParameterKind::Trigger)
                r.params[c.parameterIndex] = 0;
        EnterState(t.toState);
        return;
    }
}

int Animator::Parameter(const std::string& name, AnimatorParameterKind kind) const {
    const Runtime& r = *run_;
    const int index = r.data->FindParameter(name);
    if (index < 0) {
        Log::Warning(Label() + ": no parameter '" + name + "' in controller '" + controller + "'");
        return -1;
    }
    const AnimatorParameterKind actual = r.data->parameters[index].kind;
    auto flag = [](AnimatorParameterKind k) {
        return k == AnimatorParameterKind::Bool || k == AnimatorParameterKind::Trigger;
    };
    if (actual != kind && !(flag(actual) && flag(kind))) {
        Log::Warning(Label() + ": parameter '" + name + "' is of kind " + EnumName(actual) + ", not " +
                     EnumName(kind));
        return -1;
    }
    return index;
}

void Animator::SetParameter(const std::string& name, AnimatorParameterKind kind, double value) {
    EnsureBound();
    Runtime& r = *run_;
    if (!r.data) {
        r.loose[name] = {kind, value};
        return;
    }
    if (const int index = Parameter(name, kind); index >= 0) {
        r.params[index] = value;
        ++r.paramChanges;
    }
}

double Animator::GetParameter(const std::string& name, AnimatorParameterKind kind) const {
    EnsureBound();
    const Runtime& r = *run_;
    if (!r.data) {
        auto it = r.loose.find(name);
        return it == r.loose.end() ? 0.0 : it->second.value;
    }
    const int index = Parameter(name, kind);
    return index >= 0 ? r.params[index] : 0.0;
}

void Animator::SetTrigger(const std::string& name) {
    Record("SetTrigger " + name);
    SetParameter(name, AnimatorParameterKind::Trigger, 1);
}

void Animator::ResetTrigger(const std::string& name) {
    Record("ResetTrigger " + name);
    SetParameter(name, AnimatorParameterKind::Trigger, 0);
}

void Animator::SetInteger(const std::string& name, int value) {
    Record("SetInteger " + name + " " + std::to_string(value));
    SetParameter(name, AnimatorParameterKind::Int, value);
}

void Animator::SetFloat(const std::string& name, float value) {
    Record("SetFloat " + name + " " + NumberText(value));
    SetParameter(name, AnimatorParameterKind::Float, value);
}

void Animator::SetBool(const std::string& name, bool value) {
    Record("SetBool " + name + " " + BoolText(value));
    SetParameter(name, AnimatorParameterKind::Bool, value ? 1 : 0);
}

int Animator::GetInteger(const std::string& name) const {
    return static_cast<int>(GetParameter(name, AnimatorParameterKind::Int));
}

float Animator::GetFloat(const std::string& name) const {
    return static_cast<float>(GetParameter(name, AnimatorParameterKind::Float));
}

bool Animator::GetBool(const std::string& name) const {
    return GetParameter(name, AnimatorParameterKind::Bool) != 0;
}

const std::string& Animator::GetCurrentStateName() const {
    EnsureBound();
    const Runtime& r = *run_;
    return r.data && r.state >= 0 ? r.data->states[r.state].name : kNoState;
}

bool Animator::IsInState(const std::string& state) const {
    EnsureBound();
    return run_->data && run_->state >= 0 && GetCurrentStateName() == state;
}

float Animator::GetNormalizedTime() const {
    EnsureBound();
    return run_->data && run_->state >= 0 ? static_cast<float>(NormalizedTime()) : 0.0f;
}

float Animator::GetCurrentStateLength() const {
    EnsureBound();
    const Runtime& r = *run_;
    return r.data && r.state >= 0 ? r.data->states[r.state].length : 0.0f;
}

std::optional<float> Animator::GetStateLength(const std::string& state) const {
    EnsureBound();
    const Runtime& r = *run_;
    const int s = r.data ? r.data->FindState(state) : -1;
    if (s < 0) return std::nullopt;
    return r.data->states[s].length;
}

const AnimatorController* Animator::Controller() const {
    EnsureBound();
    return run_->data.get();
}

void Animator::Awake() {
    EnsureBound();
}

void Animator::OnEnable() {
    EnsureBound();
    Runtime& r = *run_;
    if (r.everEnabled && !keepStateOnDisable && r.data) StartOver();
    r.everEnabled = true;
    Engine::Current().GetSystem<AnimationSystem>().AddAnimator(*this);
}

void Animator::OnDisable() {
    if (Engine* engine = Engine::TryCurrent())
        if (auto* system = engine->FindSystem<AnimationSystem>()) system->RemoveAnimator(*this);
}

}  // namespace engine
