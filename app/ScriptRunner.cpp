/*
 * Feeds a script to the command runner one line at a time, printing each result and then any new
 * notices, until a line fails, a signal arrives, a quit is requested or the text runs out; all of
 * these exits go through Finish.
 */
#include "app/ScriptRunner.h"

#include <ostream>

#include "app/CommandRunner.h"
#include "app/QuitSignals.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"

namespace app {

int ScriptRunner::Run(std::string_view text, const std::string& name) {
    ShowNotices();
    int lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        CommandResult r = runner_.Run(line);
        out_ << r.output;
        ShowNotices();
        // Tested before r.ok, so a signal noticed after a failing line wins: signal 2 returns 130
        // and no error line is written.
        if (int signal = QuitSignals::Received()) return Finish(128 + signal);
        if (!r.ok) {
            err_ << name << ":" << lineNumber << ": " << r.error << "\n";
            return Finish(1);
        }
        if (r.quit || engine::Engine::Current().QuitRequested()) break;
    }
    return Finish(0);
}

int ScriptRunner::Finish(int status) {
    engine::Application::Quit();
    ShowNotices();
    out_.flush();
    return status;
}

void ScriptRunner::ShowNotices() {
    for (const std::string& n : notices_.TakeNew()) out_ << "! " << n << "\n";
}

}  // namespace app
