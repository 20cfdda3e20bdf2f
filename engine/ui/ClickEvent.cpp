/*
 * Runs a button's actions. Each PersistentCall finds its method by name at the moment of the call,
 * picks its argument through Arg and hands both to the registered function. A call that cannot be
 * made is logged, and Invoke goes on to the next.
 */
#include "engine/ui/ClickEvent.h"

#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

MethodArg PersistentCall::Arg(const MethodArg& eventValue) const {
    switch (argument) {
        case CallArgument::Int:
            return intArg;
        case CallArgument::Float:
            return floatArg;
        case CallArgument::Bool:
            return boolArg;
        case CallArgument::String:
            return stringArg;
        case CallArgument::Object:
            return objectArg;
        case CallArgument::EventValue:
            return eventValue;
        case CallArgument::None:
            break;
    }
    return std::monostate{};
}

bool PersistentCall::Call(const MethodArg& eventValue) const {
    Object* t = target.TryGet();
    if (!t) {
        Log::Error("A button call to '" + method + "' has no target");
        return false;
    }
    Component* c = dynamic_cast<Component*>(t);
    const std::function<void(Component&, const MethodArg&)>* m = c ? c->Type().FindMethod(method) : nullptr;
    // On an object target only the first component, in component order, whose type has the method
    // takes the call.
    if (auto* go = dynamic_cast<GameObject*>(t)) {
        for (auto& comp : go->components())
            if ((m = comp->Type().FindMethod(method))) {
                c = comp.get();
                break;
            }
    }
    // A scene's own controls show and hide objects: SetActive with a bool on an object target.
    if (auto* go = dynamic_cast<GameObject*>(t); go && !m && method == "SetActive") {
        // Reached only when no component has a SetActive of its own. An Int or None argument holds
        // no bool, so it ends at the error.
        const MethodArg arg = Arg(eventValue);
        if (const bool* on = std::get_if<bool>(&arg)) {
            go->SetActive(*on);
            return true;
        }
        Log::Error("A button call to 'SetActive' on '" + go->name + "' has no true or false");
        return false;
    }
    if (!m) {
        Log::Error("No method '" + method + "' on the target of a button call");
        return false;
    }
    (*m)(*c, Arg(eventValue));
    return true;
}

int ClickEvent::AddListener(std::function<void()> listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

// Ids count up and are not given out again, so a stale one removes nothing.
void ClickEvent::RemoveListener(int id) {
    std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
}

void ClickEvent::Invoke() const {
    for (const PersistentCall& call : calls) call.Call();
    // A copy, since a listener may add or remove listeners; one removed midway still runs this
    // time.
    auto snapshot = listeners_;
    for (auto& [id, fn] : snapshot) fn();
}

}  // namespace engine
