/*
 * Runs the game in real time: play the frames that are due, refresh the display, wait on the input
 * for the rest of the frame, then run the commands that arrived. Commands queue while a touch is
 * still playing, since it needs further frames to finish.
 */
#include "app/InteractiveLoop.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>

#include "app/CommandRunner.h"
#include "app/Display.h"
#include "app/PointerDriver.h"
#include "app/QuitSignals.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"

namespace app {

int InteractiveLoop::Run(Display& display, CommandRunner& runner, std::optional<double> speed) {
    engine::Engine& e = engine::Engine::Current();
    // A touch plays over the game's own frames, one step each, unless only commands move the game.
    PointerDriver::SetQueued(!speed || *speed > 0);
    display.Refresh();
    double framesOwed = 0;
    std::deque<TypedCommand> waiting;  // given while a touch still plays: none is lost
    // The pointer's step is applied first so that the frame that follows sees it.
    auto frame = [&e] {
        PointerDriver::ApplyNextStep();
        e.RunFrame();
    };
    while (!e.QuitRequested()) {
        if (QuitSignals::Received()) {
            engine::Application::Quit();
            break;
        }
        auto frameStart = std::chrono::steady_clock::now();
        if (!speed) {
            frame();
        } else {
            // Fractions carry over: at speed 0.4 the sum goes 0.4, 0.8, 1.2, so the third pass
            // runs one frame and keeps 0.2. At speed 0 no frame runs here.
            for (framesOwed += *speed; framesOwed >= 1 && !e.QuitRequested(); framesOwed -= 1) frame();
        }
        display.Refresh();
        auto frameLength = std::chrono::microseconds(1000000 / std::max(1, e.targetFrameRate()));
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            frameLength - (std::chrono::steady_clock::now() - frameStart));
        pollfd in{STDIN_FILENO, POLLIN, 0};
        // A late frame leaves a negative time, which poll would take as "wait for ever"; hence the
        // 0. Input ends the wait early as well.
        poll(&in, 1, static_cast<int>(std::max<long long>(0, left.count())));  // a signal cuts it short
        for (TypedCommand& c : display.ReadCommands()) waiting.push_back(std::move(c));
        // Busy is asked again before each command, so one that starts a queued touch holds back
        // those behind it.
        while (!waiting.empty() && !PointerDriver::Busy()) {
            const TypedCommand c = std::move(waiting.front());
            waiting.pop_front();
            CommandResult r = runner.Run(c.line, c.confirmed);
            display.Show(r);
            if (r.quit || e.QuitRequested()) break;
        }
        // Closed input ends the game only once the queued commands have run and the last touch has
        // played out.
        if (display.InputClosed() && waiting.empty() && !PointerDriver::Busy()) engine::Application::Quit();
    }
    PointerDriver::SetQueued(false);
    display.Refresh();
    int signal = QuitSignals::Received();
    // The shell's convention: SIGTERM, 15, gives 143.
    return signal ? 128 + signal : 0;
}

}  // namespace app
