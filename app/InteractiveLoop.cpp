#include "app/InteractiveLoop.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "app/CommandRunner.h"
#include "app/Display.h"
#include "app/QuitSignals.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"

namespace app {

int InteractiveLoop::Run(Display& display, CommandRunner& runner, std::optional<double> speed) {
    engine::Engine& e = engine::Engine::Current();
    display.Refresh();
    double framesOwed = 0;
    while (!e.QuitRequested()) {
        if (QuitSignals::Received()) {
            engine::Application::Quit();
            break;
        }
        auto frameStart = std::chrono::steady_clock::now();
        if (!speed) {
            e.RunFrame();
        } else {
            for (framesOwed += *speed; framesOwed >= 1 && !e.QuitRequested(); framesOwed -= 1) e.RunFrame();
        }
        display.Refresh();
        auto frameLength = std::chrono::microseconds(1000000 / std::max(1, e.targetFrameRate()));
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            frameLength - (std::chrono::steady_clock::now() - frameStart));
        pollfd in{STDIN_FILENO, POLLIN, 0};
        poll(&in, 1, static_cast<int>(std::max<long long>(0, left.count())));  // a signal cuts it short
        for (const std::string& line : display.ReadLines()) {
            CommandResult r = runner.Run(line);
            display.Show(r);
            if (r.quit || e.QuitRequested()) break;
        }
        if (display.InputClosed()) engine::Application::Quit();
    }
    display.Refresh();
    int signal = QuitSignals::Received();
    return signal ? 128 + signal : 0;
}

}  // namespace app
