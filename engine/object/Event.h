#pragma once
// A static event: ordered handlers; Add appends, Remove takes out the last equal handler,
// Raise calls a snapshot so that handlers may add or remove while it runs.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    // A handler's identity is its target object and method, as with a delegate.
    template <class T>
    void Add(T* target, void (T::*method)(Args...)) {
        handlers_.push_back({Key(target, method), [target, method](Args... a) { (target->*method)(a...); }});
    }
    template <class T>
    void Remove(T* target, void (T::*method)(Args...)) {
        RemoveKey(Key(target, method));
    }
    void Add(void (*fn)(Args...)) { handlers_.push_back({Key(nullptr, fn), fn}); }
    void Remove(void (*fn)(Args...)) { RemoveKey(Key(nullptr, fn)); }

    void Raise(Args... args) const {
        auto snapshot = handlers_;
        for (auto& h : snapshot) h.call(args...);
    }
    size_t Count() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    struct HandlerKey {
        const void* target = nullptr;
        std::array<unsigned char, 16> method{};
        bool operator==(const HandlerKey&) const = default;
    };
    template <class M>
    static HandlerKey Key(const void* target, M method) {
        static_assert(sizeof(M) <= 16, "method pointer too large");
        HandlerKey k;
        k.target = target;
        std::memcpy(k.method.data(), &method, sizeof(M));
        return k;
    }
    void RemoveKey(const HandlerKey& k) {
        auto it =
            std::find_if(handlers_.rbegin(), handlers_.rend(), [&](const Handler& h) { return h.key == k; });
        if (it != handlers_.rend()) handlers_.erase(std::next(it).base());
    }
    struct Handler {
        HandlerKey key;
        std::function<void(Args...)> call;
    };
    std::vector<Handler> handlers_;
};

}  // namespace engine
