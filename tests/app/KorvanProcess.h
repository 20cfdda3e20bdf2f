#pragma once
// Runs the built program as a child process, for the tests that need it running: signals, the data
// folder's lock, the terminal. Output is read as it comes (stdout and stderr together), waiting on the
// program with a time limit, never sleeping.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace testsupport {

struct ProcessOptions {
    bool terminal = false;      // on a pseudo-terminal of 80 x 24, as a player's
    std::optional<uid_t> user;  // run as this user (tests run as root)
    bool closedInput = false;   // started with descriptor 0 closed
    std::string binary = KORVAN_BINARY;
};

class KorvanProcess {
public:
    explicit KorvanProcess(const std::vector<std::string>& args, ProcessOptions options = {}) {
        int input[2] = {-1, -1}, output[2] = {-1, -1}, terminal = -1, slave = -1;
        if (options.terminal) {
            winsize size{};
            size.ws_col = 80;
            size.ws_row = 24;
            if (openpty(&terminal, &slave, nullptr, nullptr, &size) != 0) return;
        } else if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {  // only dup2's copies go on
            return;
        }
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::string_view(*e).substr(0, 5) != "TERM=") env.emplace_back(*e);
        env.emplace_back("TERM=xterm");
        std::vector<std::string> argv{options.binary};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> argp, envp;
        for (auto& a : argv) argp.push_back(a.data());
        for (auto& e : env) envp.push_back(e.data());
        argp.push_back(nullptr);
        envp.push_back(nullptr);

        pid_ = fork();
        if (pid_ == 0) {
            if (options.terminal) {
                setsid();
                ioctl(slave, TIOCSCTTY, 0);
                dup2(slave, 0);
                dup2(slave, 1);
                dup2(slave, 2);
            } else {
                dup2(input[0], 0);
                dup2(output[1], 1);
                dup2(output[1], 2);
            }
            if (options.closedInput) close(0);
            if (options.user && (setgid(*options.user) != 0 || setuid(*options.user) != 0)) _exit(125);
            execve(argp[0], argp.data(), envp.data());
            _exit(126);
        }
        if (options.terminal) {
            close(slave);
            in_ = out_ = terminal;
        } else {
            close(input[0]);
            close(output[1]);
            in_ = input[1];
            out_ = output[0];
        }
    }

    ~KorvanProcess() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (in_ >= 0 && in_ != out_) close(in_);
        if (out_ >= 0) close(out_);
    }
    KorvanProcess(const KorvanProcess&) = delete;
    KorvanProcess& operator=(const KorvanProcess&) = delete;

    pid_t pid() const { return pid_; }
    const std::string& Output() const { return output_; }
    // The terminal's side of a pseudo-terminal (its settings are the program's terminal settings).
    int TerminalFd() const { return out_; }

    // Reads until the output holds the text (from the output's position `from` on); false when the time
    // runs out or the program ends first.
    bool ReadUntil(std::string_view text, double seconds = 30, size_t from = 0) {
        auto deadline = Deadline(seconds);
        while (output_.find(text, from) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline || !ReadSome(100)) return false;
        }
        return true;
    }

    // Reads until done(output) holds; false when the time runs out or the program ends first.
    bool ReadUntil(const std::function<bool(const std::string&)>& done, double seconds = 30) {
        auto deadline = Deadline(seconds);
        while (!done(output_)) {
            if (std::chrono::steady_clock::now() > deadline || !ReadSome(100)) return false;
        }
        return true;
    }

    void Write(std::string_view text) {
        if (in_ >= 0 && write(in_, text.data(), text.size()) < 0) {
        }
    }
    void CloseInput() {
        if (in_ >= 0 && in_ != out_) close(in_);
        in_ = -1;
    }
    // The pipe the program writes to closes, as when what reads its output ends.
    void CloseOutput() {
        if (out_ >= 0 && in_ != out_) close(out_);
        out_ = -1;
    }
    // The terminal window closes: the program's terminal hangs up.
    void CloseTerminal() {
        if (out_ >= 0 && in_ == out_) close(out_);
        in_ = out_ = -1;
    }
    void Signal(int signal) {
        if (!exited_) kill(pid_, signal);
    }
    // Wait(), sending the signal again every millisecond or so, 50 times at most, while the program runs.
    int WaitSignalling(int signal, double seconds = 30) {
        auto deadline = Deadline(seconds);
        int status = 0;
        for (int sent = 0; waitpid(pid_, &status, WNOHANG) == 0; ++sent) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            if (sent < 50) kill(pid_, signal);
            ReadSome(sent < 50 ? 1 : 50);
        }
        exited_ = true;
        while (ReadSome(0)) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The exit status, reading the output meanwhile; -1 when the time runs out (the program is then
    // killed) or a signal ended it.
    int Wait(double seconds = 30) {
        auto deadline = Deadline(seconds);
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            ReadSome(50);
        }
        exited_ = true;
        while (ReadSome(0)) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    static std::chrono::steady_clock::time_point Deadline(double seconds) {
        return std::chrono::steady_clock::now() +
               std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    }

    // False once nothing more can come.
    bool ReadSome(int waitMs) {
        if (out_ < 0) return false;
        pollfd p{out_, POLLIN, 0};
        int ready = poll(&p, 1, waitMs);
        if (ready <= 0) return ready == 0 && waitMs > 0;
        char buffer[4096];
        ssize_t n = read(out_, buffer, sizeof buffer);
        if (n <= 0) return false;
        output_.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    bool exited_ = false;
    std::string output_;
};

}  // namespace testsupport
