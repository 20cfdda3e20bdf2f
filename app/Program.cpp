#include "app/Program.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/CommandRunner.h"
#include "app/Options.h"
#include "app/ScreenView.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"

namespace app {

namespace {
int RunScript(const std::string& path) {
    auto text = engine::File::ReadAllText(path);
    if (!text) {
        std::cerr << "korvan: cannot read the script " << path << "\n";
        return 1;
    }
    CommandRunner runner;
    std::istringstream lines(*text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        CommandResult r = runner.Run(line);
        std::cout << r.output;
        if (!r.ok) {
            std::cerr << path << ":" << lineNumber << ": " << r.error << "\n";
            return 1;
        }
        if (r.quit || engine::Engine::Current().QuitRequested()) return 0;
    }
    engine::Application::Quit();
    return 0;
}

// The interactive game: frames run in real time; a typed line runs between two frames.
int RunTerminal() {
    engine::Engine& e = engine::Engine::Current();
    CommandRunner runner;
    const bool tty = isatty(STDOUT_FILENO);
    std::string shown;
    std::string message;
    auto draw = [&](bool force) {
        std::string screen = RenderScreen(CollectScreen());
        if (!force && screen == shown) return;
        shown = screen;
        if (tty) std::cout << "\x1b[H\x1b[2J";
        std::cout << screen << "\n";
        if (!message.empty()) std::cout << message << "\n";
        std::cout << "> " << std::flush;
    };
    draw(true);
    while (!e.QuitRequested()) {
        auto frameStart = std::chrono::steady_clock::now();
        e.RunFrame();
        draw(false);
        auto frameLength = std::chrono::microseconds(1000000 / std::max(1, e.targetFrameRate()));
        auto left = frameLength - (std::chrono::steady_clock::now() - frameStart);
        int waitMs = static_cast<int>(
            std::max<long long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
        pollfd in{STDIN_FILENO, POLLIN, 0};
        if (poll(&in, 1, waitMs) <= 0) continue;
        std::string line;
        if (!std::getline(std::cin, line)) {
            engine::Application::Quit();
            break;
        }
        CommandResult r = runner.Run(line);
        message = r.ok ? r.output : r.error;
        draw(true);
    }
    std::cout << "\n";
    return 0;
}
}  // namespace

int RunProgram(const std::vector<std::string>& args) {
    ParsedOptions parsed = ParseOptions(args);
    const Options& o = parsed.options;
    if (!parsed.error.empty()) {
        std::cerr << "korvan: " << parsed.error << "\n\n" << UsageText();
        return 2;
    }
    if (o.help) {
        std::cout << UsageText();
        return 0;
    }
    if (o.version) {
        std::cout << "korvan " << engine::Application::version() << "\n";
        return 0;
    }
    std::string dataDir = engine::ResolveDataFolder(o.dataDir);
    if (dataDir.empty()) {
        std::cerr << "korvan: no data folder could be made\n";
        return 1;
    }
    engine::Application::SetPersistentDataPath(dataDir);
    engine::Preferences::Open(dataDir + "/preferences.json");
    engine::Settings::Open(dataDir + "/settings.json");
    if (o.seed) engine::Random::Seed(*o.seed);
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();

    engine::Engine::Options engineOptions;
    engineOptions.realTime = !o.script;
    engineOptions.contentDir = o.contentDir;
    engine::Engine e(engineOptions);
    if (!e.Scenes().LoadScene(o.scene)) {
        std::cerr << "korvan: the scene '" << o.scene << "' could not be loaded\n";
        return 1;
    }
    // A scene or table that fails to load later halts the engine: the run ends non-zero with its reason.
    auto exitStatus = [&e](int rc) {
        if (e.HaltReason().empty()) return rc;
        std::cerr << "korvan: " << e.HaltReason() << "\n";
        return 1;
    };
    if (o.script) return exitStatus(RunScript(*o.script));

    // The screen is the terminal's; log lines go to a file in the data folder instead.
    auto logFile = std::make_shared<std::ofstream>(dataDir + "/korvan.log", std::ios::app);
    auto previous = engine::Log::SetSink([logFile](engine::LogLevel level, std::string_view text) {
        *logFile << "[" << engine::Log::LevelName(level) << "] " << text << "\n";
        logFile->flush();
    });
    int rc = RunTerminal();
    engine::Log::SetSink(previous);
    return exitStatus(rc);
}

}  // namespace app
