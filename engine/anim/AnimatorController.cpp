/*
 * Turns the text of an animator controller file into a checked state machine that animators can
 * run by index. Parse takes the hook lists out of the JSON, reads the rest strictly into the
 * reflected fields, then puts back what that read can't settle: the hooks, the argument of each
 * clip event and an implied exit time. Resolve comes last, checking the result and turning names
 * into indexes and per-state transition lists. The first problem found ends the parse with a null
 * result and a message giving the place in the file.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonParse.h"

namespace engine {

namespace {
using nlohmann::json;

std::string At(std::string_view list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// A hook list, taken out of its state before the strict read: each hook is read by its own type.
bool ReadHooks(const json& list, const std::string& path, std::vector<StateHookDefinition>& out,
               std::string& error) {
    // The comma expression assigns the message first and then yields false as the return value;
    // the returns below and in Parse work the same way.
    if (!list.is_array()) return error = path + ": expected an array", false;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = path + "[" + std::to_string(i) + "]";
        const json& item = list[i];
        if (!item.is_object()) return error = at + ": expected an object", false;
        auto type = item.find("type");
        if (type == item.end() || !type->is_string())
            return error = at + ".type: missing hook type name", false;
        const StateHookType* hookType = AnimationSystem::FindHookType(type->get<std::string>());
        if (!hookType)
            return error = at + ".type: unknown hook type '" + type->get<std::string>() + "'", false;
        // The hook type's strict read should see only the hook's own fields, so the type name is
        // removed from a copy and the list itself stays as it was.
        json fields = item;
        fields.erase("type");
        // This instance is a prototype holding the values from the file. Animator::Bind clones it
        // for each animator, so hooks of different animators don't share state.
        std::shared_ptr<StateHook> hook = hookType->create();
        JsonReadContext ctx;
        ctx.strict = true;
        hookType->readFields(*hook, fields, ctx, at);
        if (!ctx.errors.empty()) return error = ctx.errors.front(), false;
        out.push_back({hookType->name, hookType->clone, std::move(hook), hookType->updates});
    }
    return true;
}

// Equality is refused for Float parameters, and a Trigger can only be tested for being set, as
// taking the transition is what resets it.
bool ConditionFits(AnimatorConditionMode mode, AnimatorParameterKind kind) {
    using M = AnimatorConditionMode;
    switch (kind) {
        case AnimatorParameterKind::Int:
            return mode == M::Equals || mode == M::NotEquals || mode == M::Greater || mode == M::Less;
        case AnimatorParameterKind::Float:
            return mode == M::Greater || mode == M::Less;
        case AnimatorParameterKind::Bool:
            return mode == M::IsTrue || mode == M::IsFalse;
        case AnimatorParameterKind::Trigger:
            return mode == M::IsTrue;
    }
    return false;
}
}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string& error) {
    std::string reason;
    json doc = ParseJson(text, &reason);
    if (doc.is_discarded()) return error = "not valid JSON: " + reason, nullptr;
    if (!doc.is_object()) return error = "expected a JSON object", nullptr;

    // One entry per state, pushed even when the state has no hooks, so that hookLists[i] belongs
    // to states[i]. An entry left null means no hooks.
    std::vector<json> hookLists;
    if (auto states = doc.find("states"); states != doc.end() && states->is_array()) {
        for (json& s : *states) {
            hookLists.emplace_back();
            if (s.is_object() && s.contains("hooks")) {
                hookLists.back() = std::move(s["hooks"]);
                s.erase("hooks");
            }
        }
    }
    auto controller = std::make_shared<AnimatorController>();
    JsonReadContext ctx;
    ctx.strict = true;
    ReadJsonFields(doc, *controller, ctx);
    if (!ctx.errors.empty()) return error = ctx.errors.front(), nullptr;

    for (size_t i = 0; i < controller->states.size(); ++i) {
        AnimatorStateData& state = controller->states[i];
        const std::string at = At("states", i);
        if (!hookLists[i].is_null() && !ReadHooks(hookLists[i], at + ".hooks", state.hooks, error))
            return nullptr;
        // Pairs each event with its raw JSON by position, so this must run before the sort below,
        // while both are still in file order.
        const json& events = doc["states"][i].contains("events") ? doc["states"][i]["events"] : json::array();
        for (size_t k = 0; k < state.events.size(); ++k) {
            AnimatorClipEvent& e = state.events[k];
            const json& raw = events[k];
            const int given = int(raw.contains("int")) + int(raw.contains("float")) +
                              int(raw.contains("string")) + int(raw.contains("bool"));
            if (given > 1)
                return error = at + "." + At("events", k) + ": give at most one of int, float, string and bool",
                       nullptr;
            // The key present decides the argument's type, not the value: "int": 0 passes the
            // integer 0. With none of the four keys, arg is left untouched.
            if (raw.contains("bool"))
                e.arg = e.boolArg;
            else if (raw.contains("int"))
                e.arg = e.intArg;
            else if (raw.contains("float"))
                e.arg = e.floatArg;
            else if (raw.contains("string"))
                e.arg = e.stringArg;
        }
        // FireEvents walks the list in order, so events fire by time within a pass; the stable
        // sort keeps events of equal time in file order.
        std::stable_sort(
            state.events.begin(), state.events.end(),
            [](const AnimatorClipEvent& a, const AnimatorClipEvent& b) { return a.time < b.time; });
    }
    for (size_t i = 0; i < controller->transitions.size(); ++i) {
        const json& raw = doc["transitions"][i];
        // An exit time given alone switches itself on: "exitTime": 0.9 waits for 90% of the clip.
        // An explicit "hasExitTime": false is kept, and the time is then not tested.
        if (raw.contains("exitTime") && !raw.contains("hasExitTime"))
            controller->transitions[i].hasExitTime = true;
    }
    if (!controller->Resolve(error)) return nullptr;
    return controller;
}

bool AnimatorController::Resolve(std::string& error) {
    auto fail = [&error](std::string message) {
        error = std::move(message);
        return false;
    };
    for (size_t i = 0; i < parameters.size(); ++i) {
        const AnimatorParameter& p = parameters[i];
        const std::string at = At("parameters", i);
        if (p.name.empty()) return fail(at + ".name: missing");
        // The search returns the first match, so a different index means a duplicate: with Speed,
        // Jump, Speed, the entry at 2 finds 0. States are checked the same way below.
        if (FindParameter(p.name) != static_cast<int>(i))
            return fail(at + ".name: a second parameter '" + p.name + "'");
        if (p.kind == AnimatorParameterKind::Int && p.defaultValue != std::trunc(p.defaultValue))
            return fail(at + ".default: an Int parameter needs a whole number");
    }
    if (states.empty()) return fail("states: a controller needs at least one state");
    for (size_t i = 0; i < states.size(); ++i) {
        const AnimatorStateData& s = states[i];
        const std::string at = At("states", i);
        if (s.name.empty()) return fail(at + ".name: missing");
        if (s.name == kAnyState) return fail(at + ".name: '*' stands for any state");
        if (FindState(s.name) != static_cast<int>(i))
            return fail(at + ".name: a second state '" + s.name + "'");
        // Written as a negated comparison so that NaN fails too. Zero is allowed: NormalizedTime
        // then gives 0 before the first step and 1 after it.
        if (!(s.length >= 0)) return fail(at + ".length: must not be negative");
        if (!(s.speed >= 0)) return fail(at + ".speed: must not be negative");
        for (size_t k = 0; k < s.events.size(); ++k) {
            const AnimatorClipEvent& e = s.events[k];
            const std::string eventAt = at + "." + At("events", k);
            if (e.method.empty()) return fail(eventAt + ".method: missing");
            // Both ends count as inside: in a clip of length 2, events at 0 and 2 are accepted and
            // one at 2.1 is refused.
            if (!(e.time >= 0 && e.time <= s.length)) return fail(eventAt + ".time: outside the clip");
        }
    }
    // Without an entry name the first state is used, which the check for an empty state list above
    // makes valid.
    entryState_ = entry.empty() ? 0 : FindState(entry);
    if (entryState_ < 0) return fail("entry: no state '" + entry + "'");

    std::vector<int> anyState;
    outgoing_.assign(states.size(), {});
    for (size_t i = 0; i < transitions.size(); ++i) {
        AnimatorTransition& t = transitions[i];
        const std::string at = At("transitions", i);
        // Here -1 stands for any state, but FindState also returns -1 for an unknown name, so the
        // next line tests the name as well.
        t.fromState = t.from == kAnyState ? -1 : FindState(t.from);
        if (t.from != kAnyState && t.fromState < 0) return fail(at + ".from: no state '" + t.from + "'");
        t.toState = FindState(t.to);
        if (t.toState < 0) return fail(at + ".to: no state '" + t.to + "'");
        // With neither, the transition would be taken on the first step in its state.
        if (t.conditions.empty() && !t.hasExitTime) return fail(at + ": needs conditions or an exit time");
        // Measured in clip lengths, not seconds, and may exceed 1: 2.5 on a looping state is
        // halfway through the third pass.
        if (!(t.exitTime >= 0)) return fail(at + ".exitTime: must not be negative");
        for (size_t k = 0; k < t.conditions.size(); ++k) {
            AnimatorCondition& c = t.conditions[k];
            const std::string condAt = at + "." + At("conditions", k);
            // ConditionsHold indexes the animator's parameter values with this unchecked, so a
            // negative index must not get past here.
            c.parameterIndex = FindParameter(c.parameter);
            if (c.parameterIndex < 0) return fail(condAt + ".parameter: no parameter '" + c.parameter + "'");
            const AnimatorParameterKind kind = parameters[c.parameterIndex].kind;
            if (!ConditionFits(c.mode, kind))
                return fail(condAt + ".mode: " + EnumName(c.mode) + " does not apply to the " +
                            EnumName(kind) + " parameter '" + c.parameter + "'");
            if (kind == AnimatorParameterKind::Int && c.threshold != std::trunc(c.threshold))
                return fail(condAt + ".threshold: an Int parameter needs a whole number");
        }
        (t.fromState < 0 ? anyState : outgoing_[t.fromState]).push_back(static_cast<int>(i));
    }
    // Any-state transitions go ahead of the state's own, and TakeTransition takes the first that
    // applies. If transitions 0 and 2 leave Idle and 1 leaves any state, Idle's list is 1, 0, 2.
    for (auto& list : outgoing_) list.insert(list.begin(), anyState.begin(), anyState.end());
    return true;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
