/*
 * Prints the screen's listing when it differs from the last one printed, and turns bytes from a
 * descriptor into commands without waiting for input. Show writes a command's answer but leaves
 * the remembered listing alone, so an unchanged screen is not printed again after it.
 */
#include "app/PlainDisplay.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ostream>

#include "app/CommandRunner.h"
#include "app/ScreenCollector.h"
#include "app/ScreenListing.h"

namespace app {

namespace {
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void PlainDisplay::Refresh() {
    std::string screen = ScreenListing::Render(screen_.Collect(), notices_.Current(Now()));
    if (screen == shown_) return;
    if (!shown_.empty()) out_ << "\n";
    shown_ = screen;
    out_ << screen << "> " << std::flush;
}

std::vector<TypedCommand> PlainDisplay::ReadCommands() {
    std::vector<TypedCommand> lines;
    pollfd in{inputFd_, POLLIN, 0};
    // A zero timeout makes poll return at once.
    if (closed_ || poll(&in, 1, 0) <= 0) return lines;
    char buffer[4096];
    ssize_t n = read(inputFd_, buffer, sizeof buffer);
    if (n <= 0) {
        // Zero bytes means end of input; an interrupted or not yet ready read leaves it open for
        // the next call.
        closed_ = n == 0 || (errno != EINTR && errno != EAGAIN);
        return lines;
    }
    // The cast keeps bytes above 127 from arriving as negative keys where char is signed.
    for (ssize_t i = 0; i < n; ++i)
        if (auto line = prompt_.Feed(static_cast<unsigned char>(buffer[i]))) lines.push_back({std::move(*line)});
    return lines;
}

void PlainDisplay::Show(const CommandResult& result) {
    std::string text = result.ok ? result.output : result.error + "\n";
    if (text.empty() || result.quit) return;
    out_ << "\n" << text << "> " << std::flush;
}

}  // namespace app
