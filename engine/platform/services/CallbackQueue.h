#pragma once
// How a service answers later on the main thread. Each item runs at the end of a frame after the one
// it was queued in, once its delay has passed; delays count unscaled game time, so that a game paused
// with a time scale of 0 still hears back. Items run in due order, ties in queue order. A callback
// that throws is logged and the next one still runs. The queue must not outlive its engine.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

class CallbackQueue {
public:
    // owner names the service in log lines.
    CallbackQueue(Engine& engine, std::string owner);
    ~CallbackQueue();
    CallbackQueue(const CallbackQueue&) = delete;
    CallbackQueue& operator=(const CallbackQueue&) = delete;

    void After(double delaySeconds, std::function<void()> work);
    // Drops what has not run yet.
    void Clear();
    size_t PendingCount() const { return items_.size(); }
    Engine& GetEngine() const { return engine_; }

private:
    struct Item {
        double due;
        int queuedInFrame;
        uint64_t order;
        std::function<void()> work;
    };
    void RunDue();

    Engine& engine_;
    std::string owner_;
    int hookId_ = 0;
    std::vector<Item> items_;
    uint64_t nextOrder_ = 0;
    // Cleared on destruction: a callback may destroy the service that owns this queue.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
