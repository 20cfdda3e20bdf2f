#pragma once
// An event that carries a value (a slider's value, a toggle's state): scene-bound calls, then listeners
// added in code, in order. A call whose argument is EventValue receives the value.
#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/ClickEvent.h"

namespace engine {

template <class T>
class ValueEvent {
public:
    std::vector<PersistentCall> calls;

    template <class V>
    void Reflect(V& v) {
        v("calls", calls);
    }
    int AddListener(std::function<void(T)> listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(T value) const {
        for (const PersistentCall& call : calls) call.Call(MethodArg(value));
        auto snapshot = listeners_;  // a listener may add or remove others
        for (auto& [id, fn] : snapshot) fn(value);
    }

private:
    std::vector<std::pair<int, std::function<void(T)>>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
