/*
 * Checks when queued callbacks run: on a later engine frame, ordered by due time and then by queue
 * order, and never inside the call that queues them. Each test builds its own engine and queue,
 * queues work with After, and steps frames by hand to see what has run. The engine must outlive
 * the queue, so it is declared first. The tests also cover a paused game, a callback that throws,
 * and a queue destroyed before or during its own pass.
 */
#include "engine/platform/services/CallbackQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

TEST(CallbackQueue, RunsByDueTimeThenQueueOrderOnALaterFrame) {
    Engine engine;
    CallbackQueue queue(engine, "Test");
    std::vector<std::string> ran;
    // The frame number is read when the callback runs, not when it is queued, so each entry
    // records the frame of delivery, as in "late@3".
    auto note = [&](std::string what) {
        return [&ran, what] { ran.push_back(what + "@" + std::to_string(Time::frameCount())); };
    };
    queue.After(0.1, note("late"));
    queue.After(0, note("first"));
    queue.After(0, note("second"));
    queue.After(-5, note("negative counts as 0"));
    EXPECT_TRUE(ran.empty());

    // Queued while the frame runs: never in the pass that is running, even with no delay.
    const int hook = engine.AddHook(FramePhase::MainThread, [&] {
        // Queues one callback in the middle of frame 1. It has no delay, yet it is expected only
        // in frame 2, so callbacks that queue more work cannot keep a single frame going forever.
        if (Time::frameCount() == 1) queue.After(0, note("from a frame"));
    });
    engine.RunFrame();
    // A delay of -5 does not jump ahead of the zero delays; it keeps its place behind them.
    EXPECT_EQ(ran, (std::vector<std::string>{"first@1", "second@1", "negative counts as 0@1"}));
    engine.RemoveHook(hook);
    engine.RunFrame();
    EXPECT_EQ(ran.size(), 4u);
    EXPECT_EQ(ran.back(), "from a frame@2");
    engine.RunFrame();  // 0.1 s is three frames
    EXPECT_EQ(ran.back(), "late@3");
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(CallbackQueue, DelaysIgnoreTheTimeScale) {
    Engine engine;
    CallbackQueue queue(engine, "Test");
    engine.GetTime().timeScale = 0;  // a paused game still hears back
    bool ran = false;
    queue.After(1.0, [&] { ran = true; });
    engine.RunFor(0.9);
    // After 0.9 s the 1 s delay is not over; the extra 0.2 s allowed below takes it past 1.0 even
    // though scaled time stands still.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(engine.RunUntil([&] { return ran; }, 0.2));
}

TEST(CallbackQueue, AThrowingCallbackIsLoggedAndTheNextStillRuns) {
    Engine engine;
    CallbackQueue queue(engine, "Test");
    LogCapture log;
    bool next = false;
    // The exception must not leave the pass, or the second callback, due in the same frame, would
    // be lost.
    queue.After(0, [] { throw std::runtime_error("boom"); });
    queue.After(0, [&] { next = true; });
    engine.RunFrame();
    EXPECT_TRUE(next);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Test: a callback failed: boom"));
}

TEST(CallbackQueue, NothingRunsOnceTheOwnerIsGone) {
    Engine engine;
    // Held by pointer so that the first callback can destroy the queue while it is being worked
    // through. The second callback is due in the same pass and must be dropped, so ran stays at 1.
    auto queue = std::make_unique<CallbackQueue>(engine, "Test");
    int ran = 0;
    queue->After(0, [&] {
        ++ran;
        queue.reset();  // a callback that ends its own service
    });
    queue->After(0, [&] { ++ran; });
    engine.RunFrame();
    EXPECT_EQ(ran, 1);

    // The simpler case: the queue is gone before the frame starts, so its callback is never
    // called.
    auto dropped = std::make_unique<CallbackQueue>(engine, "Test");
    dropped->After(0, [&] { ++ran; });
    dropped.reset();
    engine.RunFrame();
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace engine
