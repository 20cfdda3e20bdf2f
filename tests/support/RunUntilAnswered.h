#pragma once
// Runs engine frames until `done` holds, for answers that come from another thread (a real server).
// The wall-clock limit only ends a failing test; nothing here sleeps.
#include <chrono>
#include <functional>

#include "engine/loop/Engine.h"

namespace testsupport {

inline bool RunUntilAnswered(engine::Engine& engine, const std::function<bool()>& done,
                             double limitSeconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine.RunFrame();
    }
    return true;
}

}  // namespace testsupport
