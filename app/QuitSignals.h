#pragma once

namespace app {

// SIGINT, SIGTERM and SIGHUP ask the game to quit the way the quit command does, so the game's quit
// handlers run and the player's progress is saved: the handler only notes the signal, and the frame
// loops read it between frames. A second signal of the same kind ends the program at once.
class QuitSignals {
public:
    static void Install();
    // The signal received, 0 while none.
    static int Received();
};

}  // namespace app
