#pragma once
#include <string>
#include <string_view>

namespace app {

struct CommandResult {
    bool ok = true;
    bool quit = false;
    std::string output;
    std::string error;
};

// Runs one command of the front end against the current engine.
class CommandRunner {
public:
    CommandResult Run(std::string_view line);
};

}  // namespace app
