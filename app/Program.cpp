#include "app/Program.h"

#include <unistd.h>

#include <iostream>
#include <memory>

#include "app/CommandRunner.h"
#include "app/CursesDisplay.h"
#include "app/DataFolderGuard.h"
#include "app/InteractiveLoop.h"
#include "app/LogFile.h"
#include "app/Options.h"
#include "app/PlainDisplay.h"
#include "app/QuitSignals.h"
#include "app/ScreenCollector.h"
#include "app/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StandardDescriptors.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/ContentWarmer.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"

namespace app {

namespace {
int RunInteractive(ScreenCollector& screen, CommandRunner& runner, std::optional<double> speed) {
    std::unique_ptr<Display> display;
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) display = CursesDisplay::Open(screen);
    if (!display) display = std::make_unique<PlainDisplay>(screen, std::cout, STDIN_FILENO);
    int status = InteractiveLoop::Run(*display, runner, speed);
    display.reset();  // the terminal is itself again before anything more is written
    std::cout << std::flush;
    return status;
}
}  // namespace

int RunProgram(const std::vector<std::string>& args) {
    // Before any file is opened: a closed standard input must not become the lock or a save.
    if (!engine::FillStandardDescriptors()) return 1;
    // From here on a signal asks for a quit with its save, and a closed pipe fails a write.
    QuitSignals::Install();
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
    // The content's files are parsed on other threads while the start goes on: the loads find them
    // parsed. Controllers name their hook types: theirs wait for the types.
    engine::ContentWarmer warmer(o.contentDir);
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    warmer.TypesRegistered();
    std::optional<std::string> script;
    if (o.script && !(script = engine::File::ReadAllText(*o.script, ScriptRunner::kMaxScriptBytes))) {
        std::cerr << "korvan: cannot read the script " << *o.script << "\n";
        return 1;
    }

    // Before anything is played: a folder that cannot keep a save, or that another copy uses, ends
    // the start, since nothing played could be kept.
    std::string dataDir = engine::ResolveDataFolder(o.dataDir);
    if (dataDir.empty()) {
        std::cerr << "korvan: no data folder could be made\n";
        return 1;
    }
    std::string problem;
    std::unique_ptr<DataFolderGuard> guard = DataFolderGuard::Take(dataDir, problem);
    if (!guard) {
        std::cerr << "korvan: " << problem << "\n";
        return 1;
    }
    // The interactive screen is the terminal's: log lines go only to the file then.
    LogFile log(dataDir + "/korvan.log", script.has_value());
    if (o.seed) engine::Random::Seed(*o.seed);
    engine::Log::Info("korvan " + engine::Application::version() + " starts: data folder " + dataDir + ", seed " +
                      std::to_string(engine::Random::CurrentSeed()) +
                      (script ? ", script " + *o.script : std::string(", interactive")));

    engine::Application::SetPersistentDataPath(dataDir);
    engine::Preferences::Open(dataDir + "/preferences.json");
    engine::Settings::Open(dataDir + "/settings.json");
    // Settings the game cannot run with stop the start before anything reads or writes a save.
    const std::vector<std::string> settingsProblems = engine::Settings::Problems();
    for (const std::string& problem : settingsProblems) std::cerr << "korvan: " << problem << "\n";
    if (!settingsProblems.empty()) return 1;

    engine::Engine::Options engineOptions;
    engineOptions.realTime = !script && !o.speed;
    engineOptions.contentDir = o.contentDir;
    // Once the game has quit and saved, its world is not taken down piece by piece: the process ends
    // instead. (Sanitized builds take it down, so that what it holds is checked.)
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(engineOptions);
    struct LeaveStanding {
        std::unique_ptr<engine::Engine>& engine;
        ~LeaveStanding() {
#if !defined(__SANITIZE_ADDRESS__)
            static_cast<void>(engine.release());
#endif
        }
    } leave{engine};
    engine::Engine& e = *engine;
    engine::Input::HoldStill();
    if (!e.Scenes().LoadScene(o.scene)) {
        std::cerr << "korvan: the scene '" << o.scene << "' could not be loaded\n";
        return 1;
    }
    ScreenCollector screen;
    CommandRunner runner(screen);
    // A scene or table that fails to load later halts the engine: the run ends non-zero with its reason.
    auto exitStatus = [&e](int status) {
        if (e.HaltReason().empty()) return status;
        std::cerr << "korvan: " << e.HaltReason() << "\n";
        return 1;
    };
    if (script) return exitStatus(ScriptRunner(runner, std::cout, std::cerr).Run(*script, *o.script));
    return exitStatus(RunInteractive(screen, runner, o.speed));
}

}  // namespace app
