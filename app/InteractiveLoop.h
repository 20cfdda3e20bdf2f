#pragma once
#include <optional>

namespace app {

class CommandRunner;
class Display;

// The interactive game: frames at the engine's rate in real time, the display refreshed after each,
// and what is typed run between two frames. It ends when the game quits, when the input closes, or
// when a signal asks it to (the game then quits the way the quit command makes it, so it saves). With a
// speed the game runs on simulated time instead, that many frames per real frame.
class InteractiveLoop {
public:
    // 0, or 128 + the signal that ended it.
    static int Run(Display& display, CommandRunner& runner, std::optional<double> speed = std::nullopt);
};

}  // namespace app
