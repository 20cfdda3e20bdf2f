#pragma once
#include <string>
#include <vector>

namespace app {

struct CommandResult;

// A command the player gave: a line for CommandRunner.
struct TypedCommand {
    std::string line;
    bool confirmed = false;  // a key that asks first, already confirmed
};

// Where the interactive game is shown and typed into: the terminal screen, or plain lines.
class Display {
public:
    virtual ~Display() = default;
    // Shows the scene and the notices as they are now, writing only what changed.
    virtual void Refresh() = 0;
    // The commands given since the last call, in order; it reads only what has arrived.
    virtual std::vector<TypedCommand> ReadCommands() = 0;
    virtual void Show(const CommandResult& result) = 0;
    // Nothing more can be typed (the input was closed).
    virtual bool InputClosed() const = 0;
};

}  // namespace app
