#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "app/NoticeBoard.h"

namespace app {

class CommandRunner;

// Runs a script's commands in order at simulated speed. Output goes to `out` with each new notice as
// a line "! TEXT"; the first failing line stops the script with "NAME:LINE: message" on `err`. However
// it ends, the game quits the way the quit command makes it, so it saves.
class ScriptRunner {
public:
    // A script file larger than this is refused unread, as a save file is.
    static constexpr std::uintmax_t kMaxScriptBytes = std::uintmax_t{1} << 20;

    ScriptRunner(CommandRunner& runner, std::ostream& out, std::ostream& err)
        : runner_(runner), out_(out), err_(err) {}

    // 0 when every line ran, 1 after a failing one, 128 + the signal when a signal ended it.
    int Run(std::string_view text, const std::string& name);

private:
    int Finish(int status);
    void ShowNotices();

    CommandRunner& runner_;
    std::ostream& out_;
    std::ostream& err_;
    NoticeBoard notices_;
};

}  // namespace app
