#include "engine/platform/services/CallbackQueue.h"
#include "engine/loop/Time.h"

#include <algorithm>
#include <exception>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

CallbackQueue::CallbackQueue(Engine& engine, std::string owner) : engine_(engine), owner_(std::move(owner)) {
    // Most frames find the queue empty: that is told without a call.
    hookId_ = engine_.AddHook(FramePhase::MainThread, [this] {
        if (!items_.empty()) RunDue();
    });
}

CallbackQueue::~CallbackQueue() {
    *alive_ = false;
    engine_.RemoveHook(hookId_);
}

void CallbackQueue::After(double delaySeconds, std::function<void()> work) {
    const TimeState& time = engine_.GetTime();
    const double delay = delaySeconds > 0 ? delaySeconds : 0;
    items_.push_back({time.unscaledTime + delay, time.frameCount, nextOrder_++, std::move(work)});
}

void CallbackQueue::Clear() {
    items_.clear();
}

void CallbackQueue::RunDue() {
    const TimeState& time = engine_.GetTime();
    auto ready = [&time](const Item& item) {
        return item.queuedInFrame < time.frameCount && item.due <= time.unscaledTime + kTimeEpsilon;
    };
    // Most frames something waits and nothing is due: nothing is moved for them.
    if (std::none_of(items_.begin(), items_.end(), ready)) return;
    std::vector<Item> due;
    std::vector<Item> later;
    for (Item& item : items_) (ready(item) ? due : later).push_back(std::move(item));
    items_ = std::move(later);
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due < b.due || (a.due == b.due && a.order < b.order);
    });
    // Copies: neither may be read from this object once a callback has destroyed it.
    std::shared_ptr<bool> alive = alive_;
    const std::string owner = owner_;
    for (Item& item : due) {
        try {
            item.work();
        } catch (const std::exception& e) {
            Log::Error(owner + ": a callback failed: " + e.what());
        } catch (...) {
            Log::Error(owner + ": a callback failed");
        }
        if (!*alive) return;
    }
}

}  // namespace engine
