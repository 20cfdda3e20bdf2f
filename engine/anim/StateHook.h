#pragma once
// Code attached to an animator state from the controller file:
//   "hooks": [{"type": "ReadyStance", "weapon": 3}]
// A hook type derives from StateHook, lists its fields with Reflect and is registered once by name:
//   AnimationSystem::RegisterHook<ReadyStance>("ReadyStance");
// Each animator gets its own copies of the hooks of its controller, so a hook may keep state. A hook
// holds no references: it is handed the animator on every call.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class Animator;
struct JsonReadContext;

class StateHook {
public:
    virtual ~StateHook() = default;
    // When the state is entered (by a transition or Play).
    virtual void OnStateEnter(Animator&) {}
    // Every step while the state is current, after its clip events.
    virtual void OnStateUpdate(Animator&) {}
    // When the state is left (by a transition or Play).
    virtual void OnStateExit(Animator&) {}

    template <class V>
    void Reflect(V&) {}
};

// How to make, read and copy a registered hook type.
struct StateHookType {
    std::string name;
    std::function<std::unique_ptr<StateHook>()> create;
    // Reads the hook's fields from the members of its JSON object (the "type" member removed).
    std::function<void(StateHook&, const nlohmann::json&, JsonReadContext&, const std::string& prefix)>
        readFields;
    std::function<std::unique_ptr<StateHook>(const StateHook&)> clone;
    // False when the type keeps the empty OnStateUpdate: a state whose hooks all do has none to call.
    bool updates = true;
};

}  // namespace engine
