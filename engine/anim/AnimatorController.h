#pragma once
// An animator's state machine as read from content/animators/<name>.json:
//   {"parameters": [{"name": "State", "kind": "Int", "default": 0}, {"name": "Hit", "kind": "Trigger"}],
//    "entry": "Idle",
//    "states": [{"name": "Idle", "length": 1, "loop": true},
//               {"name": "Attack", "length": 0.5, "events": [{"time": 0.25, "method": "OnHit", "int": 2}],
//                "hooks": [{"type": "PlaySound", "sound": 3}],
//                "objects": [{"path": "Burst", "active": true}]}],
//    "transitions": [{"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Hit"}]},
//                    {"from": "Attack", "to": "Idle", "exitTime": 1},
//                    {"from": "*", "to": "Idle", "conditions": [{"parameter": "State", "mode": "Equals",
//                                                               "threshold": 0}]}]}
// "from": "*" is any state. A clip event carries at most one of "int", "float", "string" and "bool". Giving
// "exitTime" implies "hasExitTime". Conditions: Int Equals/NotEquals/Greater/Less, Float Greater/Less,
// Bool IsTrue/IsFalse, Trigger IsTrue (the default mode).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/StateHook.h"
#include "engine/object/ComponentType.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

enum class AnimatorParameterKind { Int, Float, Bool, Trigger };
enum class AnimatorConditionMode { Equals, NotEquals, Greater, Less, IsTrue, IsFalse };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Int;
    float defaultValue = 0;  // a bool or trigger is set when not 0

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("kind", kind);
        v("default", defaultValue);
    }
};

// Calls a registered method of the components of the animator's object when the clip passes `time`.
struct AnimatorClipEvent {
    float time = 0;
    std::string method;
    int intArg = 0;
    float floatArg = 0;
    std::string stringArg;
    bool boolArg = false;
    MethodArg arg;  // set on load from whichever argument member was given

    template <class V>
    void Reflect(V& v) {
        v("time", time);
        v("method", method);
        v("int", intArg);
        v("float", floatArg);
        v("string", stringArg);
        v("bool", boolArg);
    }
};

// An object below the animator's that the state shows or hides as it is entered, as a clip that animates
// the object's activity would.
struct AnimatorObjectActivity {
    std::string path;  // from the animator's object, "Panel/Title"
    bool active = true;

    template <class V>
    void Reflect(V& v) {
        v("path", path);
        v("active", active);
    }
};

// A hook as read from the file; each animator works on its own copy of the prototype.
struct StateHookDefinition {
    std::string typeName;
    // Kept with the definition, so that registering the name again later cannot pair it with another type.
    std::function<std::unique_ptr<StateHook>(const StateHook&)> clone;
    std::shared_ptr<const StateHook> prototype;
    bool updates = true;  // as its type says
};

struct AnimatorStateData {
    std::string name;
    float length = 1;  // seconds of the clip; 0 ends at once
    bool loop = false;
    float speed = 1;
    std::vector<AnimatorClipEvent> events;   // in time order after loading
    std::vector<StateHookDefinition> hooks;  // read separately: each has a type of its own
    std::vector<AnimatorObjectActivity> objects;  // set on entering, before the enter hooks

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("length", length);
        v("loop", loop);
        v("speed", speed);
        v("events", events);
        v("objects", objects);
    }
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::IsTrue;
    float threshold = 0;
    int parameterIndex = -1;  // resolved on load

    template <class V>
    void Reflect(V& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }
};

struct AnimatorTransition {
    std::string from;  // a state name, or "*" for any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state, loops counted (2.5: halfway through its third loop); the
    // transition fires only once it is reached.
    float exitTime = 1;
    // An any-state transition into the current state is skipped unless this is set.
    bool canTransitionToSelf = false;
    int fromState = -1;  // resolved on load; -1 for any state
    int toState = -1;

    template <class V>
    void Reflect(V& v) {
        v("from", from);
        v("to", to);
        v("conditions", conditions);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
        v("canTransitionToSelf", canTransitionToSelf);
    }
};

class AnimatorController {
public:
    static constexpr std::string_view kAnyState = "*";

    std::vector<AnimatorParameter> parameters;
    std::string entry;  // the first state when empty
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransition> transitions;

    template <class V>
    void Reflect(V& v) {
        v("parameters", parameters);
        v("entry", entry);
        v("states", states);
        v("transitions", transitions);
    }

    // Reads and checks a controller. On failure: null, and one message "field: problem" in error.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string& error);

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    int EntryState() const { return entryState_; }
    // Transitions that may leave the state: any-state ones first, then its own, each in file order.
    const std::vector<int>& TransitionsFrom(int state) const { return outgoing_[state]; }

private:
    bool Resolve(std::string& error);
    int entryState_ = 0;
    std::vector<std::vector<int>> outgoing_;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AnimatorParameterKind, {engine::AnimatorParameterKind::Int, "Int"},
                  {engine::AnimatorParameterKind::Float, "Float"},
                  {engine::AnimatorParameterKind::Bool, "Bool"},
                  {engine::AnimatorParameterKind::Trigger, "Trigger"});
ENGINE_ENUM_NAMES(engine::AnimatorConditionMode, {engine::AnimatorConditionMode::Equals, "Equals"},
                  {engine::AnimatorConditionMode::NotEquals, "NotEquals"},
                  {engine::AnimatorConditionMode::Greater, "Greater"},
                  {engine::AnimatorConditionMode::Less, "Less"},
                  {engine::AnimatorConditionMode::IsTrue, "IsTrue"},
                  {engine::AnimatorConditionMode::IsFalse, "IsFalse"});
