// The built program's start-up as a player meets it, timed beside the least a C++ program that draws
// with ncurses does: from exec to its first screen on a terminal, and, at simulated speed, to the main
// menu. Each iteration starts both, one after the other, on fresh data folders; the counters give the
// medians and their ratio.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds from the start of the program until its terminal output holds `text`; -1 when it never
// does within ten seconds. The program is killed afterwards.
double MillisecondsUntil(const std::vector<std::string>& args, const std::string& text) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).substr(0, 5) != "TERM=") env.emplace_back(*e);
    env.emplace_back("TERM=xterm");
    std::vector<char*> argv, envp;
    std::vector<std::string> owned = args;
    for (auto& a : owned) argv.push_back(a.data());
    for (auto& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 24;
    int terminal = -1;
    const auto start = Clock::now();
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, &size);
    if (pid == 0) {
        execve(argv[0], argv.data(), envp.data());
        _exit(126);
    }
    std::string out;
    double ms = -1;
    while (pid > 0) {
        pollfd p{terminal, POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0) break;
        char buffer[65536];
        const ssize_t n = read(terminal, buffer, sizeof buffer);
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
        if (out.find(text) != std::string::npos) {
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    close(terminal);
    return ms;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Folder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("korvan-bench-start-" + std::to_string(getpid()));
    Folder() {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    // A player past the tutorial: the next start opens the menu.
    void AfterTheTutorial() const {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        std::ofstream(path / "preferences.json") << R"({"int": {"Tutorial": 1}})";
    }
};

void Report(benchmark::State& state, const std::vector<double>& program, const std::vector<double>& baseline,
            double goal) {
    const double p = Median(program), b = Median(baseline);
    state.counters["program_ms"] = p;
    state.counters["baseline_ms"] = b;
    state.counters["ratio"] = b > 0 ? p / b : 0;
    state.counters["goal_ratio"] = goal;
}

// The first screen, in real time: the start-up screen's title.
void BM_ProgramToFirstScreen(benchmark::State& state) {
    Folder folder;
    std::vector<double> program, baseline;
    for (auto _ : state) {
        baseline.push_back(MillisecondsUntil({KORVAN_MINIMAL_CURSES}, "READY"));
        std::filesystem::remove_all(folder.path);
        const double ms = MillisecondsUntil({KORVAN_BINARY, "--data-dir", folder.path.string()}, "KORVAN");
        program.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    Report(state, program, baseline, 6);
}
BENCHMARK(BM_ProgramToFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// The main menu of a later start (the save there), at simulated speed: a script that lists the screen
// once the start-up is done, which opens on the menu's title.
void BM_ProgramToMenu(benchmark::State& state) {
    Folder folder;
    const std::filesystem::path script = folder.path.parent_path() / ("korvan-bench-menu-" + std::to_string(getpid()));
    std::ofstream(script) << "seconds 2\nscreen\nquit\n";
    folder.AfterTheTutorial();
    MillisecondsUntil({KORVAN_BINARY, "--data-dir", folder.path.string(), "--script", script.string()}, "Tap to start");
    std::vector<double> program, baseline;
    for (auto _ : state) {
        baseline.push_back(MillisecondsUntil({KORVAN_MINIMAL_CURSES}, "READY"));
        const double ms = MillisecondsUntil(
            {KORVAN_BINARY, "--data-dir", folder.path.string(), "--script", script.string()}, "Tap to start");
        program.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    std::filesystem::remove(script);
    Report(state, program, baseline, 10);
}
BENCHMARK(BM_ProgramToMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
